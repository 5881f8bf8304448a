// Speed of the main window's report run for ticked LEAs on one program: the
// district attendance report of 500 districts, each with its directory row,
// one attendance row and its status row, printed one after the other without
// a dialog as the run prints them (the working context put on the LEA, then
// the form printing in batch), to PDF. Printed as seconds for the 500 LEAs
// and pages per second. The run is timed whole, as the program does it (no
// pause of the program is turned off here): a 500-LEA batch to PDF should
// take under 5 seconds.
// Beside it the property tax form of a county office with 100 county tax
// rows, one page each, printed to PDF as a report run prints it: at the same
// pace, under a second.
// Beside it the county office's district attendance summary of the same
// county (File > Print > Summary Reports): its three sections over the 500
// districts, each printed to PDF as the summary run prints it, in
// milliseconds a run (five runs: one takes about a tenth of a second).
// Beside it the infant funding program of 500 SELPA administrative units,
// each with its justification and two transfer rows, its three reports
// printed as the run prints them, through layouts holding the header labels
// and a few bound boxes (the shipped layouts come with their screen).
#include "bench/support/BenchInstallation.h"
#include "app/ScreenCatalogue.h"
#include "app/frmMain.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"
#include "platform/report/PrinterService.h"
#include "platform/settings/InstallationFolder.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Prompter.h"
#include "platform/report/Report.h"
#include "printing/InfantFundingReports.h"
#include "printing/PrintChoiceDialogs.h"
#include "printing/PrintForm.h"
#include "printing/PrintRun.h"
#include "printing/summary/SummaryReports.h"
#include "screens/ScreenCatalogue.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QPushButton>
#include <QTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

constexpr int CountyId = 51;
constexpr int Leas = 500;
constexpr int FirstDistrict = 70001;

class ConfirmingPrompter final : public platform::ui::Prompter {
public:
    platform::ui::PromptResult show(const platform::ui::Prompt&) override { return {platform::ui::Answer::Ok, {}}; }
};

// A demo installation with 500 more districts of county 51 holding P-2 attendance.
class County {
public:
    County()
    {
        const QString base = bench::makeInstallation(m_folder);
        platform::ui::setPrompter(&m_prompter);
        screens::installScreenCatalogue();

        core::clsGlobalParam& g = core::gGlobalParam;
        g.BasePath = base;
        g.LogonUserGroup = 2;
        g.UserGroup = 3;
        g.ReportYear = 2017;
        g.ReportPeriod = 2;
        g.PeriodText = QStringLiteral("P-2");
        g.FiscalYearText = QStringLiteral("FY 2017-18");
        g.formname = QStringLiteral("ATT_SD");
        g.FormNo = 21;
        g.FormDisplayName = QStringLiteral("Attendance School District");
        g.FormDisplayTitle = QStringLiteral("Attendance School District");
        core::gPeriodMode = QStringLiteral("2");
        core::gAdoUtils = std::make_unique<core::clsMyAdoUtils>();
        fill(core::gAdoUtils->Conn());
        platform::report::printerService().overrideInstalledPrinterCount(1);
        platform::report::printerService().setOutputFile(pdf());
    }
    ~County()
    {
        platform::report::printerService().setOutputFile(QString());
        core::gAdoUtils.reset();
        platform::ui::setPrompter(nullptr);
    }

    QString pdf() const { return m_folder.filePath(QStringLiteral("printed.pdf")); }

    // What the run does for one LEA: its open directory row of the year put
    // into the working context, then its report printed in batch.
    void printLea(int district)
    {
        core::clsGlobalParam& g = core::gGlobalParam;
        auto row = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT * FROM kiv_leas WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                           "AND SCHOOL_ID = 0 AND stat_type = 'OPEN'"),
            {platform::Value(g.ReportYear), platform::Value(CountyId), platform::Value(district)});
        g.DistrictID = qint32(row->value(QStringLiteral("school_district_id")).toLong());
        g.CountyID = qint32(row->value(QStringLiteral("county_id")).toLong());
        g.CountyName = row->value(QStringLiteral("county_name")).toString();
        g.DistrictName = row->value(QStringLiteral("school_district_name")).toString();
        g.SchoolId = 0;
        core::clsGlobalParam context;
        g.CopyTo(context);
        QString key = g.formname;
        core::gBatchPrint = true;
        printing::modMain::mPrintForm(context, key, false, false);
        core::gBatchPrint = false;
    }

    // The pages of the PDF file printed last.
    int printedPages() const
    {
        QFile file(pdf());
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("nothing printed");
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        return int(QString::fromLatin1(file.readAll()).count(page));
    }

private:
    static void fill(platform::db::Connection& db)
    {
        platform::db::TransactionGuard guard(db);
        for (int i = 0; i < Leas; ++i) {
            const int district = FirstDistrict + i;
            db.execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                      "COUNTY_NAME, SCHOOL_DISTRICT_NAME, LEA_TYPE, STAT_TYPE) "
                                      "VALUES (2017, ?, ?, 0, 'Marrowmere', ?, 3, 'OPEN')"),
                {CountyId, district, QStringLiteral("Bench District %1").arg(i)});
            db.execute(QStringLiteral("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                      "SCHOOL_ID, RegularADA_GradesTKTO3, RegularADA_Grades4TO6) "
                                      "VALUES (2017, 2, ?, ?, 0, ?, ?)"),
                {CountyId, district, 100.25 + i, 80.5 + i});
            db.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                      "PERIOD_ID, FISCAL_YEAR, NUM_RECORD, CERTIFICATE_NUMBER) "
                                      "VALUES (21, ?, ?, 0, 2, 2017, 1, ?)"),
                {CountyId, district, 6699 + i});
        }
        guard.commit();
    }

    QTemporaryDir m_folder;
    ConfirmingPrompter m_prompter;
};

void ReportRunOf500Leas(benchmark::State& state)
{
    County county;
    qint64 pages = 0;
    for (auto _ : state) {
        for (int i = 0; i < Leas; ++i) {
            county.printLea(FirstDistrict + i);
            state.PauseTiming();
            pages += county.printedPages();
            core::gReportLog.clear();
            state.ResumeTiming();
        }
    }
    state.counters["pages"] = double(pages) / double(state.iterations());
    state.counters["pages/s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
}

constexpr int CountyOffice = 10512;

// The summary run of a county office user over the county: the main
// window's context on the county office, each section printed as the run
// prints it, its pages counted out of the timing.
void DistrictAttendanceSummaryOf500Leas(benchmark::State& state)
{
    County county;
    core::clsGlobalParam& g = core::gGlobalParam;
    g.UserGroup = 2;
    g.CountyID = CountyId;
    g.CountyName = QStringLiteral("Marrowmere");
    g.DistrictID = CountyOffice;
    g.LogonDistrictID = CountyOffice;
    g.DistrictName = QStringLiteral("Marrowmere County Office of Zerirovad");
    g.SchoolId = 0;
    app::frmMain window;
    window.GParam = g;
    qint64 pages = 0;
    const printing::PrintRun::PrintJob kept =
        printing::PrintRun::setPrintJob([&](platform::report::Report& report) {
            const bool printed = report.printReport();
            state.PauseTiming();
            pages += county.printedPages();
            state.ResumeTiming();
            return printed;
        });
    for (auto _ : state) {
        printing::PrintRun run(window, QStringLiteral("Summary"));
        printing::mnuFile_Summary_Print_Click(run, QStringLiteral("ATT_SD"),
            QStringLiteral("Attendance School District"), QStringLiteral("Attendance School District"));
        state.PauseTiming();
        core::gReportLog.clear();
        state.ResumeTiming();
    }
    printing::PrintRun::setPrintJob(kept);
    if (pages == 0)
        state.SkipWithError("nothing printed");
    state.counters["pages"] = double(pages) / double(state.iterations());
    state.counters["pages/s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
}

// Layouts of the infant funding reports: the header labels the routines
// write, bound boxes and a page footer.
std::unique_ptr<platform::report::Report> infantLayout(const QString& name, const QStringList& boxes)
{
    using namespace platform::report;
    std::vector<ControlLayout> header;
    int top = 0;
    for (const char* label : {"lblFormName", "LBLFISCALYEAR", "LBLPERIOD", "lblCountyName", "lblCountyID",
             "lblDistrictName", "lblDistrictID", "lblCertKey", "lblName", "lblAu", "lblLea"}) {
        header.push_back({.kind = ControlKind::Label, .name = QLatin1String(label), .rect = {0, top, 9000, 240}});
        top += 260;
    }
    std::vector<ControlLayout> detail;
    int boxTop = 0;
    for (const QString& box : boxes) {
        detail.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txt") + box, .rect = {0, boxTop, 9000, 240},
            .dataField = box});
        boxTop += 260;
    }
    return std::make_unique<Report>(ReportLayout{
        .name = name,
        .sections = {
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = top + 300, .controls = header},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = boxTop + 60, .controls = detail},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 600,
                .controls = {{.kind = ControlKind::Label, .name = QStringLiteral("lblVersion"), .rect = {0, 0, 3000, 240}},
                    {.kind = ControlKind::Label, .name = QStringLiteral("label4"), .rect = {0, 260, 6000, 240}}}},
        },
    });
}

const app::ScreenCatalogueLine InfantLines[] = {
    {"INFANTFUNDINGJUSTIFICATION", nullptr,
        [] { return infantLayout(QStringLiteral("rptInfantFundingJustification"), {QStringLiteral("Justification")}); }},
    {"INFANTFUNDINGTRANSFER", nullptr,
        [] {
            return infantLayout(QStringLiteral("rptInfantFundingTransfer"),
                {QStringLiteral("SelpaAU"), QStringLiteral("SelpaAuName"), QStringLiteral("SelpaDistrictName"),
                    QStringLiteral("TrSDC1"), QStringLiteral("SELPACaption"), QStringLiteral("DISTRICTCaption")});
        }},
    {"INFANTFUNDINGALLOCATIONDATA", nullptr,
        [] {
            return infantLayout(QStringLiteral("rptInfantFundingAllocationData"),
                {QStringLiteral("school_district_id"), QStringLiteral("SchoolDistrictName")});
        }},
};

constexpr int FirstSelpaSchool = 5300001;

// A demo installation with 500 more SELPA units of county 51, each with its
// infant funding justification and two transfer rows of P-2.
class SelpaRegion {
public:
    SelpaRegion()
        : m_county()
    {
        app::installScreenCatalogue(InfantLines);
        platform::db::Connection& db = core::gAdoUtils->Conn();
        platform::db::TransactionGuard guard(db);
        for (int i = 0; i < Leas; ++i) {
            const int district = FirstDistrict + Leas + i;
            const int school = FirstSelpaSchool + i;
            db.execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                      "COUNTY_NAME, SCHOOL_DISTRICT_NAME, SELPA_NAME, LEA_TYPE, STAT_TYPE, "
                                      "SELPA_AU_REGION) VALUES (2017, ?, ?, ?, 'Marrowmere', ?, ?, 5, 'OPEN', 'R1')"),
                {CountyId, district, school, QStringLiteral("Bench SELPA %1").arg(i),
                    QStringLiteral("Bench SELPA %1").arg(i)});
            db.execute(QStringLiteral("INSERT INTO InfantFunding (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                      "SCHOOL_DISTRICT_ID, SCHOOL_ID, Justification) VALUES (2017, 2, ?, ?, ?, ?)"),
                {CountyId, district, school, QStringLiteral("Two more aides for unit %1").arg(i)});
            for (int type : {1, 2}) {
                db.execute(QStringLiteral("INSERT INTO InfantFundingTransfer (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                          "SCHOOL_DISTRICT_ID, SCHOOL_ID, SelpaAU, SelpaAuName, SelpaDist, "
                                          "SelpaDistrictName, TrType, TrSDC1) "
                                          "VALUES (2017, 2, ?, ?, ?, 61040, 'Marrowmere Regional SELPA', 61010, "
                                          "'Alder Creek', ?, ?)"),
                    {CountyId, district, school, type, 1.5 + i});
            }
            db.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                      "SCHOOL_ID, PERIOD_ID, FISCAL_YEAR, CERTIFICATE_NUMBER) "
                                      "VALUES (102, ?, ?, ?, 2, 2017, ?)"),
                {CountyId, district, school, 7000 + i});
        }
        guard.commit();
    }
    ~SelpaRegion() { screens::installScreenCatalogue(); }

    // What program 102 prints for one SELPA unit: its three reports in
    // batch, with the arguments the run passes, the counting of the pages
    // left out of the timing. Returns the pages printed.
    int printLea(benchmark::State& state, int i)
    {
        const int district = FirstDistrict + Leas + i;
        int pages = 0;
        for (const printing::modMain::InfantFundingReport& report : printing::modMain::infantFundingRunReports()) {
            core::gBatchPrint = true;
            report.print(QLatin1String(report.key), district, CountyId, 2017, 2, QStringLiteral("Fiscal Year: 2017-18"),
                QStringLiteral("P-2"), QStringLiteral("Marrowmere"), QStringLiteral("Bench SELPA %1").arg(i),
                FirstSelpaSchool + i, 102, true, false, 1);
            core::gBatchPrint = false;
            state.PauseTiming();
            if (QFile::exists(m_county.pdf())) {
                pages += m_county.printedPages();
                QFile::remove(m_county.pdf());
            }
            state.ResumeTiming();
        }
        return pages;
    }

private:
    County m_county;
};

void InfantFundingRunOf500SelpaLeas(benchmark::State& state)
{
    SelpaRegion region;
    qint64 pages = 0;
    for (auto _ : state) {
        for (int i = 0; i < Leas; ++i) {
            pages += region.printLea(state, i);
            state.PauseTiming();
            core::gReportLog.clear();
            state.ResumeTiming();
        }
    }
    state.counters["pages"] = double(pages) / double(state.iterations());
    state.counters["pages/s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
}

constexpr int TaxRows = 100;

// The county office's 100 county tax rows of P-2, with their status row.
class TaxOffice {
public:
    TaxOffice()
    {
        core::clsGlobalParam& g = core::gGlobalParam;
        g.formname = QStringLiteral("TAX");
        g.FormNo = 29;
        g.FormDisplayName = QStringLiteral("Taxes");
        g.FormDisplayTitle = QStringLiteral("Report of Property Taxes");
        platform::db::Connection& db = core::gAdoUtils->Conn();
        platform::db::TransactionGuard guard(db);
        for (int i = 0; i < TaxRows; ++i)
            db.execute(QStringLiteral("INSERT INTO Tax (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                      "SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TaxType, ResCountyName, "
                                      "ResSchoolDistName, Secured, Unsecured, Total, SERAF, Explanation) "
                                      "VALUES (2017, 2, ?, 10512, 0, ?, 10512, 0, ?, 'County Office', ?, ?, ?, -5, "
                                      "'A refund')"),
                {CountyId, 100 + i, QStringLiteral("Bench County %1").arg(i), 1000.5 + i, 20, 1020.5 + i});
        db.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                  "PERIOD_ID, FISCAL_YEAR, NUM_RECORD, CERTIFICATE_NUMBER) "
                                  "VALUES (29, ?, 10512, 0, 2, 2017, ?, 4242)"),
            {CountyId, TaxRows});
        guard.commit();
    }

    County& county() { return m_county; }

    // The run asks which tax type to print: County.
    static void answerCounty()
    {
        auto* timer = new QTimer;
        timer->setInterval(1);
        QObject::connect(timer, &QTimer::timeout, [timer] {
            auto* dialog = dynamic_cast<printing::frmTaxSummary*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer->stop();
            timer->deleteLater();
            dialog->optCOE->click();
            dialog->cmdView->click();
        });
        timer->start();
    }

private:
    County m_county;
};

void TaxReportOf100Rows(benchmark::State& state)
{
    TaxOffice office;
    qint64 pages = 0;
    for (auto _ : state) {
        TaxOffice::answerCounty();
        office.county().printLea(10512);
        state.PauseTiming();
        pages += office.county().printedPages();
        core::gReportLog.clear();
        state.ResumeTiming();
    }
    if (pages != qint64(TaxRows) * state.iterations())
        state.SkipWithError("not one page per tax row");
    state.counters["pages/s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(ReportRunOf500Leas)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(DistrictAttendanceSummaryOf500Leas)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(InfantFundingRunOf500SelpaLeas)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(TaxReportOf100Rows)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
