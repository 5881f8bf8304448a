// Speed of the main window's report run for ticked LEAs on one program: the
// district attendance report of 500 districts, each with its directory row,
// one attendance row and its status row, printed one after the other without
// a dialog as the run prints them (the working context put on the LEA, then
// the form printing in batch), to PDF. Printed as seconds for the 500 LEAs
// and pages per second. The run is timed whole, as the program does it (no
// pause of the program is turned off here): a 500-LEA batch to PDF should
// take under 5 seconds.
#include "bench/support/BenchInstallation.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"
#include "platform/report/PrinterService.h"
#include "platform/settings/InstallationFolder.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Prompter.h"
#include "printing/PrintForm.h"
#include "screens/ScreenCatalogue.h"

#include <benchmark/benchmark.h>

#include <QFile>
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

} // namespace

BENCHMARK(ReportRunOf500Leas)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
