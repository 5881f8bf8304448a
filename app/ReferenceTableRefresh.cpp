#include "app/ReferenceTableRefresh.h"

#include "app/ReferenceFileFields.h"
#include "app/ReferenceTables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldType.h"
#include "platform/db/Identifier.h"
#include "platform/db/TransactionGuard.h"
#include "platform/value/Windows1252.h"

#include <QFile>

namespace app {

namespace {

using platform::Value;
using platform::db::FieldType;
using namespace ReferenceFileFields;

const QString Delimiter = QStringLiteral(",");
const QString InvalidFormat = QStringLiteral("Cannot process due to an Invalid File Format.");

bool isBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

QString firstField(const QString& line)
{
    const qsizetype comma = line.indexOf(Delimiter);
    return comma < 0 ? line : line.left(comma);
}

QString improperData(const QString& table)
{
    return QStringLiteral("Improper Data Provided for Table ") + table + QStringLiteral(". Import Failed");
}

QString fieldCountMismatch(const QString& table)
{
    return QStringLiteral("Ascii File Do not match with the Columns in the table ") + table;
}

bool isTextColumn(const platform::db::ColumnInfo& column)
{
    return column.type == FieldType::Text || column.type == FieldType::Variant;
}

} // namespace

ReferenceTableRefresh::ReferenceTableRefresh(platform::db::Connection& connection)
    : m_connection(connection)
    , m_catalog(connection)
{
}

QStringList ReferenceTableRefresh::readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::db::DbError(QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + file.errorString(),
            platform::db::DbError::Misuse);
    QStringList lines = platform::fromWindows1252(file.readAll()).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // A final line break ends the last line; it does not begin another one.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<QString> ReferenceTableRefresh::checkFile(const QStringList& lines) const
{
    QStringList firstFields;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (isBlank(line))
            continue;
        if (!line.contains(Delimiter))
            return InvalidFormat;
        firstFields.append(firstField(line));
    }
    if (firstFields.size() < 2)
        return InvalidFormat;
    for (qsizetype i = 0; i + 1 < firstFields.size(); ++i) {
        const QString& name = firstFields.at(i);
        if (m_catalog.columns(name).empty())
            return name + QStringLiteral("  : TableName Not Available in the Database");
        if (!isReferenceTable(name))
            return name + QStringLiteral("  : TableName Not Available for Get Latest");
    }
    if (firstFields.constLast() != QLatin1String("End"))
        return InvalidFormat;
    return std::nullopt;
}

const ReferenceTableRefresh::TableShape* ReferenceTableRefresh::shapeOf(const QString& table)
{
    const QString key = table.toCaseFolded();
    auto found = m_shapes.find(key);
    if (found == m_shapes.end()) {
        if (!isReferenceTable(table))
            return nullptr;
        TableShape shape;
        if (const auto info = m_catalog.table(table); info && info->kind == platform::db::TableKind::Table)
            shape.name = info->name;
        else
            return nullptr;
        shape.columns = m_catalog.columns(table);
        for (int keyOrder = 1;; ++keyOrder) {
            int index = -1;
            for (std::size_t c = 0; c < shape.columns.size(); ++c) {
                if (shape.columns[c].primaryKeyOrder == keyOrder)
                    index = int(c);
            }
            if (index < 0)
                break;
            shape.keyColumns.push_back(index);
        }
        found = m_shapes.insert(key, std::move(shape));
    }
    return found->columns.empty() ? nullptr : &found.value();
}

ReferenceTableRefresh::ImportResult ReferenceTableRefresh::importFile(const QStringList& lines)
{
    ImportResult result;
    qsizetype next = 0;
    const auto atEnd = [&] { return next >= lines.size(); };

    while (!atEnd()) {
        const QString heading = lines.at(next++);
        if (heading.trimmed() == QLatin1String("End,") || atEnd())
            break;
        QString current = lines.at(next++);
        const QString table = firstField(current);
        const TableShape* shape = shapeOf(table);

        std::vector<GatheredRow> rows;
        std::optional<QString> failure;
        if (!shape)
            failure = improperData(table);
        // A line is a data row only while another line follows it.
        while (!isBlank(current) && !atEnd()) {
            if (!failure) {
                const QString values = current.mid(current.indexOf(Delimiter) + 1);
                const int count = CountColumns(values, Delimiter);
                if (count != int(shape->columns.size())) {
                    failure = fieldCountMismatch(table);
                } else {
                    GatheredRow row(shape->columns.size());
                    try {
                        for (int k = 1; k <= count; ++k) {
                            const std::optional<QString> text = GetColValue(values, Delimiter, k);
                            if (text && !text->isEmpty())
                                row[k - 1] = platform::db::convertToFieldType(Value(*text), shape->columns[k - 1].type);
                        }
                    } catch (const platform::db::DbError&) {
                        failure = improperData(table);
                    }
                    for (int keyColumn : shape->keyColumns) {
                        const std::optional<Value>& key = row[std::size_t(keyColumn)];
                        if (!key || key->isNull() || key->toString().trimmed().isEmpty())
                            failure = improperData(table);
                    }
                    if (shape->keyColumns.empty())
                        failure = improperData(table);
                    if (!failure)
                        rows.push_back(std::move(row));
                }
            }
            current = lines.at(next++);
        }

        if (!failure && !rows.empty()) {
            try {
                writeSection(*shape, rows);
            } catch (const platform::db::DbError&) {
                failure = improperData(table);
            }
        }
        if (failure) {
            result.sectionLines.append(*failure);
            result.anySectionFailed = true;
        } else if (!rows.empty()) {
            result.sectionLines.append(table + QStringLiteral(" Imported Successfully"));
        }
    }
    return result;
}

void ReferenceTableRefresh::writeSection(const TableShape& shape,
    const std::vector<GatheredRow>& rows)
{
    const QString quotedTable = platform::db::quoteIdentifier(shape.name);
    QString keyCondition;
    for (int keyColumn : shape.keyColumns) {
        const platform::db::ColumnInfo& column = shape.columns[std::size_t(keyColumn)];
        const QString name = platform::db::quoteIdentifier(column.name);
        if (!keyCondition.isEmpty())
            keyCondition += QStringLiteral(" AND ");
        // Text keys are compared without surrounding blanks on either side.
        keyCondition += isTextColumn(column) ? QStringLiteral("trim(%1) = trim(?)").arg(name) : name + QStringLiteral(" = ?");
    }
    const QString findSql =
        QStringLiteral("SELECT rowid FROM %1 WHERE %2 LIMIT 1").arg(quotedTable, keyCondition);

    platform::db::TransactionGuard transaction(m_connection);
    for (const GatheredRow& row : rows) {
        std::vector<Value> keyValues;
        for (int keyColumn : shape.keyColumns)
            keyValues.push_back(*row[std::size_t(keyColumn)]);
        const Value storedRow = m_connection.scalar(findSql, keyValues);

        QStringList names;
        std::vector<Value> values;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (row[c]) {
                names.append(platform::db::quoteIdentifier(shape.columns[c].name));
                values.push_back(*row[c]);
            }
        }
        if (storedRow.isNull()) {
            QStringList placeholders;
            for (qsizetype i = 0; i < names.size(); ++i)
                placeholders.append(QStringLiteral("?"));
            m_connection.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(quotedTable, names.join(QStringLiteral(", ")),
                                         placeholders.join(QStringLiteral(", "))),
                values);
        } else {
            QStringList assignments;
            for (const QString& name : names)
                assignments.append(name + QStringLiteral(" = ?"));
            values.push_back(storedRow);
            m_connection.execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                     .arg(quotedTable, assignments.join(QStringLiteral(", "))),
                values);
        }
    }
    transaction.commit();
}

} // namespace app
