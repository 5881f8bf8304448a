// Speed of the certified export on a county of 500 LEAs (its county office
// and 499 districts) with rows for two periods in every table of the schema
// that is keyed by LEA: the county office exports everything of P-2 (copy,
// decisions, pruning, compaction, checks, sealing, naming). The floor is a
// plain VACUUM INTO of the same database plus sealing the result; the goal is
// an export within 1.5 times the floor.
#include "bench/support/CountyOf500Leas.h"
#include "exchange/PendingExport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using County = bench::CountyOf500Leas;

County& county()
{
    static County instance;
    return instance;
}

void CertifiedExportOfACounty(benchmark::State& state)
{
    County& c = county();
    for (auto _ : state)
        QFile::remove(c.exportOnce());
    state.counters["database_MB"] = double(QFile(c.databasePath()).size()) / 1e6;
}

// The export killed (SIGKILL) at a random moment of its run, then the next
// start's recovery, 20 times: afterwards the Export folder holds a file
// exactly when the working database records it (its LAST_EXPORT_DATE
// stamps and EXPORT_FILE_INFO rows), and no working copy is left. Reports
// how many kills left a file and fails on the first disagreement.
void KilledExportRecoversAtTheNextStart(benchmark::State& state)
{
    County& c = county();
    QElapsedTimer timer;
    timer.start();
    QFile::remove(c.exportOnce());
    const qint64 runMs = std::max<qint64>(timer.elapsed(), 1);
    std::mt19937 random(20171201);
    int withFile = 0;
    int kills = 0;
    for (auto _ : state) {
        platform::db::Connection& work = core::gAdoUtils->Conn();
        work.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_EXPORT_DATE = NULL"));
        work.execute(QStringLiteral("DELETE FROM EXPORT_FILE_INFO"));
        core::gAdoUtils->CloseConn();
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            core::gAdoUtils->OpenConn();
            try {
                c.exportOnceKeepingTheFile();
            } catch (...) {
            }
            ::_exit(0);
        }
        const qint64 delay = std::uniform_int_distribution<qint64>(0, runMs + runMs / 10)(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        kills += WIFSIGNALED(status) ? 1 : 0;
        core::gAdoUtils->OpenConn();

        exchange::finishInterruptedExports(core::gAdoUtils->Conn(), c.exportFolder());
        const QStringList files = QDir(c.exportFolder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        const QStringList left = QDir(c.exportFolder() + QStringLiteral("/.export-work"))
                                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        platform::db::Connection& after = core::gAdoUtils->Conn();
        const bool stamped = !after.scalar(QStringLiteral("SELECT 1 FROM LEA_FORMS_STATUS WHERE LAST_EXPORT_DATE IS NOT NULL"))
                                  .isNull();
        const bool recorded = !after.scalar(QStringLiteral("SELECT 1 FROM EXPORT_FILE_INFO")).isNull();
        if (!left.isEmpty() || stamped != recorded || stamped != (files.size() == 1) || files.size() > 1) {
            state.SkipWithError(QStringLiteral("after a kill at %1 ms: %2 file(s), stamped %3, recorded %4, %5 working "
                                               "file(s) left")
                                    .arg(delay).arg(files.size()).arg(stamped).arg(recorded).arg(left.size())
                                    .toStdString().c_str());
            break;
        }
        withFile += int(files.size());
        for (const QString& file : files)
            QFile::remove(c.exportFolder() + QLatin1Char('/') + file);
    }
    state.counters["kills"] = kills;
    state.counters["kills_with_file"] = withFile;
}

void FloorVacuumIntoAndSeal(benchmark::State& state)
{
    County& c = county();
    for (auto _ : state)
        c.floorOnce();
}

} // namespace

BENCHMARK(FloorVacuumIntoAndSeal)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CertifiedExportOfACounty)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
// By hand only (--benchmark_filter=Killed): 20 runs, each killed at a random moment.
BENCHMARK(KilledExportRecoversAtTheNextStart)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
