/*
 * Lays out the printed adjustments of an LEA of residence and makes the report that prints them. A
 * constant table holds the wording, code, position and data columns of the three count lines, and
 * detailControls turns it into labels, bound fields and rules after the fixed captions. The
 * controls go into the shared TOLVERN page frame once, on the first request for the layout, and
 * reports are then made from that one layout.
 */
#include "screens/county/COUNTYTOLVERNDATAAUDITADJ/rptCountyTOLVERNDataAuditAdj.h"

#include "screens/common/FormReportEvents.h"
#include "screens/county/common/TolvernReportFrame.h"

#include <array>

namespace screens::county {

using namespace platform::report;
using namespace report;

namespace {

const QString Module = QStringLiteral("rptCountyTOLVERNDataAuditAdj");
// A net change can be negative: the second half of the format prints -12 as (12), while 1234
// prints as 1,234.
const QString Counts = QStringLiteral("#,##0;(#,##0)");
constexpr bool Bold = true;
// The first box ends at 6495 + 1695 = 8190, 110 short of the second. Boxes and rules share these
// values and move together, but the column headings carry their own numbers in detailControls.
constexpr int EnrollmentLeft = 6495;
constexpr int UnduplicatedLeft = 8300;
constexpr int BoxWidth = 1695;

// One line of counts: its caption, its code and its two columns.
struct CountLine {
    // Control names are held for each line because they follow no computable pattern: A-1 has the
    // rules Line7 and Line1.
    const char* captionName;
    const char* codeName;
    const char* code;
    int top;
    int captionWidth;
    int captionHeight;
    const char* caption;
    const char* enrollmentBox;
    const char* enrollmentColumn;
    const char* unduplicatedBox;
    const char* unduplicatedColumn;
    const char* enrollmentRule;
    const char* unduplicatedRule;
};

// The entries are positional, so two swapped strings still compile and could print a count in the
// wrong column. A fourth line needs the array size raised too. Each top must clear the caption
// above it: A-1 ends at 2736 + 1200 = 3936, before A-2 at 4176.
const std::array<CountLine, 3> Lines{{
    {"Label8", "Label10", "A-1", 2736, 5610, 1200,
        "Counts for Juvenile Court Students [EC 2574(c)(4)(B)] - Adjustment to TOLVERN enrollment and/or unduplicated "
        "pupil count based on county office of education's audit finding or auditor letter of concurrence for "
        "juvenile court school students",
        "Text3", "CountforJuvCourtStEC", "Text4", "CountforJuvCourtStUPC", "Line7", "Line1"},
    {"Label12", "Label11", "A-2", 4176, 5600, 1450,
        "Counts for County Funded Non-Juvenile Court Students [EC 2574(c)(4)(A)] - Adjustment to TOLVERN enrollment "
        "and/or unduplicated pupil count based on county office of education's audit finding or auditor letter of "
        "concurrence for county funded non-juvenile court students",
        "Text5", "CountforCountyFUndedNJuvCourtStEC", "Text6", "CountforCountyFUndedNJuvCourtStUPC", "Line2", "Line4"},
    {"Label14", "Label15", "B-1", 6336, 5600, 1700,
        "Counts for District Funded County Served Students - Adjustment to TOLVERN enrollment and/or unduplicated "
        "pupil count based on county office of education's audit finding or auditor letter of concurrence for "
        "students served by the county but not funded through the COE'S VNTQ Alternative Zerirovad Grant pursuant "
        "to EC 2574(c)(4)(A) or (B)",
        "Text7", "CountforDistFundCtyServeStudentEC", "Text8", "CountforDistFundCtyServeStudentUPC", "Line3",
        "Line5"},
}};

std::vector<ControlLayout> detailControls()
{
    constexpr TextAlign Centre = TextAlign::Center;
    // The code formats differ: 00 prints county 7 as 07, while 0;(0) prints a district number
    // without padding.
    std::vector<ControlLayout> controls{
        label(QStringLiteral("Label16"), {144, 0, 2800, 300}, Bold, QStringLiteral("County")),
        field(QStringLiteral("txtRES_COUNTY_ID"), {3024, 0, 1040, 300}, QStringLiteral("RES_COUNTY_ID"),
            QStringLiteral("00"), Bold),
        field(QStringLiteral("txtRES_COUNTY_NAME"), {4320, 0, 4464, 300}, QStringLiteral("RES_COUNTY_NAME"), {}, Bold,
            TextAlign::Left),
        label(QStringLiteral("Label17"), {144, 432, 2800, 300}, Bold, QStringLiteral("COE/District of Residence")),
        field(QStringLiteral("txtRES_SCHOOL_DISTRICT_ID"), {3024, 432, 1040, 300},
            QStringLiteral("RES_SCHOOL_DISTRICT_ID"), QStringLiteral("0;(0)"), Bold),
        field(QStringLiteral("txtRES_SCHOOL_DISTRICT_NAME"), {4320, 432, 4464, 300},
            QStringLiteral("RES_SCHOOL_DISTRICT_NAME"), {}, Bold, TextAlign::Left),
        label(QStringLiteral("Label5"), {144, 864, 5184, 300}, Bold,
            QStringLiteral("TOLVERN Data Audit Adjustments EC 2574(b)(3)(C)")),
        label(QStringLiteral("Label7"), {144, 1296, 6330, 864}, !Bold,
            QStringLiteral("Note: Adjustments will only affect the VNTQ Unduplicated Pupil Percentage calculations "
                           "and will not modify certified TOLVERN data.")),
        label(QStringLiteral("Label19"), {6592, 1440, 1500, 900}, Bold, QStringLiteral("Net Change Enrollment Count"),
            Centre),
        label(QStringLiteral("Label18"), {8300, 1440, 1695, 900}, Bold,
            QStringLiteral("Net Change Unduplicated  Pupil Count "), Centre),
        label(QStringLiteral("Label6"), {120, 2304, 3450, 300}, Bold, QStringLiteral("County Funded Students")),
        label(QStringLiteral("Label13"), {120, 5904, 4890, 300}, Bold,
            QStringLiteral("District Funded County Served Students")),
    };
    // Everything in a line hangs on its top: for B-1 at 6336 the boxes start there and the rules
    // lie at 6636, right under boxes 300 high.
    for (const CountLine& line : Lines) {
        controls.push_back(label(QString::fromLatin1(line.captionName),
            {120, line.top, line.captionWidth, line.captionHeight}, !Bold, QString::fromLatin1(line.caption)));
        controls.push_back(label(
            QString::fromLatin1(line.codeName), {6000, line.top, 420, 300}, !Bold, QString::fromLatin1(line.code), Centre));
        controls.push_back(field(QString::fromLatin1(line.enrollmentBox), {EnrollmentLeft, line.top, BoxWidth, 300},
            QString::fromLatin1(line.enrollmentColumn), Counts));
        controls.push_back(field(QString::fromLatin1(line.unduplicatedBox),
            {UnduplicatedLeft, line.top, BoxWidth, 300}, QString::fromLatin1(line.unduplicatedColumn), Counts));
        controls.push_back(underline(QString::fromLatin1(line.enrollmentRule), EnrollmentLeft, line.top + 300, BoxWidth));
        controls.push_back(
            underline(QString::fromLatin1(line.unduplicatedRule), UnduplicatedLeft, line.top + 300, BoxWidth));
    }
    return controls;
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. The build
// reads the strings above, so another file's static initialiser must not call it: it could run
// before they exist.
const ReportLayout& rptCountyTOLVERNDataAuditAdjLayout()
{
    // The frame's own page, with the version below the page line.
    static const ReportLayout layout =
        tolvernReportLayout(Module, 8325, false, detailControls(), {.footer = {.versionTop = 864}});
    return layout;
}

// Takes just the error handler out of the common report events, so any other handler in that set
// does not reach this report unless it is named here.
std::unique_ptr<Report> createRptCountyTOLVERNDataAuditAdj()
{
    // No initialisation of its own: the print driver prints it portrait.
    return std::make_unique<Report>(
        rptCountyTOLVERNDataAuditAdjLayout(), ReportEvents{.error = formReportEvents(Module).error});
}

} // namespace screens::county
