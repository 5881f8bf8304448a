// Speed of the recordset layer beside raw SQLite on the same rows: loading,
// changing and writing back 100,000 rows, printed as rows per second; and the
// recordset's time over raw SQLite's for the same writes, timed in pairs.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using platform::Value;
using platform::db::Connection;
using platform::db::OpenMode;
using platform::db::Recordset;

// The fill, both insert workloads, both update workloads and the rate in setRate all count on this
// one number, with ids running from 1 to RowCount without gaps. Row i holds i, i % 58, "Name i"
// and i * 0.5 whichever way it was written, so the recordset and raw SQLite are timed on equal
// data.
constexpr int RowCount = 100000;

// A database file with the table Item, optionally filled with RowCount rows.
class BenchDatabase {
public:
    explicit BenchDatabase(bool filled)
    {
        if (!m_dir.isValid())
            throw std::runtime_error("no temporary folder");
        connection.open(path(), OpenMode::CreateIfMissing);
        connection.execute(QStringLiteral(
            "CREATE TABLE Item (Id INTEGER PRIMARY KEY, County_ID INTEGER NOT NULL,"
            " Name TEXT(30) COLLATE NOCASE, Amount DOUBLE)"));
        if (filled) {
            // The recursion adds i + 1 while i is below the bound value, so it ends with the id
            // RowCount itself. Row 100, for example, gets County_ID 42 (100 % 58), Name 'Name 100'
            // and Amount 50.0.
            connection.execute(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
                " INSERT INTO Item SELECT i, i % 58, 'Name ' || i, i * 0.5 FROM n"),
                {Value(RowCount)});
        }
    }

    QString path() const { return m_dir.filePath(QStringLiteral("bench.db")); }

private:
    // Declared before the connection on purpose: members are destroyed in reverse order, so the
    // connection goes first and the folder with bench.db is removed after it.
    QTemporaryDir m_dir;

public:
    Connection connection;
};

void setRate(benchmark::State& state)
{
    // The counter is a total that the library divides by the measured time: 5 iterations in 2
    // seconds give 500,000 rows / 2 = 250,000 rows/s.
    state.counters["rows/s"] = benchmark::Counter(double(state.iterations()) * RowCount,
                                                  benchmark::Counter::kIsRate);
}

// Raw SQLite on its own handle, for comparison.
class RawHandle {
public:
    explicit RawHandle(const QString& path)
    {
        if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK)
            throw std::runtime_error("cannot open");
        // SQLite keeps WAL mode in the database file itself, so it holds for the other connections
        // to the same file too.
        exec("PRAGMA journal_mode = WAL");
    }
    // sqlite3_close refuses a handle that still has unfinalized statements; runPerRow therefore
    // finalizes its statement before it returns.
    ~RawHandle() { sqlite3_close(m_db); }
    RawHandle(const RawHandle&) = delete;
    RawHandle& operator=(const RawHandle&) = delete;

    void exec(const char* sql) { sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

    // Runs `sql` once per row in one transaction; `bind` binds row i.
    template <typename Bind>
    void runPerRow(const char* sql, Bind bind)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
        // IMMEDIATE takes the write lock here rather than at the first row's write.
        exec("BEGIN IMMEDIATE");
        for (int i = 1; i <= RowCount; ++i) {
            bind(statement, i);
            if (sqlite3_step(statement) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(m_db));
            // A stepped statement must be reset before new values can be bound to it; the next
            // `bind` then overwrites the old ones.
            sqlite3_reset(statement);
        }
        exec("COMMIT");
        sqlite3_finalize(statement);
    }

private:
    sqlite3* m_db = nullptr;
};

// The work each benchmark times. The recordset is destroyed in the timed part.
void changeEveryAmount(Connection& connection, std::unique_ptr<Recordset> rs, double delta)
{
    // The column is looked up by name once, outside the loop, so that the name search isn't
    // repeated for 100,000 rows.
    const int amount = rs->fieldIndex(QStringLiteral("Amount"));
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        rs->setValue(amount, Value(rs->value(amount).toDouble() + delta));
    rs->updateBatch(connection);
}

void addEveryRow(Connection& connection, std::unique_ptr<Recordset> rs)
{
    for (int i = 1; i <= RowCount; ++i) {
        rs->addNew();
        // The indexes 0 to 3 follow the column order of CREATE TABLE, which the callers' SELECT *
        // keeps; a column added or moved there must be followed here and in rawInsertEveryRow.
        rs->setValue(0, Value(i));
        rs->setValue(1, Value(i % 58));
        rs->setValue(2, Value(QStringLiteral("Name %1").arg(i)));
        rs->setValue(3, Value(i * 0.5));
    }
    rs->updateBatch(connection);
}

void rawUpdateEveryAmount(RawHandle& raw, double delta)
{
    raw.runPerRow("UPDATE Item SET Amount = ? WHERE Id = ?", [delta](sqlite3_stmt* statement, int i) {
        // SQLite numbers its parameters from 1. The amount is worked out from the row number, not
        // read back: with delta 2, row 10 becomes 5.0 + 2 = 7.0 whatever it held before.
        sqlite3_bind_double(statement, 1, i * 0.5 + delta);
        sqlite3_bind_int(statement, 2, i);
    });
}

void rawInsertEveryRow(RawHandle& raw)
{
    raw.runPerRow("INSERT INTO Item (Id, County_ID, Name, Amount) VALUES (?, ?, ?, ?)",
                  [](sqlite3_stmt* statement, int i) {
                      const QByteArray name = QStringLiteral("Name %1").arg(i).toUtf8();
                      sqlite3_bind_int(statement, 1, i);
                      sqlite3_bind_int(statement, 2, i % 58);
                      // SQLITE_TRANSIENT makes SQLite copy the text at once, which is needed
                      // because `name` is gone when the lambda returns, before runPerRow steps the
                      // statement.
                      sqlite3_bind_text(statement, 3, name.constData(), int(name.size()), SQLITE_TRANSIENT);
                      sqlite3_bind_double(statement, 4, i * 0.5);
                  });
}

// Times of the recordset and of raw SQLite doing the same work in turn, a few
// milliseconds apart, so that a shared, loaded machine slows both alike. The
// ratio reported is the median of the pairs' ratios (recordset over raw).
class PairedTimes {
public:
    template <typename Work>
    static double seconds(Work work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    void add(double recordset, double raw)
    {
        m_recordset.push_back(recordset);
        m_raw.push_back(raw);
        // The ratio is taken within each pair, so it can differ from recordset_ms / raw_ms. Pairs
        // of 2/1, 30/10 and 4/4 have the ratios 2, 3 and 1, median 2, while both medians are 4.
        m_ratios.push_back(recordset / raw);
    }

    void report(benchmark::State& state) const
    {
        state.counters["recordset_ms"] = median(m_recordset) * 1e3;
        state.counters["raw_ms"] = median(m_raw) * 1e3;
        state.counters["ratio"] = median(m_ratios);
    }

private:
    // Takes a copy, so sorting leaves the stored pairs in their order. An even count gives the
    // upper of the two middle values: 3 for 1, 2, 3, 4.
    static double median(std::vector<double> values)
    {
        if (values.empty())
            return 0.0;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }

    std::vector<double> m_recordset;
    std::vector<double> m_raw;
    std::vector<double> m_ratios;
};

void BM_RecordsetLoad(benchmark::State& state)
{
    BenchDatabase db(true);
    for (auto _ : state) {
        auto rs = db.connection.query(QStringLiteral("SELECT * FROM Item"));
        benchmark::DoNotOptimize(rs->recordCount());
    }
    setRate(state);
}

void BM_RecordsetChangeAndUpdateBatch(benchmark::State& state)
{
    BenchDatabase db(true);
    double delta = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration needs a recordset of its own, since changeEveryAmount takes it over and
        // destroys it; loading it stays outside the measured time.
        auto rs = db.connection.query(QStringLiteral("SELECT * FROM Item"));
        // The recordset adds delta to the stored amount, so row 10 goes from 5.0 to 6.0 and then
        // to 8.0.
        delta += 1.0;
        state.ResumeTiming();
        changeEveryAmount(db.connection, std::move(rs), delta);
    }
    setRate(state);
}

void BM_RecordsetAddNewAndUpdateBatch(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A new empty table for each iteration: the same ids inserted again would break the
        // primary key.
        BenchDatabase db(false);
        auto rs = db.connection.query(QStringLiteral("SELECT * FROM Item"));
        state.ResumeTiming();
        addEveryRow(db.connection, std::move(rs));
    }
    setRate(state);
}

void BM_RawSqliteInsert(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BenchDatabase db(false);
        RawHandle raw(db.path());
        state.ResumeTiming();
        rawInsertEveryRow(raw);
    }
    setRate(state);
}

void BM_RawSqliteUpdate(benchmark::State& state)
{
    BenchDatabase db(true);
    // Declared after the database, so the raw handle is closed before the folder of its file is
    // removed.
    RawHandle raw(db.path());
    double delta = 0.0;
    for (auto _ : state) {
        delta += 1.0;
        rawUpdateEveryAmount(raw, delta);
    }
    setRate(state);
}

// The two comparisons side by side; which one runs first alternates.
void BM_UpdateBatchBesideRawUpdate(benchmark::State& state)
{
    BenchDatabase db(true);
    RawHandle raw(db.path());
    double delta = 0.0;
    PairedTimes times;
    bool rawFirst = false;
    for (auto _ : state) {
        auto rs = db.connection.query(QStringLiteral("SELECT * FROM Item"));
        delta += 1.0;
        double rawSeconds = 0.0;
        if (rawFirst)
            rawSeconds = PairedTimes::seconds([&] { rawUpdateEveryAmount(raw, delta); });
        const double recordsetSeconds = PairedTimes::seconds([&] { changeEveryAmount(db.connection, std::move(rs), delta); });
        if (!rawFirst)
            rawSeconds = PairedTimes::seconds([&] { rawUpdateEveryAmount(raw, delta); });
        times.add(recordsetSeconds, rawSeconds);
        // Only the two measured works count; the query above does not. This sum is also what
        // MinTime(4.0) adds up, so pairs of 0.2 seconds lead to about 20 iterations.
        state.SetIterationTime(recordsetSeconds + rawSeconds);
        rawFirst = !rawFirst;
    }
    times.report(state);
}

void BM_AddNewBatchBesideRawInsert(benchmark::State& state)
{
    PairedTimes times;
    bool rawFirst = false;
    for (auto _ : state) {
        BenchDatabase recordsetDb(false);
        // Two databases, because both sides insert the ids 1 to RowCount. They are created and
        // destroyed outside the measured calls.
        BenchDatabase rawDb(false);
        RawHandle raw(rawDb.path());
        auto rs = recordsetDb.connection.query(QStringLiteral("SELECT * FROM Item"));
        double rawSeconds = 0.0;
        if (rawFirst)
            rawSeconds = PairedTimes::seconds([&] { rawInsertEveryRow(raw); });
        const double recordsetSeconds = PairedTimes::seconds([&] { addEveryRow(recordsetDb.connection, std::move(rs)); });
        if (!rawFirst)
            rawSeconds = PairedTimes::seconds([&] { rawInsertEveryRow(raw); });
        times.add(recordsetSeconds, rawSeconds);
        state.SetIterationTime(recordsetSeconds + rawSeconds);
        rawFirst = !rawFirst;
    }
    times.report(state);
}

} // namespace

BENCHMARK(BM_RecordsetLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecordsetChangeAndUpdateBatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawSqliteUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecordsetAddNewAndUpdateBatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawSqliteInsert)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UpdateBatchBesideRawUpdate)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(4.0);
BENCHMARK(BM_AddNewBatchBesideRawInsert)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(4.0);

BENCHMARK_MAIN();
