// Speed of the recordset layer beside raw SQLite on the same rows: loading,
// changing and writing back 100,000 rows, printed as rows per second.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace {

using platform::Value;
using platform::db::Connection;
using platform::db::OpenMode;
using platform::db::Recordset;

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
            connection.execute(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
                " INSERT INTO Item SELECT i, i % 58, 'Name ' || i, i * 0.5 FROM n"),
                {Value(RowCount)});
        }
    }

    QString path() const { return m_dir.filePath(QStringLiteral("bench.db")); }

private:
    QTemporaryDir m_dir;

public:
    Connection connection;
};

void setRate(benchmark::State& state)
{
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
        exec("PRAGMA journal_mode = WAL");
    }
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
        exec("BEGIN IMMEDIATE");
        for (int i = 1; i <= RowCount; ++i) {
            bind(statement, i);
            if (sqlite3_step(statement) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(m_db));
            sqlite3_reset(statement);
        }
        exec("COMMIT");
        sqlite3_finalize(statement);
    }

private:
    sqlite3* m_db = nullptr;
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
        auto rs = db.connection.query(QStringLiteral("SELECT * FROM Item"));
        delta += 1.0;
        state.ResumeTiming();
        const int amount = rs->fieldIndex(QStringLiteral("Amount"));
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            rs->setValue(amount, Value(rs->value(amount).toDouble() + delta));
        rs->updateBatch(db.connection);
    }
    setRate(state);
}

void BM_RecordsetAddNewAndUpdateBatch(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BenchDatabase db(false);
        auto rs = db.connection.query(QStringLiteral("SELECT * FROM Item"));
        state.ResumeTiming();
        for (int i = 1; i <= RowCount; ++i) {
            rs->addNew();
            rs->setValue(0, Value(i));
            rs->setValue(1, Value(i % 58));
            rs->setValue(2, Value(QStringLiteral("Name %1").arg(i)));
            rs->setValue(3, Value(i * 0.5));
        }
        rs->updateBatch(db.connection);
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
        raw.runPerRow("INSERT INTO Item (Id, County_ID, Name, Amount) VALUES (?, ?, ?, ?)",
                      [](sqlite3_stmt* statement, int i) {
                          const QByteArray name = QStringLiteral("Name %1").arg(i).toUtf8();
                          sqlite3_bind_int(statement, 1, i);
                          sqlite3_bind_int(statement, 2, i % 58);
                          sqlite3_bind_text(statement, 3, name.constData(), int(name.size()), SQLITE_TRANSIENT);
                          sqlite3_bind_double(statement, 4, i * 0.5);
                      });
    }
    setRate(state);
}

void BM_RawSqliteUpdate(benchmark::State& state)
{
    BenchDatabase db(true);
    RawHandle raw(db.path());
    double delta = 0.0;
    for (auto _ : state) {
        delta += 1.0;
        raw.runPerRow("UPDATE Item SET Amount = ? WHERE Id = ?", [delta](sqlite3_stmt* statement, int i) {
            sqlite3_bind_double(statement, 1, i * 0.5 + delta);
            sqlite3_bind_int(statement, 2, i);
        });
    }
    setRate(state);
}

} // namespace

BENCHMARK(BM_RecordsetLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecordsetChangeAndUpdateBatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawSqliteUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecordsetAddNewAndUpdateBatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawSqliteInsert)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
