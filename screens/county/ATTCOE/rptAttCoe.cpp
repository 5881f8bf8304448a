/*
 * Builds the printed county office attendance form, lines A-1 to B-7, as a fixed report layout.
 * The Lines and Headings tables hold the texts, places and column names; detailControls turns them
 * into positioned controls, and buildLayout puts these between the shared page header and footer.
 * rptAttCoeLayout keeps the single finished layout, and createRptAttCoe makes a new report on it
 * with the form's event handlers. All positions are in twips and worked out by hand, so moving one
 * line can mean moving those below it and changing the section height.
 */
#include "screens/county/ATTCOE/rptAttCoe.h"

#include "screens/common/FormReportEvents.h"
#include "screens/common/ReportPageFooter.h"
#include "screens/district/DistrictReportFrame.h"

#include <QColor>

namespace screens::county {

using namespace platform::report;
using screens::district::report::label;
using screens::district::report::pageHeaderControls;

namespace {

// Names the layout and is also passed to formReportEvents as the module name.
const QString Module = QStringLiteral("rptAttCoe");
const ReportFont plain{QStringLiteral("Courier New"), 9, false};
const ReportFont bold{QStringLiteral("Courier New"), 9, true};
// The second section is for negative figures: 1234.5 prints as 1,234.50 and -1234.5 as (1,234.50).
const QString Format = QStringLiteral("#,##0.00;(#,##0.00)");
const QColor CoverColour(192, 192, 192);

// Twips: the caption column, the line code and the three value columns.
constexpr int CaptionLeft = 144;
constexpr int CaptionWidth = 6480;
constexpr int CodeLeft = 6884;
constexpr int CodeWidth = 500;
constexpr int CellWidth = 1900;
constexpr int CellHeight = 300;
// Each column has to leave room for CellWidth: the first ends at 7488 + 1900 = 9388, before the
// second at 9524, and the last ends at 13584, inside the report width of 14190.
constexpr int ColumnLefts[] = {7488, 9524, 11684};

struct Cell {
    // The data column the cell prints; it also gives the name of the rule under the cell.
    const char* column;
    // The box's name where it is not "txt" + column.
    const char* boxName;
    // A shape of the cell's size covers it: the cell does not apply.
    const char* cover;
};

// One printed line of the form. The caption's height applies to the caption alone: the code and
// the three cells are always CellHeight high and start at the same top.
struct Line {
    int top;
    const char* caption;
    int captionWidth;
    int captionHeight;
    const char* code;
    // In the order of ColumnLefts: elementary, high school, total.
    Cell cells[3];
};

// From B-1 on, a line starts 132 twips below the end of the caption before it: B-4 starts at 4877,
// is 750 high and ends at 5627, and B-5 starts at 5759. A caption that needs more height therefore
// pushes down all lines after it. The last one ends at 7273 + 750 = 8023, just within the detail
// section's height of 8091.
const Line Lines[] = {
    {920, "County Group Home and Institution Pupils [EC 42238.18]", CaptionWidth, 300, "A-1",
        {{"CountyGroupHomeInstitutionPupilsElementary", nullptr, nullptr},
            {"CountyGroupHomeInstitutionPupilsHigh", nullptr, nullptr},
            {"CountyGroupHomeInstitutionPupilsTotal", nullptr, nullptr}}},
    {1312, "Juvenile Halls, Homes and Camps [EC 14057(b) and 14058]", CaptionWidth, 300, "A-2",
        {{"JuvenileHallsHomesCampsElementary", nullptr, nullptr}, {"JuvenileHallsHomesCampsHigh", nullptr, nullptr},
            {"JuvenileHallsHomesCampsTotal", nullptr, nullptr}}},
    {2243, "Probation Referred, On Probation or Parole, Expelled Pursuant to EC 48915 (a) or (c) [EC 2574(c)(4)(A)]",
        CaptionWidth, 500, "A-3",
        {{"ProbationElementary", nullptr, nullptr}, {"ProbationHigh", nullptr, nullptr},
            {"ProbationTotal", nullptr, nullptr}}},
    {2932, "ADA Totals (Sum of A-1 through A-3)", CaptionWidth, 300, "A-4",
        {{"TotalADAElementary", nullptr, nullptr}, {"TotalADAHigh", nullptr, nullptr},
            {"TotalADA", nullptr, nullptr}}},
    {3381, "Adults in Correctional Facilities [EC 1909]", CaptionWidth, 300, "B-1",
        {{"AICFElementary", nullptr, "Shape7"}, {"AICFHigh", "Text1", nullptr}, {"AICFTotal", nullptr, nullptr}}},
    {3813, "Handicapped Adults [EC 52570]", CaptionWidth, 300, "B-2",
        {{"HandicappedAdultsElem", nullptr, "Shape3"}, {"HandicappedAdultsHigh", "Text5", nullptr},
            {"HandicappedAdultsTotal", nullptr, nullptr}}},
    {4245, "Full-Time Traditional Independent Study ADA, pursuant to EC 51747, included in Section A", 6480, 500,
        "B-3",
        {{"ADAStudentsFulltimeIndependentStudyElem", nullptr, nullptr},
            {"ADAStudentsFulltimeIndependentStudyHigh", "Text2", nullptr},
            {"ADAStudentsFulltimeIndependentStudyTotal", nullptr, nullptr}}},
    {4877,
        "Full-Time Traditional Independent Study ADA not eligible for general funding, pursuant to EC 51745.6, and "
        "not included in Section A",
        CaptionWidth, 750, "B-4",
        {{"ADANotEligIndependentStudyElem", nullptr, nullptr}, {"ADANotEligIndependentStudyHigh", "Text3", nullptr},
            {"ADANotEligIndependentStudyTotal", nullptr, nullptr}}},
    {5759, "Course Based Independent Study ADA, pursuant to EC 51749.5, included in Section A", CaptionWidth, 500, "B-5",
        {{"CourseBasedIndStudyElem", "Text6", nullptr}, {"CourseBasedIndStudyHigh", "Text8", nullptr},
            {"CourseBasedIndStudyTotal", "Text10", nullptr}}},
    {6391,
        "Course Based Independent Study ADA not eligible for general funding, pursuant to EC 51745.6, and not "
        "included in Section A",
        CaptionWidth, 750, "B-6",
        {{"CourseBasedIndStudyNotEligElem", "Text7", nullptr}, {"CourseBasedIndStudyNotEligHigh", "Text9", nullptr},
            {"CourseBasedIndStudyNotEligTotal", "Text11", nullptr}}},
    {7273,
        "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A (Lines A-1 through "
        "A-3, Elementary Column, First Year ADA Only)",
        CaptionWidth, 750, "B-7",
        {{"ADAForTransKElem", nullptr, nullptr}, {"ADAForTransKHigh", "Text4", "Shape4"},
            {"ADAForTransKTotal", nullptr, nullptr}}},
};

struct Heading {
    const char* name;
    int left;
    int top;
    int width;
    TextAlign align;
    const char* caption;
};

// The three column headings take their left edge from ColumnLefts and their width from CellWidth,
// so they stay centred over the figures when a column is moved.
const Heading Headings[] = {
    {"Item3", CaptionLeft, 96, 6480, TextAlign::Left, "ALTERNATIVE ZERIROVAD GRANT ADA (Use divisor 70/135/175)"},
    {"Label8", CaptionLeft, 528, 6480, TextAlign::Left, "Juvenile Court Schools ADA"},
    {"Item1", ColumnLefts[0], 528, CellWidth, TextAlign::Center, "Elementary"},
    {"Item2", ColumnLefts[1], 528, CellWidth, TextAlign::Center, "High School"},
    {"Label5", ColumnLefts[2], 528, CellWidth, TextAlign::Center, "Total"},
    {"Label10", CaptionLeft, 1824, 6480, TextAlign::Left, "County Funded Non-Juvenile Court Schools ADA"},
};

// The page footer: its bar 144 twips below the section's top, the agency,
// product and page lines under it.
std::vector<ControlLayout> pageFooterControls()
{
    // The stamp ends at 11144 + 3000 = 14144, still inside the report width of 14190.
    return reportPageFooter({.top = 144, .ruleWidth = 13995, .productWidth = 13995, .pageWidth = 14000,
        .stampLeft = 11144, .stampWidth = 3000, .font = bold});
}

// Produces the headings first, then for each line its caption, its code and its three cells. A
// cell gives a field and a rule, and a covered cell also a filled shape, which makes 97 controls:
// 6 headings, 11 lines of 8 and 3 covers.
std::vector<ControlLayout> detailControls()
{
    std::vector<ControlLayout> controls;
    for (const Heading& heading : Headings)
        controls.push_back(label(QString::fromLatin1(heading.name), {heading.left, heading.top, heading.width, 300},
            bold, heading.align, QString::fromLatin1(heading.caption)));
    // Counts from 1 and goes into the names lblCaption1 to lblCaption11 and lblCode1 to lblCode11.
    // A line inserted in the table renumbers the ones after it.
    int n = 0;
    for (const Line& line : Lines) {
        ++n;
        controls.push_back(label(QStringLiteral("lblCaption%1").arg(n),
            {CaptionLeft, line.top, line.captionWidth, line.captionHeight}, plain, TextAlign::Left,
            QString::fromLatin1(line.caption)));
        controls.push_back(label(QStringLiteral("lblCode%1").arg(n), {CodeLeft, line.top, CodeWidth, CellHeight}, bold,
            TextAlign::Center, QString::fromLatin1(line.code)));
        for (int c = 0; c < 3; ++c) {
            const Cell& cell = line.cells[c];
            const QString column = QString::fromLatin1(cell.column);
            const QRect box{ColumnLefts[c], line.top, CellWidth, CellHeight};
            // The figure is bound through dataField, not through the name. The high school cell of
            // B-1 is named Text1 but prints AICFHigh, while its elementary neighbour has no
            // boxName and becomes txtAICFElementary.
            controls.push_back({.kind = ControlKind::Field,
                .name = cell.boxName ? QString::fromLatin1(cell.boxName) : QStringLiteral("txt") + column,
                .rect = box, .dataField = column, .format = Format, .font = plain, .align = TextAlign::Right});
            // A line of zero height along the cell's lower edge; for A-1 it lies at 920 + 300 =
            // 1220. It is named after the column even where the box has its own name, as in
            // lnAICFHigh under Text1.
            controls.push_back({.kind = ControlKind::Line, .name = QStringLiteral("ln") + column,
                .rect = {box.left(), line.top + CellHeight, CellWidth, 0}});
            // Added after the field that has the same place. The field remains in the layout with
            // its data column, and the shape is 5 twips wider than the cell, so it reaches just
            // past the right edge.
            if (cell.cover)
                controls.push_back({.kind = ControlKind::FilledRect, .name = QString::fromLatin1(cell.cover),
                    .rect = {box.left(), line.top, 1905, CellHeight}, .foreColor = CoverColour});
        }
    }
    return controls;
}

ReportLayout buildLayout()
{
    // The width of 14190 has to hold the widest parts, the right block of the page header and the
    // footer's stamp, which both end at 14144. The report header and footer have no controls. The
    // detail section is marked to be kept together because its lines form one page of the form.
    return ReportLayout{
        .name = Module,
        .reportWidth = 14190,
        .defaultFont = plain,
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1629,
                .controls = pageHeaderControls(
                    {.ruleWidth = 14000, .nameWidth = 7344, .rightLeft = 10144, .rightWidth = 4000})},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 8091, .keepTogether = true,
                .controls = detailControls()},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1248,
                .controls = pageFooterControls()},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter},
        },
    };
}

} // namespace

const ReportLayout& rptAttCoeLayout()
{
    // Built on the first call, when the tables and fonts above are ready, and kept until the
    // program ends, so it outlives the reports made from it in normal use.
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptAttCoe()
{
    // Each call gives the caller a separate report to own, while the layout is shared by all of
    // them.
    return std::make_unique<Report>(rptAttCoeLayout(), formReportEvents(Module));
}

} // namespace screens::county
