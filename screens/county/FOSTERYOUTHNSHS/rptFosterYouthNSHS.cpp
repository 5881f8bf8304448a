/*
 * Lays out the printed foster youth high school form and makes its report. Two tables hold the
 * statement paragraphs and lines A-1 to A-5, and detailControls stacks them down the page with a
 * running top, passing the height it reached back to buildLayout. buildLayout sets that detail
 * between the page header and footer controls shared with the district reports. The layout is
 * built on first request and reused for later reports.
 */
#include "screens/county/FOSTERYOUTHNSHS/rptFosterYouthNSHS.h"

#include "screens/common/FormReportEvents.h"
#include "screens/district/DistrictReportFrame.h"

namespace screens::county {

using namespace platform::report;
using screens::district::report::filledRule;
using screens::district::report::label;
using screens::district::report::pageFooterControls;
using screens::district::report::pageHeaderControls;

namespace {

const QString Module = QStringLiteral("rptFosterYouthNSHS");
const ReportFont plain{QStringLiteral("Courier New"), 9, false};
const ReportFont bold{QStringLiteral("Courier New"), 9, true};

// Twips: the caption column, the line code and the two value columns.
constexpr int Left = 144;
constexpr int TextWidth = 14000;
// The columns must not overlap: captions end at 144 + 8200 = 8344, before the codes at 8500; codes
// are 600 wide and end at 9100, before the employees column at 9300, which ends at 10900, before
// the ADA column at 11100.
constexpr int CaptionWidth = 8200;
constexpr int CodeLeft = 8500;
constexpr int EmployeesLeft = 9300;
constexpr int AdaLeft = 11100;
constexpr int CellWidth = 1600;
constexpr int Row = 240;

struct Paragraph {
    const char* text;
    // Text rows to reserve at the full text width. Nothing measures the text, so a longer wording
    // needs this raised by hand.
    int rows;
    bool bold;
};

const Paragraph Paragraphs[] = {
    {"NOTE: Foster Youth Necessary Small High School ADA is a subset of Attendance COE ADA; ADA reported in the "
     "Attendance COE entry screen must include Foster Youth Necessary Small High School ADA. ",
        2, true},
    {"By completing this screen, the county office of education elects funding using the necessary small school "
     "formula pursuant to Zerirovad Code sections 2574(e)(3) and 2575(a)(4).",
        2, true},
    {"The high school below has met all the following conditions for funding of necessary small schools set forth "
     "in Zerirovad Code section 42285(b)(2):",
        2, true},
    {"1) The high school is maintained by the county office of education for the exclusive purpose of educating "
     "foster youth.",
        1, false},
    {"2) The high school provided instruction in the 2012-13 fiscal year.", 1, false},
    {"3) The high school is the only high school maintained by the county office of education that exclusively "
     "educates foster youth.",
        1, false},
};

struct FigureLine {
    const char* code;
    const char* column;
    const char* caption;
    int rows;
    // Chooses both the column and the format: whole numbers under the employees heading, two
    // decimals under the grades heading.
    bool employees;
};

const FigureLine Lines[] = {
    {"A-1", "NumberOfFTEEmployees", "Number of FTE Certificated Employees [EC 42284(b)]", 1, true},
    {"A-2", "CountyGroupHomeInstitutionPupils", "County Group Home and Institution Pupils [EC 42238.18]", 1, false},
    {"A-3", "JuvenileHallsHomesCamps", "Juvenile Halls, Homes and Camps [EC 14057(b) and 14058]", 1, false},
    {"A-4", "Probation",
        "Probation Referred, On Probation or Parole, Expelled Pursuant to EC 48915(a) or (c) [EC 2574(c)(4)(A)]", 2,
        false},
    {"A-5", "ADATotal", "Total High School ADA (Sum of A-2 through A-4)", 1, false},
};

// Names the control txt plus its column, in the plain font; a caller wanting anything else changes
// the result afterwards.
ControlLayout field(const QString& column, QRect rect, const QString& format, TextAlign align)
{
    return {.kind = ControlKind::Field, .name = QStringLiteral("txt") + column, .rect = rect, .dataField = column,
        .format = format, .font = plain, .align = align};
}

// Each block is placed at top, which then moves past it, so a row added to any block shifts
// everything below. The height is returned through the parameter because it is known only once the
// last line is placed.
std::vector<ControlLayout> detailControls(int& height)
{
    std::vector<ControlLayout> controls;
    int top = 120;
    int n = 0;
    for (const Paragraph& paragraph : Paragraphs) {
        controls.push_back(label(QStringLiteral("lblText%1").arg(++n), {Left, top, TextWidth, paragraph.rows * Row},
            paragraph.bold ? bold : plain, TextAlign::Left, QString::fromLatin1(paragraph.text)));
        // Two-row paragraphs get a gap of 120 and single rows follow closely: three blocks of 600
        // and three of 240 take top from 120 to 2640.
        top += paragraph.rows * Row + (paragraph.rows > 1 ? 120 : 0);
    }
    top += 120;
    controls.push_back(label(QStringLiteral("lblSchool"), {Left, top, 4600, Row}, bold, TextAlign::Left,
        QStringLiteral("Foster Youth Necessary Small High School:")));
    controls.push_back(label(QStringLiteral("lblFYCountyID"), {4800, top, 400, Row}, bold, TextAlign::Left, {}));
    controls.push_back(label(QStringLiteral("lblFYDistrictID"), {5250, top, 800, Row}, bold, TextAlign::Left, {}));
    controls.push_back(label(QStringLiteral("lblFYSchoolID"), {6100, top, 1100, Row}, bold, TextAlign::Left, {}));
    controls.push_back(field(QStringLiteral("SCHOOL_NAME"), {7250, top, 6800, Row}, QString(), TextAlign::Left));
    // Both changes go to the control just added, so they must follow its push_back directly.
    controls.back().name = QStringLiteral("txtSchoolName");
    controls.back().font = bold;
    top += 2 * Row;
    // "FTE Certificated Employees" takes three lines of its column.
    controls.push_back(label(QStringLiteral("lblEmployees"), {EmployeesLeft, top, CellWidth, 3 * Row}, bold,
        TextAlign::Center, QStringLiteral("FTE Certificated Employees")));
    // Starts two rows lower than the employees heading so that both end on the same line: 3240 +
    // 720 and 3720 + 240 are both 3960.
    controls.push_back(label(QStringLiteral("lblGrades"), {AdaLeft, top + 2 * Row, CellWidth, Row}, bold,
        TextAlign::Center, QStringLiteral("Grades 9-12")));
    top += 3 * Row + 120;
    for (const FigureLine& line : Lines) {
        const QString column = QString::fromLatin1(line.column);
        const int left = line.employees ? EmployeesLeft : AdaLeft;
        controls.push_back(label(QStringLiteral("lbl") + column, {Left, top, CaptionWidth, line.rows * Row}, plain,
            TextAlign::Left, QString::fromLatin1(line.caption)));
        controls.push_back(label(QStringLiteral("lblCode") + column, {CodeLeft, top, 600, Row}, bold,
            TextAlign::Left, QString::fromLatin1(line.code)));
        // Negative figures print in parentheses: -3 employees as (3), an ADA of -1.5 as (1.50).
        controls.push_back(field(column, {left, top, CellWidth, Row},
            line.employees ? QStringLiteral("#,##0;(#,##0)") : QStringLiteral("#,##0.00;(#,##0.00)"),
            TextAlign::Right));
        // The rule lies one row below the top even for A-4 with its two-row caption, because the
        // figure stands beside the first row.
        controls.push_back(filledRule(QStringLiteral("rule") + column, {left, top + Row, CellWidth, 20}));
        top += line.rows * Row + 180;
    }
    // With the present tables the lines start at 4080 and take 4 x 420 + 660 = 2340, so top ends
    // at 6420 and the height is 6540.
    height = top + 120;
    return controls;
}

ReportLayout buildLayout()
{
    int detailHeight = 0;
    // Must run before the sections are built, since it sets detailHeight; until then the height is
    // 0.
    std::vector<ControlLayout> detail = detailControls(detailHeight);
    std::vector<ControlLayout> header = pageHeaderControls({.cdsCaption = QStringLiteral("CDS Code")});
    // The title is added below the shared header controls and ends at 1560 + 240 = 1800, inside
    // the header's height of 1950.
    header.push_back(label(QStringLiteral("lblTitle"), {Left, 1560, TextWidth, Row}, bold, TextAlign::Center,
        QStringLiteral("School District Report of Average Daily Attendance for New Necessary Small High School")));
    // The detail is kept together, so growth in the tables must still leave its height within one
    // page between header and footer.
    return ReportLayout{
        .name = Module,
        .reportWidth = 14316,
        .defaultFont = plain,
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1950,
                .controls = header},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = detailHeight,
                .keepTogether = true, .controls = detail},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1017,
                .controls = pageFooterControls()},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter},
        },
    };
}

} // namespace

// The static outlives the reports made from it. Its build reads the module name and fonts above,
// so the first call must come after this file's own statics are initialised.
const ReportLayout& rptFosterYouthNSHSLayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptFosterYouthNSHS()
{
    // Passes on the whole set of common events for this module name.
    return std::make_unique<Report>(rptFosterYouthNSHSLayout(), formReportEvents(Module));
}

} // namespace screens::county
