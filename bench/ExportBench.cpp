// Speed of the certified export on a county of 500 LEAs (its county office
// and 499 districts) with rows for two periods in every table of the schema
// that is keyed by LEA: the county office exports everything of P-2 (copy,
// decisions, pruning, compaction, checks, sealing, naming). The floor is a
// plain VACUUM INTO of the same database plus sealing the result; the goal is
// an export within 1.5 times the floor.
#include "bench/support/CountyOf500Leas.h"

#include <benchmark/benchmark.h>

#include <QFile>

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

void FloorVacuumIntoAndSeal(benchmark::State& state)
{
    County& c = county();
    for (auto _ : state)
        c.floorOnce();
}

} // namespace

BENCHMARK(FloorVacuumIntoAndSeal)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CertifiedExportOfACounty)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
