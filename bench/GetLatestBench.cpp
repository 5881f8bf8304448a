// Speed and memory of the reference-table refresh (Get Latest) on a file of
// 100,000 and 1,000,000 new rows of the LEA directory KIV_LEAS: the check
// pass and the import pass together, as rows per second, beside sqlite3's
// own ".import" of the same rows into the same table (the floor: one bulk
// insert with no checks, no merge by key and no type conversion; the time
// includes starting the sqlite3 program, a few milliseconds). Each run
// happens in a child process of its own, so its peak memory (peak_MB) is its
// own: it must stay flat as the file grows. A second import of the same file
// (OverStoredRows) shows the update of stored rows; its peak memory and its
// processor time (cpu_s, user and system, steadier than the wall time on a
// busy machine) include the first import.
#include "app/ReferenceTableRefresh.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The rows of the file: school after school of one county, each with its
// key, county, district and school names, LEA type and status; the other
// columns empty, as many as the table has.
QByteArray rowFields(qint64 row, qsizetype columns)
{
    QByteArray fields = "2017,51," + QByteArray::number(61000 + row / 1000) + ',' + QByteArray::number(1000000 + row)
        + ",Bench County,Bench District " + QByteArray::number(row / 1000) + ",Bench School "
        + QByteArray::number(row) + ",4,Active";
    for (qsizetype column = 9; column < columns; ++column) // fields written so far: 9
        fields += ',';
    return fields;
}

// A database with the tables of the program's core schema, and the file in
// both forms: the reference-table file and the plain CSV that .import reads.
class BenchFiles {
public:
    explicit BenchFiles(qint64 rows)
    {
        if (!m_dir.isValid())
            throw std::runtime_error("no temporary folder");
        QFile schema(QStringLiteral(VENTRASOL_SOURCE_DIR "/schema/010-core.sql"));
        if (!schema.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the core schema");
        platform::db::Connection connection;
        connection.open(database(), platform::db::OpenMode::CreateIfMissing);
        connection.executeScript(QString::fromUtf8(schema.readAll()));
        const qsizetype columns = platform::db::Catalog(connection).columns(QStringLiteral("KIV_LEAS")).size();
        connection.close();

        QFile reference(referenceFile());
        QFile csv(csvFile());
        if (!reference.open(QIODevice::WriteOnly) || !csv.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the bench files");
        reference.write("KIV_LEAS,\r\n");
        for (qint64 row = 0; row < rows; ++row) {
            const QByteArray fields = rowFields(row, columns);
            reference.write("KIV_LEAS," + fields + "\r\n");
            csv.write(fields + "\n");
        }
        reference.write("\r\nEnd,\r\n");
    }

    QString database() const { return m_dir.filePath(QStringLiteral("bench.db")); }
    QString referenceFile() const { return m_dir.filePath(QStringLiteral("latest.txt")); }
    QString csvFile() const { return m_dir.filePath(QStringLiteral("latest.csv")); }

    // A fresh copy of the empty database for one run.
    QString freshDatabase(int run) const
    {
        const QString copy = m_dir.filePath(QStringLiteral("run%1.db").arg(run));
        QFile::remove(copy);
        if (!QFile::copy(database(), copy))
            throw std::runtime_error("cannot copy the bench database");
        return copy;
    }

private:
    QTemporaryDir m_dir;
};

struct ChildRun {
    double seconds = 0;
    double peakMegabytes = 0;
    double cpuSeconds = 0; // user and system time of the child and its threads, the untimed work before included
};

double seconds(const timeval& time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

// Runs `work` in a child process; the child reports its time through a pipe,
// the kernel its peak resident memory.
template <typename Work>
ChildRun inChild(Work work)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe");
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        double seconds = -1;
        try {
            seconds = work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "bench run failed: %s\n", error.what());
        }
        [[maybe_unused]] const auto written = ::write(pipeEnds[1], &seconds, sizeof seconds);
        ::_exit(seconds < 0 ? 1 : 0);
    }
    ::close(pipeEnds[1]);
    ChildRun run;
    if (::read(pipeEnds[0], &run.seconds, sizeof run.seconds) != sizeof run.seconds)
        run.seconds = -1;
    ::close(pipeEnds[0]);
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.seconds < 0)
        throw std::runtime_error("the bench run failed");
    run.peakMegabytes = double(usage.ru_maxrss) / 1024.0;
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

void report(benchmark::State& state, qint64 rows, const ChildRun& run)
{
    state.SetIterationTime(run.seconds);
    state.counters["rows/s"] = double(rows) / run.seconds;
    state.counters["peak_MB"] = run.peakMegabytes;
    state.counters["cpu_s"] = run.cpuSeconds;
}

void BM_GetLatest(benchmark::State& state)
{
    const qint64 rows = state.range(0);
    const BenchFiles files(rows);
    int runs = 0;
    for (auto _ : state) {
        const QString database = files.freshDatabase(++runs);
        const ChildRun run = inChild([&] {
            platform::db::Connection connection;
            connection.open(database);
            QElapsedTimer timer;
            timer.start();
            app::ReferenceTableRefresh refresh(connection);
            const auto check = refresh.checkFile(files.referenceFile());
            if (check.firstLineBlank || check.fault)
                throw std::runtime_error("the bench file fails the check");
            const auto result = refresh.importFile(files.referenceFile(), check.encoding);
            if (result.anySectionFailed || result.rowsWritten != rows)
                throw std::runtime_error("the bench file was not imported whole");
            return timer.nsecsElapsed() / 1e9;
        });
        report(state, rows, run);
    }
}

// The same file imported a second time: every row is stored already and is
// updated by its key.
void BM_GetLatestOverStoredRows(benchmark::State& state)
{
    const qint64 rows = state.range(0);
    const BenchFiles files(rows);
    int runs = 0;
    for (auto _ : state) {
        const QString database = files.freshDatabase(++runs);
        const ChildRun run = inChild([&] {
            platform::db::Connection connection;
            connection.open(database);
            app::ReferenceTableRefresh first(connection);
            first.importFile(files.referenceFile(), app::ReferenceFileEncoding::Windows1252);
            QElapsedTimer timer;
            timer.start();
            app::ReferenceTableRefresh refresh(connection);
            const auto check = refresh.checkFile(files.referenceFile());
            if (check.firstLineBlank || check.fault)
                throw std::runtime_error("the bench file fails the check");
            const auto result = refresh.importFile(files.referenceFile(), check.encoding);
            if (result.anySectionFailed || result.rowsWritten != rows)
                throw std::runtime_error("the bench file was not imported whole");
            return timer.nsecsElapsed() / 1e9;
        });
        report(state, rows, run);
    }
}

void BM_Sqlite3Import(benchmark::State& state)
{
    const qint64 rows = state.range(0);
    const BenchFiles files(rows);
    int runs = 0;
    for (auto _ : state) {
        const QString database = files.freshDatabase(++runs);
        // .import stores an empty field as '' where the refresh leaves the
        // column Null: that would fire the MigrantPopulation trigger on every
        // row, work the refresh never does, so the floor goes without it.
        QProcess prepare;
        prepare.start(QStringLiteral("sqlite3"), {database,
            QStringLiteral("DROP TRIGGER KIV_LEAS_MigrantPopulation_Insert")});
        if (!prepare.waitForFinished(-1) || prepare.exitCode() != 0)
            throw std::runtime_error("sqlite3 failed: " + prepare.readAllStandardError().toStdString());
        struct rusage before {};
        ::getrusage(RUSAGE_CHILDREN, &before);
        QElapsedTimer timer;
        timer.start();
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {database, QStringLiteral(".import --csv ") + files.csvFile()
                                                              + QStringLiteral(" KIV_LEAS")});
        if (!sqlite.waitForFinished(-1) || sqlite.exitCode() != 0)
            throw std::runtime_error("sqlite3 .import failed: " + sqlite.readAllStandardError().toStdString());
        ChildRun run;
        run.seconds = timer.nsecsElapsed() / 1e9;
        struct rusage usage {};
        ::getrusage(RUSAGE_CHILDREN, &usage); // the largest child so far
        run.peakMegabytes = double(usage.ru_maxrss) / 1024.0;
        run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime) - seconds(before.ru_utime)
            - seconds(before.ru_stime);
        report(state, rows, run);
    }
}

BENCHMARK(BM_Sqlite3Import)->Arg(100000)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_GetLatest)->Arg(100000)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_GetLatestOverStoredRows)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
