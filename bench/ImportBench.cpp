// Speed and memory of the certified import of a county's file: the county
// office's export of everything of P-2 of a county of 500 LEAs (4,000 groups,
// about 4 MB) brought back into its installation once the rows of its
// programs are deleted (the same LEA directory, nothing to overwrite) (check of the file, then the merge with its keys,
// group numbers and status rows). The floor is what any import of the file
// must do at least: ATTACH its unsealed copy, INSERT ... SELECT of every table
// the file shares with the installation, and an integrity_check. The goal is
// an import within 3 times the floor, a peak memory (peak_MB, the process's
// own) under 100 MB, and the slowest of 20 runs within 1.5 times the median.
// Besides the wall times the runs' CPU times are counted (the machine may be
// shared), and the import prints its ratios to the floor measured in the same
// process run (x_floor_cpu, x_floor_wall), and the CPU time of its check
// before the merge (check_cpu_median_s). Beside the process's peak the import
// prints its own: import_peak_MB is the most a run's peak rose above the
// process's resident memory at its start (start_MB: the benchmark's libraries,
// fixture and connection), after_check_MB what the check left resident above
// that start, and merge_peak_MB the most the merge's peak rose above what the
// check left. The same import of the county's file with planner statistics
// that make every index of its tables look useless (each key prefix matching
// every row) must take the time of the plain file's: a file's statistics play
// no part in reading it. VENTRASOL_BENCH_RUNS sets fewer runs for a quick look
// or a profile.
#include "bench/support/CountyOf500Leas.h"
#include "bench/support/ProcessMemory.h"
#include "exchange/import/CertifiedImport.h"
#include "platform/db/Statement.h"
#include "platform/settings/Settings.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QElapsedTimer>

#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

int runs()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("VENTRASOL_BENCH_RUNS", &ok);
    return ok && asked > 0 ? asked : 20;
}

// The process's CPU time in seconds (every thread).
double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The floor's medians, for the import's ratios.
double gFloorWall = 0;
double gFloorCpu = 0;

QString certifiedFilePassword()
{
    return platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("CertifiedFilePassword"));
}

// Hands the heap freed by earlier work (the county's fixture, the last run)
// back to the system, so that the peak counts what a run holds beside the
// process's live memory; then starts the peak afresh.
void startPeakAfresh()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void resetPeak()
{
    malloc_trim(0);
    startPeakAfresh();
}

// A run that starts the peak afresh within itself keeps the peak before here.
double gPeakWithinRun = 0;

class Receiving {
public:
    Receiving()
    {
        // The export keeps notes of every period, which the import refuses
        // (a fault of the export left for its own fix): the county's notes
        // are those of the exported period only.
        core::gAdoUtils->Conn().execute(QStringLiteral("DELETE FROM MULV_FORM_NOTES WHERE period_id <> 2"));
        m_file = m_folder.filePath(QStringLiteral("county.certified"));
        QFile::copy(m_county.exportOnce(), m_file);
        m_plain = m_folder.filePath(QStringLiteral("county.plain.db"));
        if (platform::seal::openFile(m_file, m_plain, certifiedFilePassword()) != platform::seal::OpenResult::Opened)
            throw std::runtime_error("the county's file does not open");

        m_hostileFile = m_folder.filePath(QStringLiteral("county-statistics.certified"));
        writeHostileStatistics(m_hostileFile);

        // The tables whose rows the import brings: emptied before each run.
        platform::db::Catalog catalog(core::gAdoUtils->Conn());
        for (const auto& table : catalog.tables()) {
            if (table.kind != platform::db::TableKind::Table || table.name.toUpper() == QLatin1String("KIV_LEAS"))
                continue;
            if (catalog.hasColumn(table.name, QStringLiteral("SCHOOL_DISTRICT_ID"))
                || table.name.toUpper() == QLatin1String("EXPORT_FILE_INFO"))
                m_emptied << table.name;
        }
    }

    // The installation's database without the rows of its programs: the
    // same LEA directory and catalogue as the county's, nothing to overwrite.
    void freshDatabase()
    {
        platform::db::Connection& db = core::gAdoUtils->Conn();
        platform::db::TransactionGuard guard(db);
        for (const QString& table : std::as_const(m_emptied))
            db.execute(QStringLiteral("DELETE FROM ") + platform::db::quoteIdentifier(table));
        guard.commit();
        db.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }

    // Returns the CPU seconds of the check before the merge.
    double importOnce(bool hostileStatistics = false)
    {
        core::clsGlobalParam screen = m_county.screen();
        exchange::CertifiedImport import(screen);
        const double checkStart = cpuSeconds();
        if (!import.bDatabaseValid(hostileStatistics ? m_hostileFile : m_file))
            throw std::runtime_error("the check refused the file: " + import.reason().toStdString());
        const double check = cpuSeconds() - checkStart;
        // The merge's own peak, above what the check left resident (the key
        // derivation's memory is handed back once the key is derived).
        gPeakWithinRun = std::max(gPeakWithinRun, bench::peakMegabytes());
        m_afterCheck = std::max(m_afterCheck, bench::residentMegabytes() - m_runStart);
        const double mergeStart = bench::residentMegabytes();
        startPeakAfresh();
        QString log;
        import.ImportCertified(log, QDateTime::currentDateTime().toString(Qt::ISODate));
        if (!log.contains(QStringLiteral("Copied = ")) || log.contains(QStringLiteral("refused")))
            throw std::runtime_error("the import did not copy the file's rows: " + log.left(2000).toStdString());
        m_mergePeak = std::max(m_mergePeak, bench::peakMegabytes() - mergeStart);
        return check;
    }

    void startingRun(double resident) { m_runStart = resident; }
    double residentAfterCheck() const { return m_afterCheck; }
    double mergePeak() const { return m_mergePeak; }

    void floorOnce()
    {
        platform::db::Connection& db = core::gAdoUtils->Conn();
        db.execute(QStringLiteral("ATTACH DATABASE ? AS certified"), {m_plain});
        {
            platform::db::TransactionGuard guard(db);
            platform::db::Catalog local(db);
            QStringList fileTables;
            for (platform::db::Statement tables(db, QStringLiteral("SELECT name FROM certified.sqlite_schema WHERE type = 'table'"));
                 tables.step();)
                fileTables << tables.value(0).toString();
            for (const QString& table : std::as_const(fileTables)) {
                if (!local.hasTable(table, platform::db::TableKind::Table) || table.toUpper() == QLatin1String("KIV_LEAS"))
                    continue;
                QStringList names;
                for (const auto& column : local.columns(table))
                    names << platform::db::quoteIdentifier(column.name);
                const QString columns = names.join(QStringLiteral(", "));
                const QString quoted = platform::db::quoteIdentifier(table);
                db.execute(QStringLiteral("INSERT OR REPLACE INTO main.%1 (%2) SELECT %2 FROM certified.%1").arg(quoted, columns));
            }
            guard.commit();
        }
        db.execute(QStringLiteral("DETACH DATABASE certified"));
        if (db.scalar(QStringLiteral("PRAGMA integrity_check")).toString() != QLatin1String("ok"))
            throw std::runtime_error("the floor's database is damaged");
    }

    void unsealOnce()
    {
        const QString plain = m_folder.filePath(QStringLiteral("unsealed.db"));
        if (platform::seal::openFile(m_file, plain, certifiedFilePassword()) != platform::seal::OpenResult::Opened)
            throw std::runtime_error("the county's file does not open");
        QFile::remove(plain);
    }

    double fileMegabytes() const { return double(QFile(m_file).size()) / 1e6; }

private:
    // The county's file sealed again with statistics of its own that say
    // each key prefix of each index matches every row of its table.
    void writeHostileStatistics(const QString& sealed) const
    {
        const QString plain = m_folder.filePath(QStringLiteral("county-statistics.plain.db"));
        QFile::copy(m_plain, plain);
        {
            platform::db::Connection file;
            file.open(plain);
            file.execute(QStringLiteral("ANALYZE"));
            std::vector<std::pair<platform::Value, QString>> rows;
            for (platform::db::Statement stats(file, QStringLiteral("SELECT rowid, stat FROM sqlite_stat1 WHERE idx IS NOT NULL"));
                 stats.step();)
                rows.emplace_back(stats.value(0), stats.value(1).toString());
            for (const auto& [rowid, stat] : rows) {
                QStringList numbers = stat.split(QLatin1Char(' '));
                for (QString& number : numbers)
                    number = numbers.first();
                file.execute(QStringLiteral("UPDATE sqlite_stat1 SET stat = ? WHERE rowid = ?"), {numbers.join(QLatin1Char(' ')), rowid});
            }
        }
        platform::seal::sealFile(plain, sealed, certifiedFilePassword());
        QFile::remove(plain);
    }

    bench::CountyOf500Leas m_county;
    QTemporaryDir m_folder;
    QString m_file;
    QString m_plain;
    QString m_hostileFile;
    QStringList m_emptied;
    double m_runStart = 0;   // resident at the start of the run
    double m_afterCheck = 0; // the most the check left resident above the run's start
    double m_mergePeak = 0;  // the most the merge's peak rose above its start
};

Receiving& receiving()
{
    static Receiving instance;
    return instance;
}

// Times Runs runs of `work`, each on a fresh database; the median and the
// slowest go beside the mean, and the peak memory of the runs.
struct Medians {
    double wall = 0;
    double cpu = 0;
};

template <typename Work>
Medians timedRuns(benchmark::State& state, Work work)
{
    Receiving& r = receiving();
    std::vector<double> seconds;
    std::vector<double> cpu;
    double peak = 0;
    double start = 0;
    double ownPeak = 0; // the most a run's peak rose above its start
    for (auto _ : state) {
        r.freshDatabase();
        resetPeak();
        const double runStart = bench::residentMegabytes();
        start = std::max(start, runStart);
        r.startingRun(runStart);
        gPeakWithinRun = 0;
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = cpuSeconds();
        work(r);
        const double elapsed = double(clock.nsecsElapsed()) / 1e9;
        cpu.push_back(cpuSeconds() - cpuStart);
        state.SetIterationTime(elapsed);
        seconds.push_back(elapsed);
        const double runPeak = std::max(bench::peakMegabytes(), gPeakWithinRun);
        peak = std::max(peak, runPeak);
        ownPeak = std::max(ownPeak, runPeak - runStart);
    }
    std::sort(seconds.begin(), seconds.end());
    std::sort(cpu.begin(), cpu.end());
    const Medians medians{seconds[seconds.size() / 2], cpu[cpu.size() / 2]};
    state.counters["median_s"] = medians.wall;
    state.counters["cpu_median_s"] = medians.cpu;
    state.counters["slowest_s"] = seconds.back();
    state.counters["slowest/median"] = seconds.back() / medians.wall;
    state.counters["peak_MB"] = peak;
    state.counters["start_MB"] = start; // resident at the start of a run (the most of the runs)
    // What a run itself holds at its peak beyond the process's live memory at
    // its start (the benchmark's libraries, fixture and connection).
    state.counters["import_peak_MB"] = ownPeak;
    state.counters["file_MB"] = r.fileMegabytes();
    return medians;
}

void FloorAttachInsertSelectCheck(benchmark::State& state)
{
    const Medians floor = timedRuns(state, [](Receiving& r) { r.floorOnce(); });
    gFloorWall = floor.wall;
    gFloorCpu = floor.cpu;
}

void UnsealOfTheFile(benchmark::State& state)
{
    timedRuns(state, [](Receiving& r) { r.unsealOnce(); });
}

void CertifiedImportOfACounty(benchmark::State& state)
{
    std::vector<double> check;
    const Medians import = timedRuns(state, [&check](Receiving& r) { check.push_back(r.importOnce()); });
    std::sort(check.begin(), check.end());
    state.counters["check_cpu_median_s"] = check[check.size() / 2];
    state.counters["after_check_MB"] = receiving().residentAfterCheck();
    state.counters["merge_peak_MB"] = receiving().mergePeak();
    if (gFloorWall > 0 && gFloorCpu > 0) {
        state.counters["x_floor_wall"] = import.wall / gFloorWall;
        state.counters["x_floor_cpu"] = import.cpu / gFloorCpu;
    }
}

void CertifiedImportOfACountyWithHostileStatistics(benchmark::State& state)
{
    const Medians import = timedRuns(state, [](Receiving& r) { r.importOnce(true); });
    if (gFloorWall > 0 && gFloorCpu > 0) {
        state.counters["x_floor_wall"] = import.wall / gFloorWall;
        state.counters["x_floor_cpu"] = import.cpu / gFloorCpu;
    }
}

} // namespace

BENCHMARK(FloorAttachInsertSelectCheck)->Iterations(runs())->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(UnsealOfTheFile)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(CertifiedImportOfACounty)->Iterations(runs())->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(CertifiedImportOfACountyWithHostileStatistics)->Iterations(runs())->Unit(benchmark::kMillisecond)->UseManualTime();
