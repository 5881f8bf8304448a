#include "app/ReferenceTableRefresh.h"

#include "app/ReferenceFileFields.h"
#include "app/ReferenceTables.h"
#include "app/WorkerThreads.h"
#include "core/AmountBounds.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldType.h"
#include "platform/db/Identifier.h"
#include "platform/db/RowTestFunctions.h"
#include "platform/db/Statement.h"
#include "platform/db/TransactionGuard.h"
#include "platform/value/Utf8.h"

#include <QRegularExpression>

#include <algorithm>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <thread>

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
constexpr std::size_t BatchLines = 2048;
// The worker threads that check batches ahead of the writer, at most, each
// batch by one of them. Checking a batch takes a fraction of writing it, so
// more would only hold more memory (every thread keeps a heap of its own);
// two keep the writer busy while the machine holds one of them back.
constexpr int MostWorkers = 2;

bool isBlank(const QByteArray& line)
{
    return line.trimmed().isEmpty();
}

// Whether the line, read in the file's encoding, is empty or only blanks:
// an ASCII character other than a blank decides at once; a line of blanks
// and other bytes is decoded to tell.
bool isBlankLine(QByteArrayView line, ReferenceFileEncoding encoding)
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
        + error.cause() + QStringLiteral(". Import Failed");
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

// The file's transaction, when the database began one, and what it holds.
struct ReferenceTableRefresh::FileTransaction {
    std::optional<platform::db::TransactionGuard> guard;
    std::vector<SectionImport> written; // the sections it holds
    bool sectionAlone = false;          // a section is being written into it without a savepoint
};

namespace {

// Splits and converts one data row of a section of `shape`, as GetColValue
// would take its fields one by one: an empty field (also a last one after a
// final comma) leaves its column as it is. The fields are cut out of the
// bytes and each decoded by itself, which gives the texts of the line decoded
// whole: a comma is never part of a character in either encoding. A UTF-8
// line that is not well-formed is decoded whole first. Runs on a worker thread.
template <typename Shape, typename Parsed>
void parseRow(const QByteArray& bytes, ReferenceFileEncoding encoding, const Shape& shape, Parsed& parsed)
{
    using Outcome = typename Parsed::Outcome;
    const std::size_t columns = shape.columns.size();
    parsed.outcome = Outcome::Row;
    parsed.values.clear();
    parsed.key.clear();
    std::vector<std::optional<Value>> row(columns);
    // Converts field k (from 0) to its column's type. No column takes a NUL,
    // and an amount column no number wider than its bound or not finite: a
    // field holding one is improper data, as a value its column refuses.
    bool improper = false;
    const auto take = [&](std::size_t k, const QString& text) {
        improper = improper || text.contains(QChar(0));
        row[k] = platform::db::convertToFieldType(Value(text), shape.columns[k].type);
        if (const int bound = shape.amountBounds[k]; bound > 0 && !row[k]->isNull())
            improper = improper || !platform::db::amountWithin(row[k]->toDouble(), bound);
    };
    try {
        if (encoding == ReferenceFileEncoding::Utf8 && !platform::isValidUtf8(bytes)) {
            const QString current = decodeReferenceLine(bytes, encoding);
            const QString values = current.mid(current.indexOf(Delimiter) + 1);
            if (CountColumns(values, Delimiter) != int(columns)) {
                parsed.outcome = Outcome::FieldCountMismatch;
                return;
            }
            std::size_t k = 0;
            for (const QStringView field : QStringView(values).tokenize(QLatin1Char(','))) {
                if (!field.isEmpty())
                    take(k, field.toString());
                ++k;
            }
        } else {
            const qsizetype comma = bytes.indexOf(',');
            const QByteArrayView values = QByteArrayView(bytes).sliced(comma + 1);
            const std::size_t count = isBlankLine(values, encoding) ? 0 : std::size_t(values.count(',')) + 1;
            if (count != columns) {
                parsed.outcome = Outcome::FieldCountMismatch;
                return;
            }
            qsizetype start = 0;
            for (std::size_t k = 0; k < count; ++k) {
                qsizetype end = values.indexOf(',', start);
                if (end < 0)
                    end = values.size();
                if (end > start)
                    take(k, decodeReferenceLine(values.sliced(start, end - start), encoding));
                start = end + 1;
            }
        }
    } catch (const DbError&) {
        parsed.outcome = Outcome::ImproperData;
        return;
    }
    if (improper || shape.keyColumns.empty()) {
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
    parsed.present = QByteArray(qsizetype(columns), '0');
    for (std::size_t c = 0; c < columns; ++c) {
        if (row[c]) {
            parsed.present[qsizetype(c)] = '1';
            parsed.values.push_back(std::move(*row[c]));
        }
    }
}

} // namespace

// Writes the rows of one section: in a transaction of its own (a savepoint
// inside the file's), of which nothing stays unless commit() is reached; or,
// when the section is the only one in the file's transaction, straight into
// that, which the caller rolls back should the section fail.
class ReferenceTableRefresh::SectionWriter {
public:
    SectionWriter(platform::db::Connection& connection, const TableShape& shape, bool ownTransaction)
        : m_connection(connection)
        , m_shape(shape)
        , m_table(platform::db::quoteIdentifier(shape.name))
        , m_transaction(connection, ownTransaction)
        , m_find(connection, findSql())
        , m_insertFirst(insertFirstHolds())
    {
    }

    // Rows of a file tend to come in runs of new and of stored keys: a row is
    // offered as new first while the row before it was new.
    void write(const ParsedRow& row)
    {
        if (m_insertFirst && m_lastWasNew && insertedAsNew(row))
            return;
        m_find.reset();
        m_find.bindAll(row.key);
        const Value storedRow = m_find.step() ? m_find.value(0) : Value::null();
        m_find.reset();
        m_lastWasNew = storedRow.isNull();
        if (storedRow.isNull()) {
            statement(m_inserts, row.present, Kind::Insert).run(row.values);
        } else {
            m_values = row.values;
            m_values.push_back(storedRow);
            statement(m_updates, row.present, Kind::Update).run(m_values);
        }
    }

    void commit()
    {
        if (m_transaction.guard)
            m_transaction.guard->commit();
    }

private:
    using Statements = std::map<QByteArray, platform::db::Statement>;
    enum class Kind { Insert, InsertNew, Update };
    struct OwnTransaction {
        OwnTransaction(platform::db::Connection& connection, bool own)
        {
            if (own)
                guard.emplace(connection);
        }
        std::optional<platform::db::TransactionGuard> guard;
    };

    // Whether a row may first be offered as a new one (INSERT … ON CONFLICT
    // DO NOTHING), saving the look-up for the rows the table does not hold:
    // only when that finds what the look-up would (keys compared exactly, no
    // text key compared without its blanks) and the attempt leaves no trace
    // (no trigger that runs before an insert).
    bool insertFirstHolds() const
    {
        for (int keyColumn : m_shape.keyColumns) {
            if (isTextColumn(m_shape.columns[std::size_t(keyColumn)]))
                return false;
        }
        platform::db::Statement triggers(m_connection,
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ? COLLATE NOCASE"));
        triggers.bindAll({Value(m_shape.name)});
        static const QRegularExpression afterInsert(QStringLiteral("\\bAFTER\\s+INSERT\\b"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression on(QStringLiteral("\\bON\\b"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression insert(QStringLiteral("\\bINSERT\\b"), QRegularExpression::CaseInsensitiveOption);
        while (triggers.step()) {
            // The words before ON say when the trigger runs; BEFORE is the default.
            const QString sql = triggers.value(0).toString();
            const QString heading = sql.left(sql.indexOf(on));
            if (heading.contains(insert) && !heading.contains(afterInsert))
                return false;
        }
        return true;
    }

    // Offers the row as a new one: true when it was added. A stored row with
    // the key, or a value the table refuses, leaves no trace, and the row goes
    // the way of look-up, then update or insert. Any other failure is the
    // database's, and ends the section as the row's own write would.
    bool insertedAsNew(const ParsedRow& row)
    {
        platform::db::Statement* insert = nullptr;
        try {
            insert = &statement(m_insertsNew, row.present, Kind::InsertNew);
        } catch (const DbError&) {
            m_insertFirst = false;
            return false;
        }
        try {
            return insert->run(row.values) > 0;
        } catch (const DbError& error) {
            if (!error.isRefusal())
                throw;
            return false;
        }
    }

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
    platform::db::Statement& statement(Statements& statements, const QByteArray& present, Kind kind)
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
            names.append(kind == Kind::Update ? name + QStringLiteral(" = ?") : name);
            placeholders.append(QStringLiteral("?"));
        }
        QString sql = kind == Kind::Update
            ? QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(m_table, names.join(QStringLiteral(", ")))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(m_table, names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
        if (kind == Kind::InsertNew) {
            QStringList keys;
            for (int keyColumn : m_shape.keyColumns)
                keys.append(platform::db::quoteIdentifier(m_shape.columns[std::size_t(keyColumn)].name));
            sql += QStringLiteral(" ON CONFLICT (%1) DO NOTHING").arg(keys.join(QStringLiteral(", ")));
        }
        return statements.emplace(present, platform::db::Statement(m_connection, sql)).first->second;
    }

    platform::db::Connection& m_connection;
    const TableShape& m_shape;
    QString m_table;
    OwnTransaction m_transaction;
    platform::db::Statement m_find;
    bool m_insertFirst = false;
    bool m_lastWasNew = true;
    Statements m_insertsNew;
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
        // Rows of a section repeat their table's name: looked up once.
        const QByteArrayView first = QByteArrayView(line).first(comma);
        if (entries == 0 || first != QByteArrayView(last)) {
            last = first.toByteArray();
            lastIsTable = isTable(decodeReferenceLine(last, ReferenceFileEncoding::Windows1252));
        }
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
        // An amount is held to the bound the program's own files of it are
        // checked against, so that what a refresh stores can be certified.
        for (const platform::db::ColumnInfo& column : shape.columns) {
            shape.amountBounds.push_back(
                core::isAmountColumn(column) ? int(core::amountWholeCharacters(shape.name, column.name)) : 0);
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
    // leaves nothing of it; each section after the first written is a
    // savepoint inside it.
    FileTransaction file;
    try {
        file.guard.emplace(m_connection);
    } catch (const DbError&) {
        // Locked or read-only: each section tries on its own and says why it failed.
    }
    try {
        importSections(path, encoding, result, file);
    } catch (const ReferenceFileError& error) {
        result.readFailure = error;
        result.anySectionFailed = true;
        if (file.sectionAlone)
            file.guard.reset(); // the section being read is not written, and the transaction held it alone
    }
    if (file.guard) {
        try {
            file.guard->commit();
        } catch (const DbError& error) {
            forgetWritten(result, file.written, error);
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
    FileTransaction& file)
{
    ReferenceFileReader reader(path);
    const auto nextLine = [&] { return decodeReferenceLine(reader.takeLine(), encoding); };
    // Batches of rows being split and checked on worker threads, oldest first,
    // each with the number of lines read when it was handed over.
    struct InFlight {
        std::future<std::vector<ParsedRow>> rows;
        qint64 lines = 0;
    };
    const int threads = m_threads > 0 ? m_threads : int(std::max(1u, std::thread::hardware_concurrency()));
    const int workerCount = std::min(threads - 1, MostWorkers);
    const std::size_t mostInFlight = std::size_t(workerCount + 1);
    WorkerThreads workers(workerCount);
    std::deque<InFlight> inFlight; // ends before the workers, which finish their jobs first
    std::vector<QByteArray> batch;
    batch.reserve(BatchLines);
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
        // While the file's transaction holds no section yet, the section is
        // written straight into it (a savepoint would cost it a copy of every
        // page it writes more than once), and a failure rolls it back whole.
        file.sectionAlone = false;
        if (!shape) {
            failure = notForGetLatest(table);
        } else {
            try {
                const bool alone = file.guard && file.written.empty();
                writer.emplace(m_connection, *shape, !alone);
                file.sectionAlone = alone;
            } catch (const DbError& error) {
                failure = databaseFailure(table, error);
                databaseError = error;
            }
        }
        // The database ended the file's transaction itself (a write that
        // failed, a full disk): nothing of the file is stored, and nothing
        // more of it is written.
        const auto transactionLost = [&] { return databaseError && databaseError->endedTransaction(); };
        // Rolls back what the section wrote.
        const auto dropSection = [&] {
            writer.reset();
            if (transactionLost()) {
                file.sectionAlone = false;
                file.guard.reset();
            } else if (file.sectionAlone) {
                file.sectionAlone = false;
                file.guard.reset();
                try {
                    file.guard.emplace(m_connection);
                } catch (const DbError&) {
                    // The later sections try on their own.
                }
            }
        };
        // Writes checked rows in file order up to the first that fails.
        const auto writeRows = [&](const std::vector<ParsedRow>& parsed, qint64 lines) {
            for (std::size_t i = 0; i < parsed.size() && !failure; ++i) {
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
                        // A value the table's own rules refuse is the file's
                        // fault; anything else the database's.
                        if (error.isRefusal()) {
                            failure = improperData(table);
                        } else {
                            failure = databaseFailure(table, error);
                            databaseError = error;
                        }
                    }
                }
                if (failure)
                    dropSection();
            }
            if (lines - reported >= ProgressEvery) {
                reported = lines;
                report(Phase::Importing, reported);
            }
        };
        const auto writeOldest = [&] {
            const std::vector<ParsedRow> parsed = inFlight.front().rows.get();
            const qint64 lines = inFlight.front().lines;
            inFlight.pop_front();
            writeRows(parsed, lines);
        };
        // Hands the gathered rows to a worker thread (or, on one thread,
        // checks and writes them at once); the writer keeps up to
        // mostInFlight batches ahead of it.
        const auto handOver = [&] {
            if (batch.empty() || failure) {
                batch.clear();
                return;
            }
            if (workerCount == 0) {
                std::vector<ParsedRow> parsed(batch.size());
                for (std::size_t i = 0; i < batch.size(); ++i)
                    parseRow(batch[i], encoding, *shape, parsed[i]);
                batch.clear();
                writeRows(parsed, reader.linesRead());
                return;
            }
            inFlight.push_back({workers.run([shape, encoding, lines = std::move(batch)] {
                                        std::vector<ParsedRow> parsed(lines.size());
                                        for (std::size_t i = 0; i < lines.size(); ++i)
                                            parseRow(lines[i], encoding, *shape, parsed[i]);
                                        return parsed;
                                    }),
                reader.linesRead()});
            batch = {};
            batch.reserve(BatchLines);
            while (inFlight.size() >= mostInFlight)
                writeOldest();
        };
        // A line is a data row only while another line follows it.
        while (!isBlankLine(current, encoding) && reader.hasLine() && !transactionLost()) {
            if (!failure)
                batch.push_back(std::move(current));
            if (batch.size() == BatchLines)
                handOver();
            current = reader.takeLine();
        }
        handOver();
        while (!inFlight.empty())
            writeOldest();

        if (!failure && writer) {
            try {
                writer->commit();
            } catch (const DbError& error) {
                failure = databaseFailure(table, error);
                databaseError = error;
                dropSection();
            }
        }
        writer.reset();
        file.sectionAlone = false;
        if (transactionLost()) {
            // The sections the file's transaction held are not stored either;
            // the file ends here.
            file.guard.reset();
            forgetWritten(result, file.written, *databaseError);
            result.sectionLines.append(*failure);
            return;
        }
        if (failure) {
            result.sectionLines.append(*failure);
            result.anySectionFailed = true;
        } else if (rows > 0) {
            if (file.guard)
                file.written.push_back({table, result.sectionLines.size(), rows});
            result.sectionLines.append(table + QStringLiteral(" Imported Successfully"));
            result.rowsWritten += rows;
        }
    }
}

} // namespace app
