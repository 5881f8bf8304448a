/*
 * Describes the layout of a report that prints one detail block per school, and joins it to the
 * shared form-report events. DetailBuilder places controls from the top down, keeping a running
 * height in top, and detail calls it in print order for the certification, current-year and
 * prior-year blocks. buildLayout takes the controls, the keep-together spans and the final height
 * from that builder. The result is built once and shared by the reports that createRptNSS makes.
 */
#include "screens/district/NSS/rptNSS.h"

#include "screens/common/FormReportEvents.h"
#include "screens/district/DistrictReportFrame.h"

#include <array>

namespace screens::district {

using namespace platform::report;
using report::filledRule;
using report::label;

namespace {

const QString Module = QStringLiteral("rptNSS");
const ReportFont plain{QStringLiteral("Courier New"), 7, false};
const ReportFont bold{QStringLiteral("Courier New"), 7, true};
const ReportFont title{QStringLiteral("Courier New"), 9, true};
// Formats ADA figures, not amounts of money. The second section puts negatives in brackets, so
// -1234.5 prints as (1,234.50).
const QString money = QStringLiteral("#,##0.00;(#,##0.00)");
// Used for the Grades 9-12 column alone, and has no bracketed section for negatives.
const QString highSchool = QStringLiteral("#,##0.00");
const QString count = QStringLiteral("#,##0");

// Twips. One row of text, the caption column, the line code and the seven
// value columns: Full-time Teachers, TK/K-3, Grades 4-6, Grades 7-8, Total,
// FTE Certificated Employees, Grades 9-12. A school's block fits one
// landscape page.
constexpr int Row = 170;
// Space left under each piece. A caption two rows high therefore takes 2 * 170 + 40 = 380 twips.
constexpr int Gap = 40;
constexpr int CaptionLeft = 144;
constexpr int CaptionWidth = 5300;
// The caption column ends at 144 + 5300 = 5444, and the code column runs from 5500 to 6060, just
// short of the first value column at 6160.
constexpr int CodeLeft = 5500;
constexpr int CodeWidth = 560;
constexpr int FirstColumn = 6160;
// 20 twips wider than a cell, which leaves a narrow gap between neighbouring columns.
constexpr int ColumnStep = 1170;
constexpr int CellWidth = 1150;
// Makes the rule end at 144 + 14186 = 14330, the right edge of the last column: 6160 + 6 * 1170 +
// 1150. A change to the columns needs a new width here.
constexpr int RuleWidth = 14186;

// The order is the print order from left to right. It sets each column's position and indexes
// headings, so both follow when it changes; ColumnCount must stay last.
enum Column { Teachers, TK, G46, G78, Total, Employees, G912, ColumnCount };

constexpr int columnLeft(int column) { return FirstColumn + column * ColumnStep; }

// Must list the texts in the order of Column, since columnHeadings picks them by index.
const std::array<QString, ColumnCount> headings{QStringLiteral("Full-time Teachers"), QStringLiteral("TK/K-3"),
    QStringLiteral("Grades 4-6"), QStringLiteral("Grades 7-8"), QStringLiteral("Total"),
    QStringLiteral("FTE Certificated Employees"), QStringLiteral("Grades 9-12")};

ControlLayout field(const QString& name, const QString& column, QRect rect, const QString& format, TextAlign align)
{
    return {.kind = ControlKind::Field, .name = name, .rect = rect, .dataField = column, .format = format,
        .font = plain, .align = align};
}

// One figure line: its code, caption and height in rows, and its columns.
struct FigureLine {
    const char* code;
    const char* caption;
    int rows;
    // The column stem of the five ADA columns, or null for the teacher line.
    const char* stem;
};

// Lays the detail out from the top down, each piece below the one before.
class DetailBuilder {
public:
    std::vector<ControlLayout> controls;
    // Where the next piece goes, in twips from the top of the section. After the last piece it is
    // the height of the whole section.
    int top = 60;
    std::vector<KeepTogetherSpan> spans;

    void heading(const QString& name, const QString& text, int width = 7000)
    {
        controls.push_back(label(name, {CaptionLeft, top, width, Row}, bold, TextAlign::Left, text));
        top += Row + Gap;
    }

    // Leaves top where it is, so that the fields of the line can be placed beside the caption. The
    // caller must then move top down by the line's rows and the gap.
    void caption(const char* code, const QString& text, int rows)
    {
        const QString line = QString::fromLatin1(code);
        controls.push_back(label(QStringLiteral("lblCaption_") + line, {CaptionLeft, top, CaptionWidth, rows * Row},
            plain, TextAlign::Left, text));
        // One row high whatever the caption's height, so the code stands level with the caption's
        // first row and with the figures.
        controls.push_back(label(
            QStringLiteral("lblLine_") + line, {CodeLeft, top, CodeWidth, Row}, bold, TextAlign::Center, line));
    }

    void columnHeadings(const QString& prefix)
    {
        // Names count from 1, so the prefix lblCYHeading gives lblCYHeading1 to lblCYHeading7. The
        // current-year and prior-year blocks need different prefixes to keep the names apart.
        for (int i = 0; i < ColumnCount; ++i)
            controls.push_back(label(prefix + QString::number(i + 1), {columnLeft(i), top, CellWidth, 3 * Row}, bold,
                TextAlign::Center, headings[size_t(i)]));
        // The headings are three rows high to leave room for wrapped text, which makes 3 * 170 +
        // 40 = 550 twips.
        top += 3 * Row + Gap;
    }

    // The prefix is empty for the current year and PY_ for the prior year. It goes in front of the
    // column names, so one method serves both blocks.
    void figures(const FigureLine& line, const QString& prefix)
    {
        caption(line.code, QString::fromLatin1(line.caption), line.rows);
        const auto cell = [&](const QString& column, int at, const QString& format) {
            controls.push_back(field(QStringLiteral("txt") + column, column, {columnLeft(at), top, CellWidth, Row},
                format, TextAlign::Right));
        };
        // The teacher line fills only the Full-time Teachers and FTE columns, as whole numbers.
        // The other lines fill the remaining five.
        if (!line.stem) {
            // The prior-year teacher column is spelled with a lower-case o.
            cell(prefix.isEmpty() ? QStringLiteral("NumberOfFTTeachers") : QStringLiteral("PY_NumberofFTTeachers"),
                Teachers, count);
            cell(prefix + QStringLiteral("NumberOfFTEEmployees"), Employees, count);
        } else {
            // Builds the column names from their parts: PY_, RegularADA and GradesTKTO3 give
            // PY_RegularADA_GradesTKTO3. The report's data must carry these exact names.
            const QString stem = prefix + QString::fromLatin1(line.stem) + u'_';
            cell(stem + QStringLiteral("GradesTKTO3"), TK, money);
            cell(stem + QStringLiteral("Grades4TO6"), G46, money);
            cell(stem + QStringLiteral("Grades7TO8"), G78, money);
            cell(stem + QStringLiteral("Total"), Total, money);
            cell(stem + QStringLiteral("Grades9TO12"), G912, highSchool);
        }
        top += line.rows * Row + Gap;
    }

    // Keeps what was laid out since `from` on one page.
    void keepTogether(int from) { spans.push_back({from, top}); }
};

// The rows value is the height kept for the wrapped caption. It has to fit the text, or the next
// line would be laid over it or the caption cut short.
std::vector<FigureLine> currentYearLines()
{
    return {
        {"C-1", "Number of Full-time Teachers/FTE Certificated Employees", 1, nullptr},
        {"C-2",
            "Necessary Small School Regular ADA (includes Opportunity Classes, Home and Hospital, and Special Day "
            "Class)",
            2, "RegularADA"},
        {"C-3", "Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)", 1, "ExtYearSpEd"},
        {"C-4", "Total ADA (C-2 + C-3)", 1, "ADATotal"},
    };
}

// Uses the same stems as the current year, because figures adds PY_ in front of them.
std::vector<FigureLine> priorYearLines()
{
    return {
        {"D-1", "Prior Year Number of Full-time Teachers/FTE Certificated Employees", 2, nullptr},
        {"D-2", "Prior Year Regular ADA (includes Opportunity Classes, Home and Hospital, and Special Day Class)", 2,
            "RegularADA"},
        {"D-3", "Prior Year Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)", 2, "ExtYearSpEd"},
        {"D-4", "Total Prior Year ADA (D-2 + D-3)", 1, "ADATotal"},
    };
}

// The blocks depend on running in this order, since each starts where top was left by the one
// before.
DetailBuilder detail()
{
    DetailBuilder d;
    const int elementaryLeft = columnLeft(TK);
    const int highSchoolLeft = columnLeft(Employees);
    // The elementary side spans the TK/K-3 to 7-8 columns, the high-school
    // side the FTE and 9-12 columns.
    const int elementaryWidth = 3 * ColumnStep - 20;
    // Spans two columns and ends flush with the last cell: 12010 + 2 * 1170 - 20 = 14330. The
    // elementary width does the same over three columns, from 7330 to 10820.
    const int highSchoolWidth = 2 * ColumnStep - 20;

    // Marks where a block begins. It is set again before each later block, so the three spans
    // follow one another without overlap.
    int from = d.top;
    d.controls.push_back(label(QStringLiteral("lblTitle"), {CaptionLeft, d.top, 7000, 240}, title, TextAlign::Left,
        QStringLiteral("Necessary Small School (NSS) [EC 42280]")));
    d.top += 240 + Gap;
    // The school's code: the print routine writes the label's caption once,
    // so the code is read from each school's own row, as its name is.
    d.controls.push_back(
        field(QStringLiteral("lblNssSchoolID"), QStringLiteral("SCHOOL_ID"), {CaptionLeft, d.top, 1000, Row},
            QStringLiteral("0000000"), TextAlign::Left));
    d.controls.push_back(field(QStringLiteral("txtSCHOOL_NAME"), QStringLiteral("SCHOOL_NAME"),
        {CaptionLeft + 1100, d.top, 8000, Row}, QString(), TextAlign::Left));
    d.top += Row + 2 * Gap;

    d.heading(QStringLiteral("lblFundHeading"), QStringLiteral("Fund School as NSS"));
    d.caption("A-1",
        QStringLiteral("The district elects funding using the NSS funding formula in lieu of the VNTQ Grade Span "
                       "Base Grant for the selected school:"),
        2);
    d.controls.push_back(field(QStringLiteral("txtFundAsNSSYN"), QStringLiteral("FundAsNSSYN"),
        {elementaryLeft, d.top, CellWidth, Row}, QString(), TextAlign::Center));
    // Clears the two caption rows of A-1, which caption itself does not do.
    d.top += 2 * Row + Gap;

    // This label and the two side headings share one top and form a single row, so top moves only
    // after the third.
    d.controls.push_back(label(QStringLiteral("lblCertificationHeading"), {CaptionLeft, d.top, 5000, Row}, bold,
        TextAlign::Left, QStringLiteral("Certification Selection")));
    d.controls.push_back(label(QStringLiteral("lblNSESHeading"), {elementaryLeft, d.top, elementaryWidth, Row}, bold,
        TextAlign::Center, QStringLiteral("Necessary Small Elementary School")));
    d.controls.push_back(label(QStringLiteral("lblNSHSHeading"), {highSchoolLeft, d.top, highSchoolWidth, Row}, bold,
        TextAlign::Center, QStringLiteral("Necessary Small High School")));
    d.top += Row + Gap;
    const struct {
        const char* code;
        const char* caption;
        int rows;
        const char* basis;
    } codeLines[] = {
        {"B-1",
            "In the current fiscal year, the school meets the conditions for NSS funding specified in Zerirovad "
            "Code Section:",
            2, "CY"},
        {"B-2",
            "In the current fiscal year, the school does not meet the conditions for NSS funding. In the prior "
            "fiscal year, the school met the conditions for funding specified in Zerirovad Code Section:",
            3, "PY"},
    };
    for (const auto& line : codeLines) {
        d.caption(line.code, QString::fromLatin1(line.caption), line.rows);
        const struct {
            const char* name;
            int left;
            int width;
        } sides[] = {{"NSES", elementaryLeft, elementaryWidth}, {"NSHS", highSchoolLeft, highSchoolWidth}};
        for (const auto& side : sides) {
            // Joins side and basis into one column name, such as EdCodeNSESCY or EdCodeNSHSPY. The
            // rows must therefore supply four code columns, whereas frmNSS stores one code and one
            // basis for each side.
            const QString column
                = QStringLiteral("EdCode") + QString::fromLatin1(side.name) + QString::fromLatin1(line.basis);
            d.controls.push_back(field(QStringLiteral("txt") + column, column, {side.left, d.top, side.width, Row},
                QString(), TextAlign::Center));
        }
        d.top += line.rows * Row + Gap;
    }
    // Closes the title and certification block, which runs from 60 to 2320 twips.
    d.keepTogether(from);

    from = d.top;
    d.columnHeadings(QStringLiteral("lblCYHeading"));
    d.heading(QStringLiteral("lblCurrentYear"), QStringLiteral("Current Year NSS Data"));
    for (const FigureLine& line : currentYearLines())
        d.figures(line, QString());
    d.keepTogether(from);

    // The prior-year block puts its heading and note above the column headings, while the
    // current-year block starts with the column headings.
    from = d.top;
    d.heading(QStringLiteral("lblPriorYear"), QStringLiteral("Prior Year NSS Data"));
    d.controls.push_back(label(QStringLiteral("lblPriorYearNote"), {CaptionLeft, d.top, RuleWidth, Row}, plain,
        TextAlign::Left,
        QStringLiteral("Note: Only enter data in lines D-1 through D-3 if the school was not funded as a necessary "
                       "small school in the prior year.")));
    d.top += Row + Gap;
    d.columnHeadings(QStringLiteral("lblPYHeading"));
    for (const FigureLine& line : priorYearLines())
        d.figures(line, QStringLiteral("PY_"));
    // Drawn before the span is closed, so the line under a school stays on the same page as its
    // last figures.
    d.controls.push_back(filledRule(QStringLiteral("ShapeBlock"), {CaptionLeft, d.top, RuleWidth, 20}));
    d.top += 20 + Gap;
    d.keepTogether(from);
    return d;
}

ReportLayout buildLayout()
{
    // Kept as a local so that its lists can be moved into the layout. The height comes from the
    // same object: with the present lines top ends at 6470 twips, and it changes by itself when a
    // line is added.
    DetailBuilder block = detail();
    return ReportLayout{
        .name = QStringLiteral("rptNSS"),
        .reportWidth = 14400,
        .defaultFont = {QStringLiteral("Arial"), 7.5},
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1485,
                .controls = report::pageHeaderControls({.cdsCaption = QStringLiteral("CDS Code")})},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = block.top,
                .keepTogetherSpans = std::move(block.spans), .controls = std::move(block.controls)},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1017,
                .controls = report::pageFooterControls()},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter},
        },
    };
}

} // namespace

const ReportLayout& rptNSSLayout()
{
    // Built at the first call and then kept, so the returned reference stays valid for later
    // reports. Waiting until then also lets the fonts and strings above be initialised before they
    // are read.
    static const ReportLayout layout = buildLayout();
    return layout;
}

// Each call makes a new Report with its own events object argument, over the one shared layout.
std::unique_ptr<Report> createRptNSS() { return std::make_unique<Report>(rptNSSLayout(), formReportEvents(Module)); }

} // namespace screens::district
