// The main of the benchmarks that drive the program's windows: an offscreen
// Qt application around the benchmark runner, its text boxes served by the
// program's insertion rules as in the program.
#include "platform/ui/TextInsertion.h"

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::ui::filterTextInsertions(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
