/*
 * Prints the summary report of a form and fills summary page headers. A table of branches, keyed
 * by form name, pairs the function that prints a summary with the one that sets its captions. A
 * print function builds a query with bound values from the global context and hands it to
 * SummaryCall::passes, which for each layout reads the rows, creates the report, has it filled and
 * prints it. Filling goes back through the same table by form name, so both halves of a branch
 * must fit the same layouts. Outcomes are appended to the shared report log, and the global
 * context must be set beforehand.
 */
#include "printing/summary/SummaryReports.h"

#include "app/frmMain.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"
#include "platform/report/Report.h"
#include "printing/CertificationTexts.h"
#include "printing/PrintChoiceDialogs.h"
#include "printing/PrintRun.h"
#include "printing/summary/SummaryLayouts.h"

#include <QApplication>

#include <functional>
#include <vector>

namespace printing {

namespace {

using platform::Value;
using platform::db::Recordset;
using platform::report::Report;
using summary::SummaryHeader;

const QString CrLf = QStringLiteral("\r\n");
const QString WaitText = QStringLiteral("Generating the Report and Printing...");

// ADO's answer to a command run without a command text.
constexpr int NoCommandText = -2147217908;

// The width is a minimum: 7 gives "07", 19 stays "19" and 123 is not cut.
QString twoDigits(qint32 number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

// The rows one pass reads: a query over a saved query or table with its
// filters as bound values.
struct Query {
    // The placeholders are positional, so whoever appends a "?" here must push its value to params
    // at the same point in the order.
    QString sql;
    std::vector<Value> params;
};

// One call of the summary procedure: the values prepared once and the steps
// every pass repeats.
class SummaryCall {
public:
    // Takes the fiscal year's text from the global context but the period and the report year from
    // the main window's own GParam. The run is kept by reference and must outlive the call object.
    SummaryCall(PrintRun& run, const QString& formName, const QString& formTitle, const QString& displayName)
        : m_run(run)
        , formName(formName)
        , formTitle(formTitle)
        , displayName(displayName)
        , fiscalYearCaption(certification::fiscalYearLabel(core::gGlobalParam.FiscalYearText))
        , periodCaption(run.window().GParam.PeriodText)
        , versionYear(run.window().GParam.ReportYear)
    {
    }

    // Gives the branches the window's own GParam, a second context beside core::gGlobalParam;
    // several headers mix values of the two.
    app::frmMain& window() const { return m_run.window(); }

    // Appends the branch's line: a tab, the display name, its tabs and the result.
    void log(int tabs, const QString& result) const
    {
        // With the display name "X" and two tabs the entry is tab, "X", two tabs, the result and
        // two line ends, so a blank line follows each entry.
        core::gReportLog += QLatin1Char('\t') + displayName + QString(tabs, QLatin1Char('\t')) + result + CrLf + CrLf;
    }

    // The pass's rows; null (the wait window hidden and the no-data line
    // logged) when there are none.
    std::unique_ptr<Recordset> open(const Query& query, int noDataTabs) const
    {
        // A recordset already at its end right after opening holds no rows, which is the whole
        // test for "no data".
        auto rows = core::gAdoUtils->getNewRecordSet(query.sql, query.params);
        if (!rows->eof())
            return rows;
        // The entry point ends the wait once more after the branch returns, so endWait runs twice
        // on this path.
        m_run.endWait();
        log(noDataTabs, QStringLiteral(" - No Records to Print"));
        return nullptr;
    }

    // Binds the rows in landscape.
    static void bind(Report& report, Recordset& rows)
    {
        report.setDataSource(rows);
        report.setOrientation(2);
    }

    // The page header of a pass: the run's captions and the logged-on
    // group, with the county's and the district's codes and names as given.
    SummaryHeader header(
        qint32 countyId, const QString& countyName, qint32 districtId, const QString& districtName) const
    {
        // The school is left at 0 and empty here; the branches that serve charter school users set
        // both fields on the returned header before filling.
        return {.logonUserGroup = core::gGlobalParam.LogonUserGroup, .formTitle = formTitle,
            .fiscalYearCaption = fiscalYearCaption, .periodCaption = periodCaption, .versionYear = versionYear,
            .countyId = countyId, .countyName = countyName, .districtId = districtId, .districtName = districtName,
            .schoolId = 0, .schoolName = {}};
    }

    // The working county and district of the global context.
    SummaryHeader workingHeader() const
    {
        // Takes county and district both from the global context. Branches that need a value from
        // the row or from the window's GParam call header() directly instead.
        const core::clsGlobalParam& g = core::gGlobalParam;
        return header(g.CountyID, g.CountyName, g.DistrictID, g.DistrictName);
    }

    // Fills a pass's page header as the summary's key does.
    void fill(Report& report, const SummaryHeader& header) const
    {
        // Finds the caption function again by the form name rather than taking it from the running
        // branch, so printing and a direct call of fillSummaryHeader set the same captions.
        summary::fillSummaryHeader(report, formName, header);
    }

    // The product label and the print; false when the print failed.
    bool print(Report& report) const
    {
        // Set here and not in the header functions, so the label is in place for each printed pass
        // whichever branch filled the report.
        report.setControlCaption(QStringLiteral("Sec45"), QStringLiteral("label13"), certification::productLine());
        return m_run.print(report);
    }

    // Runs the passes of a branch: each reads the rows anew, makes the pass's
    // layout, lets the branch fill it and prints it. The printed line, or the
    // failure, follows the last pass; none when printedTabs is below 0.
    // False when a pass found no rows and ended the summary. Without a
    // printed line a failed print is still logged, with the no-data tabs.
    bool passes(const Query& query, const QStringList& layouts, int noDataTabs, int printedTabs,
        const std::function<void(Report&, Recordset&)>& fill) const
    {
        bool printed = true;
        // A pass without rows returns at once: the remaining layouts are skipped and no printed
        // line is logged, even if earlier passes did print.
        for (const QString& layout : layouts) {
            auto rows = open(query, noDataTabs);
            if (!rows)
                return false;
            // The report is declared after the rows it is bound to, so it is destroyed before
            // them. Keep that order.
            auto report = summary::createSummaryReport(layout);
            bind(*report, *rows);
            // The fill must come before the print, as it sets captions and hides sections of this
            // pass's report; it may also read captions from the bound rows.
            fill(*report, *rows);
            // The print stands on the left of && so that it runs even after an earlier failure. If
            // the second of three passes fails, the third is still printed, while the flag stays
            // false and one "Print Failed" line is logged for all three.
            printed = print(*report) && printed;
        }
        // Zero is a valid tab count, so a negative number marks the branches that log nothing on
        // success.
        if (printedTabs >= 0)
            log(printedTabs, printed ? QStringLiteral(" - Report Printed") : QStringLiteral(" - Print Failed"));
        else if (!printed)
            log(noDataTabs, QStringLiteral(" - Print Failed"));
        // A failed print still counts as true here, so a caller that chains a second set of passes
        // goes on after it and stops only when there were no rows.
        return true;
    }

    PrintRun& run() const { return m_run; }

    // Held by reference, not owned.
    PrintRun& m_run;
    // Kept as passed in, untrimmed. It selects the header function, and the district attendance
    // branch also builds its source name from it.
    const QString formName;
    const QString formTitle;
    const QString displayName;
    const QString fiscalYearCaption;
    const QString periodCaption;
    const qint32 versionYear;
};

// Ends a branch whose user group has no query. Being noreturn, it can close a switch or an if
// without a return after it; the exception leaves the print function for the trap in the entry
// point.
[[noreturn]] void noCommandText()
{
    throw platform::errors::AppError(NoCommandText, QStringLiteral("Command text was not set for the command object."));
}

// --- page headers ------------------------------------------------------------------------------------------------

QString sevenDigits(qint32 number) { return QStringLiteral("%1").arg(number, 7, 10, QLatin1Char('0')); }

// The captions every summary sets the same way after its own.
void commonCaptions(Report& report, const SummaryHeader& h)
{
    // The county number is padded to two digits, so county 7 prints as "07", whereas the district
    // number is printed without padding.
    report.setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblCountyID"), twoDigits(h.countyId));
    report.setControlCaption(
        QStringLiteral("Section1"), QStringLiteral("lblCountyName"), QStringLiteral("County: ") + h.countyName);
    report.setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblFormName"), h.formTitle);
    report.setControlCaption(QStringLiteral("Section1"), QStringLiteral("LBLFISCALYEAR"), h.fiscalYearCaption);
    report.setControlCaption(QStringLiteral("Section1"), QStringLiteral("LBLPERIOD"), h.periodCaption);
    report.setControlCaption(
        QStringLiteral("Sec45"), QStringLiteral("lblVersion"), certification::versionLine(h.versionYear));
}

// Kept apart from the common captions because some summaries set the district line for certain
// user groups only.
void districtCaptions(Report& report, const SummaryHeader& h)
{
    report.setControlCaption(
        QStringLiteral("Section1"), QStringLiteral("lblDistrictName"), QStringLiteral("District: ") + h.districtName);
    report.setControlCaption(
        QStringLiteral("Section1"), QStringLiteral("lblDistrictID"), QString::number(h.districtId));
}

// A charter school user's codes and one line of the district's and the school's names.
void schoolCaptions(Report& report, const SummaryHeader& h)
{
    report.setControlCaption(
        QStringLiteral("Section1"), QStringLiteral("lblDistrictID"), QString::number(h.districtId));
    // School numbers are padded to seven digits: 123456 prints as "0123456".
    report.setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblSchoolID"), sevenDigits(h.schoolId));
    // District and school share one label, giving "District: A : B" for district A and school B.
    report.setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblDistrictName"),
        QStringLiteral("District: ") + h.districtName + QStringLiteral(" : ") + h.schoolName);
}

// The tax, miscellaneous funds, county office and ROC/P summaries print the
// district line whatever the group.
void fillDistrictHeader(Report& report, const SummaryHeader& h)
{
    districtCaptions(report, h);
    commonCaptions(report, h);
}

// The district attendance summaries print the district line for a district
// user only, who sees no district groups (by residence: no district columns).
void fillDistrictAttendanceHeader(Report& report, const SummaryHeader& h, bool byResidence)
{
    // For other groups the district labels and the sections keep the state the layout gives them.
    if (h.logonUserGroup == 3) {
        districtCaptions(report, h);
        auto& header = report.section(QStringLiteral("Section6"));
        // By residence the group header stays and just two of its controls are hidden; otherwise
        // Section6 and Section7 go as a whole. A layout used here needs the names of its own
        // variant.
        if (byResidence) {
            header.control(QStringLiteral("Text17")).setVisible(false);
            header.control(QStringLiteral("Text18")).setVisible(false);
        } else {
            header.setVisible(false);
            report.section(QStringLiteral("Section7")).setVisible(false);
        }
    }
    commonCaptions(report, h);
}

// Fixes the third argument so that the function has the two-parameter form the branch table
// stores.
void fillByResidenceHeader(Report& report, const SummaryHeader& h) { fillDistrictAttendanceHeader(report, h, true); }

// Shapes one set of layouts by user group: 2 hides the district labels, 3 shows its district and
// drops Section6 and Section7, and 4 also adds the school and hides two detail fields. Any other
// group gets just the common captions.
void fillBlockGrantHeader(Report& report, const SummaryHeader& h)
{
    auto& header = report.section(QStringLiteral("Section1"));
    switch (h.logonUserGroup) {
    case 2:
        header.control(QStringLiteral("lblDistrictName")).setVisible(false);
        header.control(QStringLiteral("lblDistrictID")).setVisible(false);
        break;
    case 3:
        districtCaptions(report, h);
        report.section(QStringLiteral("Section6")).setVisible(false);
        report.section(QStringLiteral("Section7")).setVisible(false);
        break;
    case 4:
        schoolCaptions(report, h);
        report.section(QStringLiteral("Section3")).control(QStringLiteral("Text17")).setVisible(false);
        report.section(QStringLiteral("Section3")).control(QStringLiteral("Text20")).setVisible(false);
        report.section(QStringLiteral("Section6")).setVisible(false);
        report.section(QStringLiteral("Section7")).setVisible(false);
        break;
    default:
        break;
    }
    commonCaptions(report, h);
}

// Each user group that prints this summary has a layout of its own, so the sections hidden for
// group 3 need to exist in that group's layout alone. Group 2 gets the common captions and no
// others.
void fillBasicAidHeader(Report& report, const SummaryHeader& h)
{
    if (h.logonUserGroup == 3) {
        districtCaptions(report, h);
        for (const char* section : {"Section4", "Section5", "Section6"})
            report.section(QLatin1String(section)).setVisible(false);
    } else if (h.logonUserGroup == 4) {
        schoolCaptions(report, h);
    }
    commonCaptions(report, h);
}

// --- taxes -------------------------------------------------------------------------------------------------------

Query taxQuery(const char* table, bool byTaxType)
{
    // The table name is joined into the text, since a placeholder can stand for a value but not
    // for a table; callers pass literals. The filter values are bound.
    const core::clsGlobalParam& g = core::gGlobalParam;
    Query query{QStringLiteral("SELECT * FROM ") + QLatin1String(table)
            + QStringLiteral(" WHERE county_id = ? AND fiscal_year = ? AND period_id = ?"),
        {Value(g.CountyID), Value(g.ReportYear), Value(g.ReportPeriod)}};
    // Adds the fourth placeholder together with its value, keeping text and values in step. The
    // choice is read from the global at this moment, so the dialog must have been answered before.
    if (byTaxType) {
        query.sql += QStringLiteral(" AND TaxType = ?");
        query.params.push_back(Value(qint32(core::gTaxTypeChoice)));
    }
    // Has to be appended last, after the optional condition, or the WHERE clause would continue
    // behind the ORDER BY.
    query.sql += QStringLiteral(" ORDER BY RESSCHOOLDISTNAME ASC");
    return query;
}

void printTax(const SummaryCall& call)
{
    // 999 stands for "no choice made". It is set before the dialog opens because the global keeps
    // its value between calls, and an earlier choice would otherwise pass for an answer.
    core::gTaxTypeChoice = 999;
    // The wait window is ended for the time of the dialog and started again once a choice is made.
    // Pending events are processed in between, so that windows can update before the modal dialog
    // runs.
    call.run().endWait();
    QApplication::processEvents();
    QApplication::processEvents();
    frmTaxSummary(QApplication::activeWindow()).exec();
    // Leaving without a choice prints nothing and logs nothing; the wait has already been ended.
    if (core::gTaxTypeChoice == 999)
        return;
    QApplication::processEvents();
    call.run().wait(WaitText);
    // Type 0 is the county summary; any other choice is titled as a district one.
    const bool countyOffice = core::gTaxTypeChoice == 0;
    const QString title = call.formTitle + (countyOffice ? QStringLiteral(" - County") : QStringLiteral(" - District"));
    call.passes(taxQuery("Tax", true), {"rptTaxSUMMARY_11", "rptTaxSUMMARY_22", "rptTaxSUMMARY_33"}, 7, 4,
        [&](Report& report, Recordset&) {
            // The title with its suffix goes into a copy of the header, as the call's own title is
            // const. With the form title "Tax", choice 0 prints "Tax - County".
            SummaryHeader header = call.workingHeader();
            header.formTitle = title;
            call.fill(report, header);
            // Comes after the fill and affects this pass's report only, so it is repeated for each
            // of the three layouts.
            if (countyOffice) {
                report.section(QStringLiteral("Section4")).setVisible(false);
                report.section(QStringLiteral("Section5")).setVisible(false);
            }
        });
}

void printTaxMisc(const SummaryCall& call)
{
    // Needs no dialog: the query leaves out the tax type, so rows of all types are read.
    call.passes(taxQuery("TaxMisc", false), {"rptTaxMisc_11"}, 7, 2,
        [&](Report& report, Recordset&) { call.fill(report, call.workingHeader()); });
}

// --- county office -------------------------------------------------------------------------------------------------

void printCountyOffice(const SummaryCall& call, const char* view, const QStringList& layouts)
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    // Filters by county, year and period without looking at the user group, and sorts by county
    // and then district of residence.
    const Query query{QStringLiteral("SELECT * FROM ") + QLatin1String(view)
            + QStringLiteral(" WHERE county_id = ? AND fiscal_year = ? AND period_id = ? "
                             "ORDER BY RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID ASC"),
        {Value(g.CountyID), Value(g.ReportYear), Value(g.ReportPeriod)}};
    call.passes(
        query, layouts, 2, 2, [&](Report& report, Recordset&) { call.fill(report, call.workingHeader()); });
}

// --- district attendance -----------------------------------------------------------------------------------------

// The filters of a branch over its scope: the county for a county office
// user, the own district for a district user; with `school` also the own
// school for a charter school user. Other user groups have no command.
Query scopedQuery(const QString& source, bool school = false)
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    Query query{QStringLiteral("SELECT * FROM ") + source + QStringLiteral(" WHERE county_id = ? AND fiscal_year = ? "
                                                                           "AND period_id = ?"),
        {Value(g.CountyID), Value(g.ReportYear), Value(g.ReportPeriod)}};
    // Narrows the base filter by user group. Group 2 adds nothing. Group 3 adds the district.
    // Group 4 adds the school and falls through to the district, so its values are county, year,
    // period, school, district, in the order of the placeholders.
    switch (g.LogonUserGroup) {
    case 2:
        break;
    case 4:
        // Callers whose source has no school filter leave `school` false, and a charter school
        // user then ends here with the exception instead of reading the whole district's rows.
        if (!school)
            noCommandText();
        query.sql += QStringLiteral(" AND school_id = ?");
        query.params.push_back(Value(g.SchoolId));
        [[fallthrough]];
    case 3:
        query.sql += QStringLiteral(" AND school_district_id = ?");
        query.params.push_back(Value(g.DistrictID));
        break;
    default:
        noCommandText();
    }
    return query;
}

void printDistrictAttendance(const SummaryCall& call, const QStringList& layouts, int tabs)
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    // "ATT_SD" reads from "ATT_SD_Summary". The trim matches the one in branchOf, which accepts a
    // name with surrounding blanks; without it the blanks would end up inside the source name.
    const Query query = scopedQuery(call.formName.trimmed() + QStringLiteral("_Summary"));
    call.passes(query, layouts, tabs, tabs, [&](Report& report, Recordset& rows) {
        // The county captions come from the first group's row.
        call.fill(report,
            call.header(rows.value(QStringLiteral("county_id")).toLong(),
                rows.value(QStringLiteral("county_name")).toString(), g.DistrictID, g.DistrictName));
    });
}

// --- charter block grant -----------------------------------------------------------------------------------------

void printBlockGrant(const SummaryCall& call)
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    const core::clsGlobalParam& own = call.window().GParam;
    // Shared by both sets of passes. The county comes from the row, the district number from the
    // window's GParam, and the school from the global context.
    const auto fill = [&](Report& report, Recordset& rows) {
        // A charter school user's district name comes from the row.
        SummaryHeader header = call.header(rows.value(QStringLiteral("county_id")).toLong(),
            rows.value(QStringLiteral("county_name")).toString(), own.DistrictID,
            g.LogonUserGroup == 4 ? rows.value(QStringLiteral("school_district_name")).toString() : own.DistrictName);
        header.schoolId = g.SchoolId;
        header.schoolName = g.SchoolName;
        call.fill(report, header);
    };
    QStringList first;
    QStringList second;
    // Layouts 1 to 5 go to the first list and 6 to 9 to the second, because the two groups read
    // different sources. The order in the lists is the order of printing.
    for (int pass = 1; pass <= 9; ++pass)
        (pass <= 5 ? first : second).append(QStringLiteral("rptATT_CS_BG_USUMMARY_%1").arg(pass));
    // The second set runs only if the first found rows, so an empty first source gives one no-data
    // line and not two. With -1 a successful print is not logged.
    if (call.passes(scopedQuery(QStringLiteral("ATT_CS_BG_U_SUMM_1"), true), first, 3, -1, fill))
        call.passes(scopedQuery(QStringLiteral("ATT_CS_BG_U_SUMM_2"), true), second, 3, -1, fill);
}

// --- charter basic aid supplement ----------------------------------------------------------------------------------

const QString BasicAidColumns = QStringLiteral(
    "r.RES_SCHOOL_DISTRICT_ID, r.RES_SCHOOL_DISTRICT_NAME, r.ADA_TOT, r.classada, r.SpEdRegADA, r.ClassADASpEd, "
    "r.ExtyrADA, r.ClassADAExtYr");

// The county office's and the district's levels read as one list: county,
// district, county of residence and district of residence rows joined on
// their keys. The county office leaves out the districts whose charter
// schools' supplement data their district enters.
Query basicAidQuery()
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    // A template for the join on year, period and county: %1 is the parent's alias and %2 the
    // child's. The leading column has no alias, since joined() puts the child's in front. For "c"
    // and "d" the result starts "d.FISCAL_YEAR = c.FISCAL_YEAR AND d.PERIOD_ID = c.PERIOD_ID".
    const QString key = QStringLiteral("FISCAL_YEAR = %1.FISCAL_YEAR AND %2.PERIOD_ID = %1.PERIOD_ID "
                                       "AND %2.COUNTY_ID = %1.COUNTY_ID");
    const auto joined = [&](const char* parent, const char* child) {
        return QLatin1String(child) + QLatin1Char('.') + key.arg(QLatin1String(parent), QLatin1String(child));
    };
    // County, year, period: each group of conditions below names its columns in this order, so the
    // triple can be reused as a block.
    std::vector<Value> scope{Value(g.CountyID), Value(g.ReportYear), Value(g.ReportPeriod)};
    QString sql = QStringLiteral("SELECT c.FISCAL_YEAR, c.PERIOD_ID, c.COUNTY_ID, c.COUNTY_NAME, d.SCHOOL_DISTRICT_ID, "
                                 "d.SCHOOL_DISTRICT_NAME, rc.RES_COUNTY_ID, rc.RES_COUNTY_NAME, ")
        + BasicAidColumns + QStringLiteral(" FROM CS_County c JOIN Cs_District d ON ") + joined("c", "d")
        + QStringLiteral(" JOIN cs_ResCounty rc ON ") + joined("d", "rc")
        + QStringLiteral(" AND rc.SCHOOL_DISTRICT_ID = d.SCHOOL_DISTRICT_ID");
    Query query;
    // The county office binds the triple twice, for c and for d, six values in all. The rows of rc
    // and r are narrowed through their joins and need no values.
    if (g.LogonUserGroup == 2) {
        sql += QStringLiteral(" JOIN csresDist1 r ON ") + joined("rc", "r")
            + QStringLiteral(" AND r.SCHOOL_DISTRICT_ID = rc.SCHOOL_DISTRICT_ID AND r.RES_COUNTY_ID = rc.RES_COUNTY_ID"
                             " WHERE c.county_id = ? AND c.fiscal_year = ? AND c.period_id = ?"
                             " AND d.county_id = ? AND d.fiscal_year = ? AND d.period_id = ?"
                             " AND d.school_district_id NOT IN (SELECT DISTINCT school_district_id FROM kiv_leas"
                             " WHERE cs_ba_charter_fill_by_dist <> 0)");
        query.params = scope;
        query.params.insert(query.params.end(), scope.begin(), scope.end());
    } else {
        // The district's rows of residence belong to their county of residence alone.
        sql += QStringLiteral(" JOIN csresDist r ON r.RES_COUNTY_ID = rc.RES_COUNTY_ID"
                              " AND r.county_id = ? AND r.fiscal_year = ? AND r.period_id = ? AND r.school_district_id = ?"
                              " WHERE c.county_id = ? AND c.fiscal_year = ? AND c.period_id = ?"
                              " AND d.county_id = ? AND d.fiscal_year = ? AND d.period_id = ? AND d.school_district_id = ?"
                              " AND rc.county_id = ? AND rc.fiscal_year = ? AND rc.period_id = ?"
                              " AND rc.school_district_id = ?");
        // The join condition on r stands before the WHERE clause in the text, so its values come
        // first. The blocks are r with district, c without, d with and rc with: 4 + 3 + 4 + 4 = 15
        // values for 15 placeholders. Moving a condition means moving its block.
        std::vector<Value> district = scope;
        district.push_back(Value(g.DistrictID));
        for (const auto* part : {&district, &scope, &district, &district})
            query.params.insert(query.params.end(), part->begin(), part->end());
    }
    query.sql = sql;
    return query;
}

void printBasicAid(const SummaryCall& call)
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    const core::clsGlobalParam& own = call.window().GParam;
    Query query;
    QString layout;
    // Query and layout are chosen together, because the sources return different columns. Groups 2
    // and 3 call the same function, which looks at the user group itself, but print different
    // layouts.
    switch (g.LogonUserGroup) {
    case 4:
        // The school's rows of every fiscal year and period: the layout
        // groups them by year, period and county of residence.
        query = {QStringLiteral("SELECT * FROM csResDistCharter WHERE school_district_id = ? AND SCHOOL_ID = ? "
                                "ORDER BY FISCAL_YEAR, PERIOD_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID"),
            {Value(g.DistrictID), Value(g.SchoolId)}};
        layout = QStringLiteral("rptCS_BACHARTERSUMMARY_11");
        break;
    case 3:
        query = basicAidQuery();
        layout = QStringLiteral("rptCS_BASUMMARY_11");
        break;
    case 2:
        query = basicAidQuery();
        layout = QStringLiteral("rptCSBACOUNTYSUMMARY_11");
        break;
    default:
        noCommandText();
    }
    call.passes(query, {layout}, 4, 4, [&](Report& report, Recordset& rows) {
        // A charter school user's district name is the global context's.
        SummaryHeader header = call.header(rows.value(QStringLiteral("county_id")).toLong(), g.CountyName,
            own.DistrictID, g.LogonUserGroup == 4 ? g.DistrictName : own.DistrictName);
        // Set for every group, though the header function prints the school for group 4 alone.
        header.schoolId = g.SchoolId;
        header.schoolName = g.SchoolName;
        call.fill(report, header);
    });
}

// --- ROC/P ---------------------------------------------------------------------------------------------------------

void printRocp(const SummaryCall& call)
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    Query query{QStringLiteral("SELECT * FROM RocpSchool WHERE county_id = ? AND FISCAL_YEAR = ? AND period_id = ?"),
        {Value(g.CountyID), Value(g.ReportYear), Value(g.ReportPeriod)}};
    // The pair of logged-on group and user group decides the scope: (3, 3) and (2, 2) read one
    // district, (2, 3) reads the whole county, and any other pair, such as (3, 2), has no query
    // and throws.
    const bool ownDistrict = (g.LogonUserGroup == 3 && g.UserGroup == 3) || (g.LogonUserGroup == 2 && g.UserGroup == 2);
    if (ownDistrict) {
        query.sql += QStringLiteral(" AND SCHOOL_DISTRICT_ID = ?");
        query.params.push_back(Value(g.DistrictID));
    } else if (!(g.LogonUserGroup == 2 && g.UserGroup == 3)) {
        noCommandText();
    }
    // Appended once the scope is settled, so that it follows the optional district condition.
    query.sql += QStringLiteral(" ORDER BY ROP ASC");
    const core::clsGlobalParam& own = call.window().GParam;
    call.passes(query, {"rptRocpSchoolSummary"}, 1, 1, [&](Report& report, Recordset&) {
        call.fill(report, call.header(g.CountyID, g.CountyName, own.DistrictID, own.DistrictName));
        const QString separator = QStringLiteral(" \\ ");
        report.setCaption(call.displayName + separator + call.fiscalYearCaption + separator + call.periodCaption
            + separator + QStringLiteral("County: ") + own.CountyName + separator + QStringLiteral("District: ")
            + own.DistrictName);
    });
}

// --- dispatch ------------------------------------------------------------------------------------------------------

struct Branch {
    // Compared as a whole after trimming, so "ATT_SD" does not catch "ATT_SD_BS".
    const char* key;
    bool anyCase; // compared upper-cased; otherwise in the case shown
    // Runs the entire branch, including its queries, passes and log lines.
    std::function<void(const SummaryCall&)> print;
    // Sets captions and visibility from a finished header and reads no rows, so it can also be
    // used without a print.
    std::function<void(Report&, const SummaryHeader&)> fillHeader;
};

// Built on the first call and kept for the life of the program. branchOf returns pointers into it,
// which stay valid because the vector is const. A new summary needs a row here with both
// functions.
const std::vector<Branch>& branches()
{
    static const std::vector<Branch> table{
        {"TAX", true, printTax, fillDistrictHeader},
        {"TAXMISC", true, printTaxMisc, fillDistrictHeader},
        {"ATTCOECCSE", true,
            [](const SummaryCall& call) { printCountyOffice(call, "AttCoeCcSeSummary", {"rptATTCOECCSESUMMARY_11"}); },
            fillDistrictHeader},
        {"ATTCOECHCCSE", true,
            [](const SummaryCall& call) {
                printCountyOffice(
                    call, "AttCoeCHCcSeSummary", {"rptATTCOECHCCSESUMMARY_11", "rptATTCOECHCCSESUMMARY_22"});
            },
            fillDistrictHeader},
        {"ATT_SD", false,
            [](const SummaryCall& call) {
                printDistrictAttendance(call, {"rptATT_SDSUMMARY_11", "rptATT_SDSUMMARY_22", "rptATT_SDSUMMARY_33"}, 4);
            },
            [](Report& report, const SummaryHeader& h) { fillDistrictAttendanceHeader(report, h, false); }},
        {"ATT_SD_BS", false,
            [](const SummaryCall& call) {
                printDistrictAttendance(call, {"rptATT_SD_BSSUMMARY_11", "rptATT_SD_BSSUMMARY_22"}, 3);
            },
            fillByResidenceHeader},
        {"ATT_SD_BAOE", false,
            [](const SummaryCall& call) {
                printDistrictAttendance(call, {"rptATT_SD_BAOE_SUMMARY_11", "rptATT_SD_BAOE_SUMMARY_22"}, 3);
            },
            fillByResidenceHeader},
        {"ATT_SD_SUPP", false,
            [](const SummaryCall& call) {
                printDistrictAttendance(call, {"rptATT_SD_SUPPSUMMARY_11", "rptATT_SD_SUPPSUMMARY_22"}, 4);
            },
            fillByResidenceHeader},
        {"ATT_CS_BG_U", false, printBlockGrant, fillBlockGrantHeader},
        {"CS_BA", false, printBasicAid, fillBasicAidHeader},
        {"ROCPSCHOOL", true, printRocp, fillDistrictHeader},
    };
    return table;
}

const Branch* branchOf(const QString& formName)
{
    // " tax " finds TAX, as that key ignores case, but "att_sd" does not find ATT_SD, which has to
    // match exactly.
    const QString key = formName.trimmed();
    for (const Branch& branch : branches()) {
        const QLatin1String name(branch.key);
        if (branch.anyCase ? key.compare(name, Qt::CaseInsensitive) == 0 : key == name)
            return &branch;
    }
    return nullptr;
}

} // namespace

void mnuFile_Summary_Print_Click(
    PrintRun& run, const QString& vFormName, const QString& vFormTitle, const QString& vDisplayName)
{
    platform::errors::trap(QStringLiteral("frmMain"), QStringLiteral("mnuFile_Summary_Print_Click"), [&] {
        // Started before the captions are prepared, so the wait covers the whole call. An unknown
        // form name prints and logs nothing.
        run.wait(WaitText);
        const SummaryCall call(run, vFormName, vFormTitle, vDisplayName);
        if (const Branch* branch = branchOf(vFormName))
            branch->print(call);
    });
    // Stands outside the trapped block, so the early returns inside a branch, such as a tax dialog
    // left without a choice, still reach it.
    run.endWait();
}

namespace summary {

// Fills a report's header without printing, for a header the caller has put together;
// SummaryCall::fill passes through here too. With an unknown form name the report is left as it
// is.
void fillSummaryHeader(Report& report, const QString& formName, const SummaryHeader& header)
{
    if (const Branch* branch = branchOf(formName))
        branch->fillHeader(report, header);
}

} // namespace summary

} // namespace printing
