#include "app/ReferenceTableRefresh.h"

#include "app/ReferenceFileFields.h"
#include "app/ReferenceTables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldType.h"
#include "platform/db/Identifier.h"
#include "platform/db/Statement.h"
#include "platform/db/TransactionGuard.h"

#include <map>
#include <optional>

namespace app {

namespace {

using platform::Value;
using platform::db::DbError;
using platform::db::FieldType;
using ReferenceFileFields::CountColumns;

const QString Delimiter = QStringLiteral(",");
const QString InvalidFormat = QStringLiteral("Cannot process due to an Invalid File Format.");
// How often, in lines, the caller hears how far a pass has come.
constexpr qint64 ProgressEvery = 1000;

bool isBlank(const QByteArray& line)
{
    return line.trimmed().isEmpty();
}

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

QString notForGetLatest(const QString& table)
{
    return table + QStringLiteral("  : TableName Not Available for Get Latest. Section refused");
}

QString databaseFailure(const QString& table, const DbError& error)
{
    return QStringLiteral("Table ") + table + QStringLiteral(" could not be written, the database failed: ")
        + error.message() + QStringLiteral(". Import Failed");
}

// A write the table's own rules refuse (a constraint, a value too big) is the
// file's fault; anything else (locked, read-only, full, damaged) the database's.
bool refusedByTheTable(const DbError& error)
{
    const int primary = error.code() & 0xFF;
    return error.code() >= 0 && (primary == 18 /* TOOBIG */ || primary == 19 /* CONSTRAINT */
                                    || primary == 20 /* MISMATCH */);
}

bool isTextColumn(const platform::db::ColumnInfo& column)
{
    return column.type == FieldType::Text || column.type == FieldType::Variant;
}

} // namespace

// Writes the rows of one section in one transaction; nothing of it stays
// unless commit() is reached.
class ReferenceTableRefresh::SectionWriter {
public:
    SectionWriter(platform::db::Connection& connection, const TableShape& shape)
        : m_connection(connection)
        , m_shape(shape)
        , m_table(platform::db::quoteIdentifier(shape.name))
        , m_transaction(connection)
        , m_find(connection, findSql())
    {
    }

    // One gathered row: a value per column, empty optional for "leave as it is".
    void write(const std::vector<std::optional<Value>>& row)
    {
        std::vector<Value> keyValues;
        for (int keyColumn : m_shape.keyColumns)
            keyValues.push_back(*row[std::size_t(keyColumn)]);
        m_find.reset();
        m_find.bindAll(keyValues);
        const Value storedRow = m_find.step() ? m_find.value(0) : Value::null();
        m_find.reset();

        QByteArray present(qsizetype(row.size()), '0');
        std::vector<Value> values;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (row[c]) {
                present[qsizetype(c)] = '1';
                values.push_back(*row[c]);
            }
        }
        if (storedRow.isNull()) {
            statement(m_inserts, present, true).run(values);
        } else {
            values.push_back(storedRow);
            statement(m_updates, present, false).run(values);
        }
    }

    void commit() { m_transaction.commit(); }

private:
    using Statements = std::map<QByteArray, platform::db::Statement>;

    QString findSql() const
    {
        QString keyCondition;
        for (int keyColumn : m_shape.keyColumns) {
            const platform::db::ColumnInfo& column = m_shape.columns[std::size_t(keyColumn)];
            const QString name = platform::db::quoteIdentifier(column.name);
            if (!keyCondition.isEmpty())
                keyCondition += QStringLiteral(" AND ");
            // Text keys are compared without surrounding blanks on either side.
            keyCondition +=
                isTextColumn(column) ? QStringLiteral("trim(%1) = trim(?)").arg(name) : name + QStringLiteral(" = ?");
        }
        return QStringLiteral("SELECT rowid FROM %1 WHERE %2 LIMIT 1").arg(m_table, keyCondition);
    }

    // The insert or update of the columns marked '1' in `present`, prepared once.
    platform::db::Statement& statement(Statements& statements, const QByteArray& present, bool insert)
    {
        auto found = statements.find(present);
        if (found != statements.end())
            return found->second;
        QStringList names;
        QStringList placeholders;
        for (std::size_t c = 0; c < m_shape.columns.size(); ++c) {
            if (present[qsizetype(c)] != '1')
                continue;
            const QString name = platform::db::quoteIdentifier(m_shape.columns[c].name);
            names.append(insert ? name : name + QStringLiteral(" = ?"));
            placeholders.append(QStringLiteral("?"));
        }
        const QString sql = insert
            ? QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(m_table, names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")))
            : QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(m_table, names.join(QStringLiteral(", ")));
        return statements.emplace(present, platform::db::Statement(m_connection, sql)).first->second;
    }

    platform::db::Connection& m_connection;
    const TableShape& m_shape;
    QString m_table;
    platform::db::TransactionGuard m_transaction;
    platform::db::Statement m_find;
    Statements m_inserts;
    Statements m_updates;
};

ReferenceTableRefresh::ReferenceTableRefresh(platform::db::Connection& connection)
    : m_connection(connection)
    , m_catalog(connection)
{
    for (const QString& name : referenceTables(connection))
        m_referenceTables.insert(name.toCaseFolded());
}

void ReferenceTableRefresh::report(Phase phase, qint64 done)
{
    if (m_progress)
        m_progress(phase, done);
}

bool ReferenceTableRefresh::isTable(const QString& name)
{
    auto found = m_knownTables.constFind(name);
    if (found == m_knownTables.constEnd())
        found = m_knownTables.insert(name, !m_catalog.columns(name).empty());
    return found.value();
}

ReferenceTableRefresh::CheckResult ReferenceTableRefresh::checkFile(const QString& path)
{
    CheckResult result;
    ReferenceFileReader reader(path);
    ReferenceEncodingDetector detector;
    if (reader.startsWithByteOrderMark())
        detector.startsWithByteOrderMark();
    if (!reader.hasLine()) {
        result.firstLineBlank = true;
        return result;
    }
    const QByteArray heading = reader.takeLine();
    if (isBlank(heading)) {
        result.firstLineBlank = true;
        return result;
    }
    detector.add(heading);

    // The first fields are ASCII table names or "End": read as Windows-1252
    // to find the table; the one named in a fault is shown in the file's encoding.
    qint64 entries = 0;
    QByteArray last;
    bool lastIsTable = false;
    std::optional<QByteArray> firstUnknown;
    while (reader.hasLine()) {
        const QByteArray line = reader.takeLine();
        if (reader.linesRead() % ProgressEvery == 0)
            report(Phase::Checking, reader.linesRead());
        detector.add(line);
        if (isBlank(line))
            continue;
        const qsizetype comma = line.indexOf(',');
        if (comma < 0) {
            result.fault = InvalidFormat;
            return result;
        }
        // Every entry but the last must name a table: the one before this line is not the last.
        if (entries > 0 && !lastIsTable && !firstUnknown)
            firstUnknown = last;
        last = line.left(comma);
        lastIsTable = isTable(decodeReferenceLine(last, ReferenceFileEncoding::Windows1252));
        ++entries;
    }
    report(Phase::Checking, reader.linesRead());
    result.encoding = detector.encoding();
    if (entries < 2)
        result.fault = InvalidFormat;
    else if (firstUnknown)
        result.fault = decodeReferenceLine(*firstUnknown, result.encoding)
            + QStringLiteral("  : TableName Not Available in the Database");
    else if (last != "End")
        result.fault = InvalidFormat;
    return result;
}

const ReferenceTableRefresh::TableShape* ReferenceTableRefresh::shapeOf(const QString& table)
{
    const QString key = table.toCaseFolded();
    if (!m_referenceTables.contains(key))
        return nullptr;
    auto found = m_shapes.find(key);
    if (found == m_shapes.end()) {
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

ReferenceTableRefresh::ImportResult ReferenceTableRefresh::importFile(const QString& path,
    ReferenceFileEncoding encoding)
{
    ImportResult result;
    try {
        importSections(path, encoding, result);
    } catch (const ReferenceFileError& error) {
        result.readFailure = error;
        result.anySectionFailed = true;
    }
    report(Phase::Importing, result.rowsWritten);
    return result;
}

void ReferenceTableRefresh::importSections(const QString& path, ReferenceFileEncoding encoding, ImportResult& result)
{
    ReferenceFileReader reader(path);
    const auto nextLine = [&] { return decodeReferenceLine(reader.takeLine(), encoding); };

    while (reader.hasLine()) {
        const QString heading = nextLine();
        if (heading.trimmed() == QLatin1String("End,") || !reader.hasLine())
            break;
        QString current = nextLine();
        const QString table = firstField(current);
        const TableShape* shape = shapeOf(table);

        std::optional<QString> failure;
        std::optional<SectionWriter> writer;
        qint64 rows = 0;
        if (!shape) {
            failure = notForGetLatest(table);
        } else {
            try {
                writer.emplace(m_connection, *shape);
            } catch (const DbError& error) {
                failure = databaseFailure(table, error);
            }
        }
        // A line is a data row only while another line follows it.
        while (!isBlank(current) && reader.hasLine()) {
            if (!failure) {
                // The fields are split once, as GetColValue would take them one by
                // one: an empty field (also a last one after a final comma) leaves
                // its column as it is.
                const QString values = current.mid(current.indexOf(Delimiter) + 1);
                const int count = CountColumns(values, Delimiter);
                const QList<QStringView> fields = QStringView(values).split(QLatin1Char(','));
                std::vector<std::optional<Value>> row(shape->columns.size());
                if (count != int(shape->columns.size())) {
                    failure = fieldCountMismatch(table);
                } else {
                    try {
                        for (qsizetype k = 0; k < qsizetype(count); ++k) {
                            if (!fields[k].isEmpty())
                                row[std::size_t(k)] = platform::db::convertToFieldType(
                                    Value(fields[k].toString()), shape->columns[std::size_t(k)].type);
                        }
                    } catch (const DbError&) {
                        failure = improperData(table);
                    }
                    for (int keyColumn : shape->keyColumns) {
                        const std::optional<Value>& key = row[std::size_t(keyColumn)];
                        if (!key || key->isNull() || key->toString().trimmed().isEmpty())
                            failure = improperData(table);
                    }
                    if (shape->keyColumns.empty())
                        failure = improperData(table);
                }
                if (!failure) {
                    try {
                        writer->write(row);
                        ++rows;
                        if ((result.rowsWritten + rows) % ProgressEvery == 0)
                            report(Phase::Importing, result.rowsWritten + rows);
                    } catch (const DbError& error) {
                        failure = refusedByTheTable(error) ? improperData(table) : databaseFailure(table, error);
                    }
                }
                if (failure)
                    writer.reset(); // rolls the section back at once
            }
            current = nextLine();
        }

        if (!failure && writer) {
            try {
                writer->commit();
            } catch (const DbError& error) {
                failure = databaseFailure(table, error);
            }
        }
        writer.reset();
        if (failure) {
            result.sectionLines.append(*failure);
            result.anySectionFailed = true;
        } else if (rows > 0) {
            result.sectionLines.append(table + QStringLiteral(" Imported Successfully"));
            result.rowsWritten += rows;
        }
    }
}

} // namespace app
