// Speed of the report engine: a report of about 1,000 landscape pages (31,300
// rows in 313 groups, six formatted amounts a row, group sums, a running
// total, page numbers) laid out into pages, and laid out and written to a PDF
// file, printed as pages per second.
#include "platform/db/Recordset.h"
#include "platform/report/PrinterService.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace platform::report;
using platform::Value;
using platform::db::FieldDefinition;
using platform::db::FieldType;
using platform::db::Recordset;

constexpr int RowCount = 31300;
// Integer division by this in benchRows gives the group key: rows 0 to 99 get County_ID 0, rows
// 100 to 199 get 1, and the last row, 31299, gets 312. Equal keys are therefore adjacent, as the
// group on County_ID needs.
constexpr int RowsPerGroup = 100;
// The part after the semicolon is for negative amounts, which benchRows does produce, so both
// halves of the format get used.
const QString money = QStringLiteral("#,##0.00;(#,##0.00)");
const ReportFont courier{QStringLiteral("Courier New"), 9};
const ReportFont courierBold{QStringLiteral("Courier New"), 9, true};

// Columns are addressed by position: County_ID is 0, Name is 1 and Amount1 to Amount6 are 2 to 7.
// A field added before the amounts would shift the indexes used in the loop below. The caller owns
// the returned recordset.
std::unique_ptr<Recordset> benchRows()
{
    std::vector<FieldDefinition> fields{{"County_ID", FieldType::Long}, {"Name", FieldType::Text}};
    for (int c = 1; c <= 6; ++c)
        fields.emplace_back(QStringLiteral("Amount%1").arg(c), FieldType::Double);
    auto rs = Recordset::createInMemory(fields);
    for (int i = 0; i < RowCount; ++i) {
        rs->addNew();
        rs->setValue(0, Value(i / RowsPerGroup));
        rs->setValue(1, Value(QStringLiteral("District %1").arg(i)));
        // Fixed arithmetic keeps the data the same from run to run. Row 0 gets -100.00 in Amount1
        // and -600.00 in Amount6; row 100 gets 1234.00 - 100.00 = 1134.00 in Amount1. The values
        // repeat after 997 rows.
        for (int c = 1; c <= 6; ++c)
            rs->setValue(1 + c, Value((i % 997) * 12.34 - c * 100.0));
        rs->update();
    }
    return rs;
}

// The fourth argument has two meanings: for a Label it is the printed caption, for other kinds the
// column to read or to sum. The range matters to Function controls; the default gives the group
// sums, and the running total passes its own.
ControlLayout text(ControlKind kind, const QString& name, QRect rect, const QString& captionOrColumn,
                   const ReportFont& font, TextAlign align = TextAlign::Left, const QString& fmt = {},
                   AggregateRange range = AggregateRange::Section)
{
    ControlLayout c{.kind = kind, .name = name, .rect = rect, .font = font, .align = align, .range = range};
    if (kind == ControlKind::Label)
        c.caption = captionOrColumn;
    else
        c.dataField = captionOrColumn;
    c.format = fmt;
    return c;
}

ReportLayout benchLayout()
{
    std::vector<ControlLayout> detail{text(ControlKind::Field, QStringLiteral("txtName"), {144, 0, 3000, 240},
                                           QStringLiteral("Name"), courier)};
    std::vector<ControlLayout> footer{text(ControlKind::Label, QStringLiteral("lblSub"), {144, 0, 3000, 240},
                                           QStringLiteral("Sub Total"), courierBold)};
    for (int c = 1; c <= 6; ++c) {
        // Cells are 1500 wide on a pitch of 1650, which leaves a gap of 150. Amount1 starts at
        // 3300, clear of the name that ends at 3144, and Amount6 runs from 11550 to 13050.
        const QRect cell{3300 + (c - 1) * 1650, 0, 1500, 240};
        const QString column = QStringLiteral("Amount%1").arg(c);
        detail.push_back(text(ControlKind::Field, QStringLiteral("txt") + column, cell, column, courier,
                              TextAlign::Right, money));
        // The sum shares the rectangle of the detail amount, so it prints in the same column.
        footer.push_back(text(ControlKind::Function, QStringLiteral("fn") + column, cell, column, courierBold,
                              TextAlign::Right, money));
    }
    // 13200 is the next step of the same pitch, 3300 + 6 * 1650, so a change to the cell spacing
    // has to be carried over here by hand.
    detail.push_back(text(ControlKind::Function, QStringLiteral("fnRunning"), {13200, 0, 1500, 240},
                          QStringLiteral("Amount1"), courier, TextAlign::Right, money,
                          AggregateRange::RunningInReport));
    // The rule sits at 270, below the 240 high text and inside the section height of 300.
    detail.push_back({.kind = ControlKind::Line, .name = QStringLiteral("lin"), .rect = {144, 270, 14500, 0}});

    return ReportLayout{
        .name = QStringLiteral("rptBench"),
        .orientation = 2,
        .sections = {
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 600,
             .controls = {text(ControlKind::Label, QStringLiteral("lblTitle"), {144, 0, 14000, 240},
                               QStringLiteral("Bench Report"), courierBold, TextAlign::Center),
                          {.kind = ControlKind::FilledRect, .name = QStringLiteral("Shape1"),
                           .rect = {144, 400, 14500, 45}}}},
            {.name = QStringLiteral("Section4"), .kind = SectionKind::GroupHeader, .height = 300,
             .groupOn = {QStringLiteral("County_ID")},
             .controls = {text(ControlKind::Field, QStringLiteral("txtCounty"), {144, 0, 1000, 240},
                               QStringLiteral("County_ID"), courierBold, TextAlign::Left, QStringLiteral("00"))}},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 300, .controls = detail},
            {.name = QStringLiteral("Section5"), .kind = SectionKind::GroupFooter, .height = 300, .controls = footer},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 400,
             .controls = {text(ControlKind::Label, QStringLiteral("Label1"), {144, 100, 14000, 240},
                               QStringLiteral("Page %p of %P"), courierBold, TextAlign::Center),
                          text(ControlKind::Label, QStringLiteral("Label2"), {10544, 100, 3600, 240},
                               QStringLiteral("%d  %T"), courierBold, TextAlign::Right)}},
        },
    };
}

// The rows are declared before the report, so they are built first and destroyed last; the report
// reads them on each layout and must not outlive them.
struct BenchReport {
    std::unique_ptr<Recordset> rows = benchRows();
    Report report{benchLayout()};
    BenchReport() { report.setDataSource(*rows); }
};

BenchReport& benchReport()
{
    // Built on the first call and then shared by both benchmarks. The call comes before the timed
    // loops, so filling the recordset is not part of the figures, and it happens after main has
    // created the QApplication.
    static BenchReport bench;
    return bench;
}

void BM_LayoutPages(benchmark::State& state)
{
    Report& report = benchReport().report;
    int pages = 0;
    for (auto _ : state) {
        const PageModel model = report.layoutPages();
        pages = model.pageCount();
        // Makes the page data count as used, so the compiler cannot drop the layout work.
        benchmark::DoNotOptimize(model.pages.data());
    }
    state.counters["pages"] = pages;
    // kIsRate divides the value by the elapsed time, so it must hold the pages of all iterations:
    // 1,000 pages in 10 iterations over 2 seconds give 5,000 pages/s. UseRealTime below makes that
    // wall-clock time.
    state.counters["pages/s"] = benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LayoutPages)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LayoutAndWritePdf(benchmark::State& state)
{
    Report& report = benchReport().report;
    // Declared outside the loop, so creating and removing the folder stay untimed. Each iteration
    // writes to the same path.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const PageModel model = report.layoutPages();
        writePdf(model, path, report.name());
        pages = model.pageCount();
    }
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}
// One iteration repeated three times calls the function three times, each with its own folder, and
// gives three separate timings to compare.
BENCHMARK(BM_LayoutAndWritePdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen while QApplication is constructed, so the variable has to be
    // set before that. Offscreen needs no display; a value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has by now taken its own options out of argc and argv, and the benchmark
    // library reads its flags from what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
