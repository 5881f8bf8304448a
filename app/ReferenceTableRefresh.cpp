#include "app/ReferenceTableRefresh.h"

#include "app/ReferenceFileFields.h"
#include "app/ReferenceTables.h"
#include "core/WorkerChunks.h"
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
// The data rows read before they are split and checked together: enough to
// keep every core busy, few enough to keep the memory flat.
constexpr std::size_t BatchLines = 4096;

bool isBlank(const QByteArray& line)
{
    return line.trimmed().isEmpty();
}

// Whether the line, read in the file's encoding, is empty or only blanks:
// an ASCII character other than a blank decides at once; a line of blanks
// and other bytes is decoded to tell.
bool isBlankLine(const QByteArray& line, ReferenceFileEncoding encoding)
{
    bool otherBytes = false;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80)
            otherBytes = true;
        else if (byte != ' ' && (byte < '\t' || byte > '\r'))
            return false;
    }
    return !otherBytes || decodeReferenceLine(line, encoding).trimmed().isEmpty();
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

// One data row of a section as the worker threads leave it for the writer:
// split, converted to the columns' types and checked, or why it cannot be.
struct ReferenceTableRefresh::ParsedRow {
    enum class Outcome { Row, FieldCountMismatch, ImproperData };
    Outcome outcome = Outcome::Row;
    QByteArray present;                  // '1' for a column the row gives, '0' for one it leaves as it is
    std::vector<Value> values;           // the values of the columns given, in column order
    std::vector<Value> key;              // the key's values, in key order
};

// A section written inside the file's transaction: its report line stands
// only as long as that transaction does.
struct ReferenceTableRefresh::SectionImport {
    QString table;
    qsizetype line = 0; // its line in sectionLines
    qint64 rows = 0;
};

namespace {

// Splits and converts one data row of a section of `shape`, as GetColValue
// would take its fields one by one: an empty field (also a last one after a
// final comma) leaves its column as it is. Runs on a worker thread.
template <typename Shape, typename Parsed>
void parseRow(const QByteArray& bytes, ReferenceFileEncoding encoding, const Shape& shape, Parsed& parsed)
{
    using Outcome = typename Parsed::Outcome;
    const QString current = decodeReferenceLine(bytes, encoding);
    const QString values = current.mid(current.indexOf(Delimiter) + 1);
    const int count = CountColumns(values, Delimiter);
    if (count != int(shape.columns.size())) {
        parsed.outcome = Outcome::FieldCountMismatch;
        return;
    }
    parsed.outcome = Outcome::Row;
    parsed.present = QByteArray(qsizetype(count), '0');
    parsed.values.clear();
    parsed.key.clear();
    std::vector<std::optional<Value>> row(shape.columns.size());
    qsizetype k = 0;
    try {
        for (const QStringView field : QStringView(values).tokenize(QLatin1Char(','))) {
            if (!field.isEmpty())
                row[std::size_t(k)] =
                    platform::db::convertToFieldType(Value(field.toString()), shape.columns[std::size_t(k)].type);
            ++k;
        }
    } catch (const DbError&) {
        parsed.outcome = Outcome::ImproperData;
        return;
    }
    if (shape.keyColumns.empty()) {
        parsed.outcome = Outcome::ImproperData;
        return;
    }
    for (int keyColumn : shape.keyColumns) {
        const std::optional<Value>& key = row[std::size_t(keyColumn)];
        if (!key || key->isNull() || key->toString().trimmed().isEmpty()) {
            parsed.outcome = Outcome::ImproperData;
            return;
        }
        parsed.key.push_back(*key);
    }
    for (std::size_t c = 0; c < row.size(); ++c) {
        if (row[c]) {
            parsed.present[qsizetype(c)] = '1';
            parsed.values.push_back(std::move(*row[c]));
        }
    }
}

} // namespace

// Writes the rows of one section in one transaction (a savepoint inside the
// file's); nothing of it stays unless commit() is reached.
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

    void write(const ParsedRow& row)
    {
        m_find.reset();
        m_find.bindAll(row.key);
        const Value storedRow = m_find.step() ? m_find.value(0) : Value::null();
        m_find.reset();
        if (storedRow.isNull()) {
            statement(m_inserts, row.present, true).run(row.values);
        } else {
            m_values = row.values;
            m_values.push_back(storedRow);
            statement(m_updates, row.present, false).run(m_values);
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
    std::vector<Value> m_values; // an update's values, reused per row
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
        m_progress(phase, done, m_countedLines);
}

qint64 ReferenceTableRefresh::totalLines(const QString& path)
{
    if (m_countedPath != path || m_countedPath.isEmpty()) {
        m_countedLines = m_progress ? countReferenceFileLines(path) : 0;
        m_countedPath = m_progress ? path : QString();
    }
    return m_countedLines;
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
    m_countedPath.clear(); // the file may have changed since it was last counted
    totalLines(path);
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
    totalLines(path);
    // The whole file in one transaction, so that a run stopped half-way
    // leaves nothing of it; each section is a savepoint inside it.
    std::optional<platform::db::TransactionGuard> whole;
    try {
        whole.emplace(m_connection);
    } catch (const DbError&) {
        // Locked or read-only: each section tries on its own and says why it failed.
    }
    std::vector<SectionImport> written; // the sections whose rows the file's transaction holds
    try {
        importSections(path, encoding, result, whole ? &written : nullptr);
    } catch (const ReferenceFileError& error) {
        result.readFailure = error;
        result.anySectionFailed = true;
    }
    if (whole) {
        try {
            whole->commit();
        } catch (const DbError& error) {
            forgetWritten(result, written, error);
        }
    }
    report(Phase::Importing, m_countedLines);
    return result;
}

void ReferenceTableRefresh::forgetWritten(ImportResult& result, std::vector<SectionImport>& written,
    const DbError& error)
{
    for (const SectionImport& section : written) {
        result.sectionLines[section.line] = databaseFailure(section.table, error);
        result.rowsWritten -= section.rows;
    }
    written.clear();
    result.anySectionFailed = true;
}

void ReferenceTableRefresh::importSections(const QString& path, ReferenceFileEncoding encoding, ImportResult& result,
    std::vector<SectionImport>* written)
{
    ReferenceFileReader reader(path);
    const auto nextLine = [&] { return decodeReferenceLine(reader.takeLine(), encoding); };
    std::vector<QByteArray> batch;
    batch.reserve(BatchLines);
    std::vector<ParsedRow> parsed(BatchLines);
    qint64 reported = 0;

    while (reader.hasLine()) {
        const QString heading = nextLine();
        if (heading.trimmed() == QLatin1String("End,") || !reader.hasLine())
            break;
        QByteArray current = reader.takeLine();
        const QString table = firstField(decodeReferenceLine(current, encoding));
        const TableShape* shape = shapeOf(table);

        std::optional<QString> failure;
        std::optional<DbError> databaseError; // when the failure is the database's
        std::optional<SectionWriter> writer;
        qint64 rows = 0;
        if (!shape) {
            failure = notForGetLatest(table);
        } else {
            try {
                writer.emplace(m_connection, *shape);
            } catch (const DbError& error) {
                failure = databaseFailure(table, error);
                databaseError = error;
            }
        }
        // Splits and checks the gathered rows on every core, then writes them
        // in file order up to the first that fails.
        const auto writeBatch = [&] {
            if (!failure && !batch.empty()) {
                core::forEachChunk(batch.size(), [&](std::size_t begin, std::size_t end) {
                    for (std::size_t i = begin; i < end; ++i)
                        parseRow(batch[i], encoding, *shape, parsed[i]);
                });
                for (std::size_t i = 0; i < batch.size() && !failure; ++i) {
                    const ParsedRow& row = parsed[i];
                    if (row.outcome == ParsedRow::Outcome::FieldCountMismatch) {
                        failure = fieldCountMismatch(table);
                    } else if (row.outcome == ParsedRow::Outcome::ImproperData) {
                        failure = improperData(table);
                    } else {
                        try {
                            writer->write(row);
                            ++rows;
                        } catch (const DbError& error) {
                            if (refusedByTheTable(error)) {
                                failure = improperData(table);
                            } else {
                                failure = databaseFailure(table, error);
                                databaseError = error;
                            }
                        }
                    }
                    if (failure)
                        writer.reset(); // rolls the section back at once
                }
            }
            batch.clear();
            if (reader.linesRead() - reported >= ProgressEvery) {
                reported = reader.linesRead();
                report(Phase::Importing, reported);
            }
        };
        // A line is a data row only while another line follows it.
        while (!isBlankLine(current, encoding) && reader.hasLine()) {
            if (!failure)
                batch.push_back(std::move(current));
            if (batch.size() == BatchLines)
                writeBatch();
            current = reader.takeLine();
        }
        writeBatch();

        if (!failure && writer) {
            try {
                writer->commit();
            } catch (const DbError& error) {
                failure = databaseFailure(table, error);
                databaseError = error;
            }
        }
        writer.reset();
        if (databaseError && written && !m_connection.databaseInTransaction()) {
            // SQLite ended the file's transaction itself (disk full, I/O): the
            // sections it held are not stored, and the later ones are written
            // each in a transaction of its own.
            forgetWritten(result, *written, *databaseError);
            written = nullptr;
        }
        if (failure) {
            result.sectionLines.append(*failure);
            result.anySectionFailed = true;
        } else if (rows > 0) {
            if (written)
                written->push_back({table, result.sectionLines.size(), rows});
            result.sectionLines.append(table + QStringLiteral(" Imported Successfully"));
            result.rowsWritten += rows;
        }
    }
}

} // namespace app
