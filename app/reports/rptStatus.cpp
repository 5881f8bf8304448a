/*
 * Builds a status report that prints one narrow count column per numbered program. The table
 * Columns drives the column headings, count boxes, vertical rules and legend, so these stay in
 * step when an entry changes. buildLayout fills a StatusReportParts with the fixed pieces, appends
 * those made from the table and hands the whole to statusReportLayout. rptStatusLayout keeps the
 * finished layout, and createRptStatus makes each new report from it.
 */
#include "app/reports/rptStatus.h"

#include "app/reports/StatusReportLayout.h"

namespace app {

using namespace platform::report;
using namespace app::statusreports;

namespace {

// One numbered column: its status box (none for column 8), its left edge,
// the form-number column it shows (empty: bound when printed) and its
// legend line.
struct StatusColumn {
    // Null means no box at all, and binding is then not read; an empty binding still gives a box.
    const char* box;
    int left;
    const char* binding;
    const char* legend;
};

// The position in the table gives the number in the heading: entry i is column i + 1. The legend
// texts carry their own numbers, so inserting or moving an entry means renumbering them by hand.
constexpr StatusColumn Columns[] = {
    {"txtAttSD", 3162, "21", "1 : Attendance School District"},
    {"txtAttSDSupp", 3687, "25", "2 : Attendance Supplement School District"},
    {"txtAttBAC", 4212, "22", "3 : Attendance Basic Aid Choice/Court-Ordered Voluntary Pupil Transfer"},
    {"txtAttBAOE", 4644, "519", "4 : Attendance Basic Aid Open Enrollment"},
    {"txtCSP", 5169, "", "5 : Class Size Penalties (P-2 Only)"},
    {"txtADATransfer", 5679, "", "6 : County Served District Funded ADA Transfer Selection (P-1 Only)"},
    {"txtNSS", 6204, "115", "7 : Necessary Small School"},
    {nullptr, 6717, nullptr, "8 : Not used"},
    {"txtAICF", 7230, "510", "9 : Adults in Correctional Facilities"},
    {"txtMigrant", 7755, "", "10: Annual Migrant ADA Increase (Annual Only)"},
    {"txtSDAuditAdj", 8265, "", "11: School District Audit Adjustments to TOLVERN Data (Annual Only)"},
    {"txtCharterStatus", 8814, "51", "12: Charter Status"},
    {"txtAttCs", 9339, "", "13: Attendance Charter School"},
    {"txtAttCsACD", 9849, "", "14: Attendance Charter School - All Charter District"},
    {"txtAttCsFundADA", 10374, "", "15: Attendance Charter Funded County Programs"},
    {"txtAttCoeCs", 10899, "", "16: Attendance COE Charter School"},
    {"txtCsBA", 11409, "", "17: Basic Aid Supplement Charter School"},
    {"txtCsAuditAdj", 11985, "", "18: Charter School Audit Adjustments to TOLVERN Data (Annual Only)"},
    {"txtCsPhysLoc", 12510, "", "19: Charter School Physical Location (P-1 Only)"},
};

constexpr int LegendLine = 250;
// Must be at least half the number of entries in Columns, because the report footer's height is
// taken from the left legend column alone: 11 lines stand left, the other 8 right.
constexpr int LeftLegendLines = 11;
constexpr int NameLeft = 144;
constexpr int NameWidth = 2592;
constexpr int CountWidth = 450;
constexpr int DetailHeight = 480;

// The detail's vertical rules: one between the name column and column 1 and
// one between each two count columns, in the middle of the gap between them.
std::vector<ControlLayout> columnRules()
{
    std::vector<ControlLayout> rules;
    int previousRight = NameLeft + NameWidth;
    for (const StatusColumn& column : Columns) {
        // For column 1 the gap runs from 2736 (144 + 2592) to 3162, which puts the rule at 2949;
        // the next gap, 3612 to 3687, gives 3649 after integer division.
        const int x = (previousRight + column.left) / 2;
        // The names run from Line7 to Line25 for the 19 entries, clear of Line1, Line2 and Line5
        // in buildLayout.
        rules.push_back(statusLine(QStringLiteral("Line%1").arg(7 + int(rules.size())), {x, 0, 0, DetailHeight}));
        previousRight = column.left + CountWidth;
    }
    return rules;
}

// The district's name, a small line above the LEA's: in 6 pt a district's
// name of some 45 letters fits the name column.
ControlLayout districtNameBox()
{
    ControlLayout box =
        statusBox(QStringLiteral("Text1"), {NameLeft, 0, NameWidth, 200}, QStringLiteral("school_district_name"));
    box.font = ReportFont{QStringLiteral("Arial"), 6, false};
    return box;
}

ReportLayout buildLayout()
{
    StatusReportParts parts{
        .name = QStringLiteral("rptStatus"),
        .title = QStringLiteral("LEA Programs Status - School Districts and Charter Schools"),
        .reportWidth = 14400,
        .pageHeader = {
            .height = 1500,
            .title = {144, 0, 14000, 285},
            .county = {144, 576, 6042, 240},
            .fiscalYear = {12684, 285, 1700, 240},
            .period = {12684, 570, 1700, 240},
            .controls = {statusRule(QStringLiteral("Line1"), {144, 864, 14240, 30}),
                statusRule(QStringLiteral("Line2"), {144, 1440, 14240, 30})},
        },
        .detailHeight = DetailHeight,
        .detail = {
            districtNameBox(),
            statusBox(QStringLiteral("txtschool_name"), {NameLeft, 200, NameWidth, 200}, QStringLiteral("school_name")),
        },
        // A rule under each district's lines.
        .groupFooterHeight = 90,
        .groupFooter = {statusLine(QStringLiteral("Line5"), {144, 30, 14240, 0})},
        .pageFooter = leaStatusPageFooter(),
    };
    const int legendTop = 144;
    for (int i = 0; i < int(std::size(Columns)); ++i) {
        const StatusColumn& column = Columns[i];
        const QString number = QString::number(i + 1);
        parts.pageHeader.controls.push_back(statusLabel(QStringLiteral("lblColumn") + number,
            {column.left, 930, CountWidth, 240}, number, TextAlign::Center));
        // Column 8 keeps its heading, legend line and rule; only the count box is left out.
        if (column.box) {
            parts.detail.push_back(statusCountBox(QString::fromLatin1(column.box), {column.left, 0, CountWidth, 435},
                QString::fromLatin1(column.binding)));
        }
        const bool left = i < LeftLegendLines;
        const int line = left ? i : i - LeftLegendLines;
        parts.reportFooter.push_back(statusLabel(QStringLiteral("lblLegend") + number,
            {left ? 135 : 7539, legendTop + line * LegendLine, left ? 7300 : 7200, 240},
            QString::fromLatin1(column.legend), TextAlign::Left, false));
    }
    const std::vector<ControlLayout> rules = columnRules();
    parts.detail.insert(parts.detail.end(), rules.begin(), rules.end());
    // 144 + 11 * 250 = 2894, and the 120 added below makes the footer 3014 high.
    const int legendBottom = legendTop + LeftLegendLines * LegendLine;
    parts.reportFooterHeight = legendBottom + 120;
    return statusReportLayout(parts);
}

} // namespace

const ReportLayout& rptStatusLayout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptStatus()
{
    return createStatusReport(rptStatusLayout());
}

} // namespace app
