#include "app/frmMain.h"
#include "app/reports/rptStatus.h"
#include "app/reports/rptStatusRevLt.h"
#include "app/reports/rptStatusSelpa.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/Twips.h"
#include "printing/CertificationTexts.h"
#include "printing/PrintRun.h"
#include "printing/ReportRuns.h"

#include <QCoreApplication>

namespace printing {

namespace {

using platform::Value;
using platform::db::Recordset;
using platform::report::Report;

const QString WaitText = QStringLiteral("Generating Report. Please Wait...");
constexpr int WindowWidthPixels = 740;
constexpr int WindowHeightPixels = 520;

// Which status rows of the period count on an LEA's line: the LEA's own
// (its county, district and school), or every row of its district, so that
// the counts of a district's units show on each of the district's lines.
enum class StatusOf { Lea, District };

// The record counts of programs per LEA line: the open LEAs of the working
// year in the directory view `kiv` (those whose basic aid supplement their
// district fills left out), each joined to the rows of the status view
// `Status` of the working year and the period that `of` names, one column
// per form number named by its digits (Null without rows). A line is one
// district and school name (and `lineColumns`); lines come in district and
// school name order. Parameters: period, period, year, then `where`'s.
QString countQuery(const std::vector<int>& forms, StatusOf of, const QStringList& lineColumns, const QString& where)
{
    QString line = QStringLiteral("a.SCHOOL_DISTRICT_NAME, a.SCHOOL_NAME");
    for (const QString& column : lineColumns)
        line += QStringLiteral(", a.") + column;
    QString counts;
    for (int form : forms)
        counts += QStringLiteral(", SUM(CASE WHEN b.FORM_NO = %1 THEN b.NUM_RECORD END) AS \"%1\"").arg(form);
    const QString lea = of == StatusOf::Lea
        ? QStringLiteral("b.COUNTY_ID = a.COUNTY_ID AND b.SCHOOL_ID = a.SCHOOL_ID AND ")
        : QString();
    return QStringLiteral("SELECT ? AS period_id, ") + line + counts
        + QStringLiteral(" FROM kiv AS a LEFT JOIN Status AS b ON ") + lea
        + QStringLiteral("b.SCHOOL_DISTRICT_ID = a.SCHOOL_DISTRICT_ID "
                         "AND b.FISCAL_YEAR = a.FISCAL_YEAR AND b.PERIOD_ID = ? "
                         "WHERE a.STAT_TYPE = 'OPEN' AND a.FISCAL_YEAR = ? AND a.CS_BA_CHARTER_FILL_BY_DIST = 0 ")
        + where + QStringLiteral(" GROUP BY ") + line + QStringLiteral(" ORDER BY a.SCHOOL_DISTRICT_NAME, a.SCHOOL_NAME");
}

void setLabel(Report& report, const char* section, const char* control, const QString& caption)
{
    report.section(QLatin1String(section)).control(QLatin1String(control)).setCaption(caption);
}

// Binds a detail box to a form number's column, or hides it.
void bindBox(Report& report, const char* box, int form, bool shown)
{
    platform::report::ReportControl& control = report.section(QStringLiteral("Section1")).control(QLatin1String(box));
    if (shown)
        control.setDataField(QString::number(form));
    else
        control.setVisible(false);
}

void sizeWindow(Report& report)
{
    report.setWidth(platform::ui::pixelsToTwips(WindowWidthPixels));
    report.setHeight(platform::ui::pixelsToTwips(WindowHeightPixels));
}

void setFooter(Report& report, qint32 reportYear, bool withCorrections)
{
    setLabel(report, "Section3", "lblVersion", certification::versionLine(reportYear));
    setLabel(report, "Section3", "Label19",
        withCorrections ? certification::productLine() : QString::fromUtf8(core::kProductTitle));
}

void setHeader(Report& report, const QString& name, const core::clsGlobalParam& gp)
{
    setLabel(report, "Section2", "lblCountyName", name);
    setLabel(report, "Section2", "lblFiscalYear", gp.FiscalYearText);
    setLabel(report, "Section2", "lblperiod", gp.PeriodText);
}

// A numbered column of the LEA status report bound when it is printed: its
// box, its form number and when it prints.
enum class When { Period1, Period2, Period3, Charters, CountyCharters, Period1Charters, Period3Charters };
struct BoundColumn {
    const char* box;
    int form;
    When when;
};
constexpr BoundColumn BoundColumns[] = {
    {"txtCSP", 24, When::Period2},
    {"txtADATransfer", 110, When::Period1},
    {"txtMigrant", 500, When::Period3},
    {"txtSDAuditAdj", 92, When::Period3},
    {"txtAttCs", 507, When::Charters},
    {"txtAttCsACD", 41, When::Charters},
    {"txtAttCsFundADA", 512, When::CountyCharters},
    {"txtAttCoeCs", 511, When::CountyCharters},
    {"txtCsBA", 50, When::Charters},
    {"txtCsAuditAdj", 513, When::Period3Charters},
    {"txtCsPhysLoc", 514, When::Period1Charters},
};
// Every form number the report shows: the layout's own columns and the bound ones.
const std::vector<int> StatusForms{21, 25, 22, 519, 115, 510, 51, 24, 110, 500, 92, 507, 41, 512, 511, 50, 513, 514};

bool prints(When when, qint32 period, bool charters, bool countyUser)
{
    switch (when) {
    case When::Period1: return period == 1;
    case When::Period2: return period == 2;
    case When::Period3: return period == 3;
    case When::Charters: return charters;
    case When::CountyCharters: return charters && countyUser;
    case When::Period1Charters: return charters && period == 1;
    case When::Period3Charters: return charters && period == 3;
    }
    return false;
}

// Charter schools are in scope when the status rows of the scope carry more
// than one school id (a district's rows carry 0).
bool chartersPresent(const core::clsGlobalParam& g)
{
    QString sql = QStringLiteral(
        "SELECT DISTINCT school_id FROM Status WHERE fiscal_year = ? AND period_id = ? AND county_id = ?");
    std::vector<Value> params{Value(g.ReportYear), Value(g.ReportPeriod), Value(g.CountyID)};
    if (g.LogonUserGroup != 2) {
        sql += QStringLiteral(" AND school_district_id = ?");
        params.emplace_back(g.DistrictID);
    }
    return core::gAdoUtils->getNewRecordSet(sql, params)->recordCount() > 1;
}

void noQueryFor(qint32 userGroup)
{
    throw platform::errors::AppError(
        3709, QStringLiteral("The status report has no query for logon user group %1").arg(userGroup));
}

void runAttendanceStatus(PrintRun& run)
{
    if (!run.printerInstalled())
        return;
    const core::clsGlobalParam& g = core::gGlobalParam;
    const core::clsGlobalParam& gp = run.window().GParam;
    if (g.LogonUserGroup != 2 && g.LogonUserGroup != 3)
        noQueryFor(g.LogonUserGroup);
    QString where = QStringLiteral("AND a.SCHOOL_ID >= 0 AND a.COUNTY_ID = ?");
    std::vector<Value> params{Value(g.ReportPeriod), Value(g.ReportPeriod), Value(g.ReportYear), Value(g.CountyID)};
    if (g.LogonUserGroup == 3) {
        where += QStringLiteral(" AND a.SCHOOL_DISTRICT_ID = ?");
        params.emplace_back(g.DistrictID);
    }
    run.begin(WaitText);
    auto rows = core::gAdoUtils->getNewRecordSet(countQuery(StatusForms, StatusOf::Lea, {}, where), params);
    std::unique_ptr<Report> report = app::createRptStatus();
    report->setDataSource(*rows);
    run.endWait();
    QCoreApplication::processEvents();

    const bool charters = chartersPresent(g);
    for (const BoundColumn& column : BoundColumns)
        bindBox(*report, column.box, column.form, prints(column.when, g.ReportPeriod, charters, g.LogonUserGroup == 2));
    sizeWindow(*report);
    setHeader(*report, gp.CountyName, gp);
    setFooter(*report, gp.ReportYear, true);
    run.preview(*report);
}

// The revenue limit variant: county-office users only, the districts alone
// (no charter schools), form 92's count; no charter check, no column settings.
void runRevenueStatus(PrintRun& run)
{
    if (!run.printerInstalled())
        return;
    const core::clsGlobalParam& g = core::gGlobalParam;
    const core::clsGlobalParam& gp = run.window().GParam;
    if (g.LogonUserGroup != 2)
        noQueryFor(g.LogonUserGroup);
    run.begin(WaitText);
    auto rows = core::gAdoUtils->getNewRecordSet(
        countQuery({92}, StatusOf::Lea, {}, QStringLiteral("AND a.SCHOOL_ID = 0 AND a.COUNTY_ID = ?")),
        {Value(g.ReportPeriod), Value(g.ReportPeriod), Value(g.ReportYear), Value(g.CountyID)});
    std::unique_ptr<Report> report = app::createRptStatusRevLt();
    report->setDataSource(*rows);
    run.endWait();
    QCoreApplication::processEvents();
    sizeWindow(*report);
    setHeader(*report, gp.CountyName, gp);
    setFooter(*report, gp.ReportYear, true);
    run.preview(*report);
}

void runSelpaStatus(PrintRun& run)
{
    if (!run.printerInstalled())
        return;
    const core::clsGlobalParam& g = core::gGlobalParam;
    const core::clsGlobalParam& gp = run.window().GParam;
    if (g.LogonUserGroup != 2)
        noQueryFor(g.LogonUserGroup);
    run.begin(WaitText);
    QCoreApplication::processEvents();
    auto rows = core::gAdoUtils->getNewRecordSet(
        countQuery({102, 100, 502}, StatusOf::District,
            {QStringLiteral("SELPA_NAME"), QStringLiteral("SELPA_DISTRICTREGION")},
            QStringLiteral("AND a.SELPA_DISTRICTREGION IS NOT NULL AND (a.AU_COUNTY = ? OR a.COUNTY_ID = ?)")),
        {Value(g.ReportPeriod), Value(g.ReportPeriod), Value(g.ReportYear), Value(g.CountyID), Value(g.CountyID)});
    if (rows->recordCount() < 1) {
        run.endWait();
        platform::ui::prompter().message(QString::fromUtf8(core::kAppTitle), QStringLiteral("No SELPA Found to print. "),
            platform::ui::PromptIcon::Information);
        return;
    }
    std::unique_ptr<Report> report = app::createRptStatusSelpa();
    report->setDataSource(*rows);
    run.endWait();
    const bool annual = g.ReportPeriod == 3;
    bindBox(*report, "txtECP", 100, annual);
    bindBox(*report, "txtMentalHealth", 502, annual);
    QCoreApplication::processEvents();

    auto selpa = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT DISTINCT selpa_name FROM KIV_LEAS WHERE stat_type = 'OPEN' AND selpa_Au_region = ? "
                       "AND fiscal_year = ?"),
        {Value(g.AURegion), Value(gp.ReportYear)});
    sizeWindow(*report);
    setHeader(*report, selpa->eof() ? QString() : selpa->value(QStringLiteral("selpa_name")).toString(), gp);
    setFooter(*report, gp.ReportYear, false);
    run.preview(*report);
}

} // namespace

void mnuAttendanceStatus_Click(app::frmMain& window)
{
    PrintRun run(window);
    platform::errors::guardSlot(
        QStringLiteral("frmMain"), QStringLiteral("mnuAttendanceStatus_Click"), [&run] { runAttendanceStatus(run); });
}

void mnuRevenueStatus_Click(app::frmMain& window)
{
    PrintRun run(window);
    platform::errors::guardSlot(
        QStringLiteral("frmMain"), QStringLiteral("mnuRevenueStatus_Click"), [&run] { runRevenueStatus(run); });
}

void mnuSelpaStatus_Click(app::frmMain& window)
{
    PrintRun run(window);
    platform::errors::guardSlot(
        QStringLiteral("frmMain"), QStringLiteral("mnuSelpaStatus_Click"), [&run] { runSelpaStatus(run); });
}

} // namespace printing
