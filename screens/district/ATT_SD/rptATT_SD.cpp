/*
 * Builds the fixed layout of a printed attendance form and hands out Report objects over it. A
 * table of Line records drives the detail section: addLine turns each record into a caption, a
 * line code and five cells, each cell being either a bound value box with a rule under it or a
 * black rectangle. Headings and block captions are placed separately at absolute positions, so the
 * table, the headings and the keep-together spans must agree with one another. The layout is built
 * on the first request, and the same object is returned from then on.
 */
#include "screens/district/ATT_SD/rptATT_SD.h"

#include "screens/common/FormReportEvents.h"
#include "screens/district/DistrictReportFrame.h"

#include <array>

namespace screens::district {

using namespace platform::report;
using report::filledRule;
using report::label;

namespace {

const ReportFont plain{QStringLiteral("Courier New"), 9, false};
const ReportFont bold{QStringLiteral("Courier New"), 9, true};
// The second part of the format is for negative values, so a loss of -1234.5 prints as (1,234.50)
// without a minus sign.
const QString money = QStringLiteral("#,##0.00;(#,##0.00)");

// The five value columns: grade spans and total.
const std::array<QString, 5> spans{QStringLiteral("GradesTKTO3"), QStringLiteral("Grades4TO6"),
                                   QStringLiteral("Grades7TO8"), QStringLiteral("Grades9TO12"),
                                   QStringLiteral("Total")};
// Left edges in twips, in the order of spans, with index 4 for the Total. They are 1644 apart, so
// a usual cell of 1500 leaves a gap of 144, and the last one ends at 12624 + 1500 = 14124, inside
// the report width of 14316.
constexpr std::array<int, 5> columnLeft{6048, 7692, 9336, 10980, 12624};
constexpr int cellWidth = 1500;
constexpr int cellHeight = 300;

// How the value boxes of a line sit in their columns.
enum class Boxes {
    Usual,        // 1500 wide in the five columns
    TotalAt12672, // the Total box 48 twips right of its column
    // The span boxes of this kind and of GainLossSum share their right edge, in the first column
    // 6048 + 1550 = 5973 + 1625 = 7598, so the right-aligned figures of C-10 to C-12 stand under
    // each other.
    GainLoss,     // spans 1550 wide, the Total 1625 wide at 12524
    GainLossSum,  // all 1625 wide from 75 left of the columns, lines 50 right of them
};

// One line of the detail: its code, the top of its value row, its caption
// and which cells are shaded (no value box; a black cell).
struct Line {
    // Printed beside the values and also built into the names of the line's labels, rectangles and
    // rules, so two lines with the same code would produce controls with the same names.
    QString code;
    int top;
    QString caption;
    int captionHeight;
    QString prefix;                   // the column of a span is prefix + span
    // Indexed like spans, with 4 for the Total; an entry that leaves this out has all five cells
    // open.
    std::array<bool, 5> shaded{};
    QString totalColumn{};            // when the Total is not prefix + "Total"
    bool boldCaption = false;
    // Any negative number means the caption starts level with the value row.
    int captionTop = -1;              // when the caption starts above its values
    int captionWidth = 5200;
    Boxes boxes = Boxes::Usual;
};

// Shared by lines A-1, C-1, C-4, C-7 and C-10, so a change of wording here reaches all of them and
// must still fit each caption height.
const QString regularAda = QStringLiteral(
    "Regular ADA (includes Opportunity Classes, Home and Hospital, Special Day Class, and Continuation Zerirovad)");
const QString extendedYear = QStringLiteral("Extended Year Special Zerirovad [EC 56345 (b)(3)] (Divisor 175)");
// Begins with a space because it is appended directly to the words "Section A" in the captions of
// B-1 to B-4.
const QString inSectionA = QStringLiteral(
    " or in the Attendance Supplement School District, Attendance Basic Aid Choice/Court-Ordered Voluntary Pupil "
    "Transfer, and Attendance Basic Aid Open Enrollment entry screens ");

// Tops are twips from the start of the detail section, so a line that moves or grows must be
// checked against its neighbours. The caption of B-4, for example, starts at 10085 and is 1650
// high, ending at 11735, above B-5 at 11815; started level with its values at 10224 it would reach
// 11874 and run into B-5. Positional entries follow the member order of Line; entries that skip a
// member use designated initialisers, since C++ does not allow mixing the two in one list.
std::vector<Line> lines()
{
    // Fills the shaded position in C-3, C-6 and C-9, whose positional entries must go on to
    // totalColumn; their five cells stay open.
    constexpr std::array<bool, 5> none{};
    return {
        {QStringLiteral("A-1"), 450, regularAda, 700, QStringLiteral("RegularADA_")},
        {QStringLiteral("A-2"), 1215, extendedYear, 480, QStringLiteral("ExtYearSpEd_")},
        {QStringLiteral("A-3"), 1755,
         QStringLiteral("Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366 (a)(7)] and/or Nonpublic, "
                        "Nonsectarian Schools - Licensed Children's Institutions"),
         925, QStringLiteral("SpEd_56366_")},
        {QStringLiteral("A-4"), 2745,
         QStringLiteral("Extended Year Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366 (a)(7)] and/or "
                        "Nonpublic, Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)"),
         925, QStringLiteral("ExtYearSpEd_56366_")},
        {.code = QStringLiteral("A-5"), .top = 3735,
         .caption = QStringLiteral("Community Day School [EC 48660] (Divisor 70/135/180) "), .captionHeight = 475,
         .prefix = QStringLiteral("CommDaySchool_"), .captionWidth = 3456},
        {.code = QStringLiteral("A-6"), .top = 4275, .caption = QStringLiteral("ADA Totals (Sum of A-1 through A-5)"),
         .captionHeight = 300, .prefix = QStringLiteral("ADATotal_"), .boldCaption = true},
        {QStringLiteral("B-1"), 5035,
         QStringLiteral("Full-Time Traditional Independent Study ADA, pursuant to EC 51747, included in Section A") +
             inSectionA,
         1445, QStringLiteral("ADA_IndStudy_")},
        {.code = QStringLiteral("B-2"), .top = 6624,
         .caption = QStringLiteral("Full-Time Traditional Independent Study ADA not eligible for general funding, "
                                   "pursuant to EC 51745.6, and not included in Section A") +
                    inSectionA,
         .captionHeight = 1725, .prefix = QStringLiteral("ADA_NEIndStudy_"), .boxes = Boxes::TotalAt12672},
        {QStringLiteral("B-3"), 8496,
         QStringLiteral("Course Based Independent Study ADA, pursuant to EC 51749.5, included in Section A") + inSectionA,
         1445, QStringLiteral("CourseBasedIndStudy_")},
        {.code = QStringLiteral("B-4"), .top = 10224,
         .caption = QStringLiteral("Course Based Independent Study ADA not eligible for general funding, pursuant to "
                                   "EC 51745.6, and not included in Section A") +
                    inSectionA,
         .captionHeight = 1650, .prefix = QStringLiteral("CourseBasedIndStudyNotElig_"), .captionTop = 10085,
         .boxes = Boxes::TotalAt12672},
        {QStringLiteral("B-5"), 11815,
         QStringLiteral("ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A "
                        "(Lines A-1 through A-5, TK/K-3 Column, First Year ADA Only)"),
         925, QStringLiteral("ADA_TransK_"), {false, true, true, true, false}},
        {QStringLiteral("B-6"), 12919,
         QStringLiteral("ADA for Students in Continuation Zerirovad included in Section A (Line A-1, Grades 9-12 "
                        "Column)"),
         700, QStringLiteral("ADA_Continuation_"), {true, true, true, false, false}},
        {QStringLiteral("B-7"), 13798,
         QStringLiteral("ADA for Students in Opportunity Classes included in Section A (Line A-1, Total Column)"), 475,
         QStringLiteral("ADA_Opportunity_"), {true, true, true, true, false}},
        {QStringLiteral("C-1"), 18268, regularAda, 700, QStringLiteral("PY_AttCharterSchool_RegularADA_")},
        {QStringLiteral("C-2"), 19100, extendedYear, 500, QStringLiteral("PY_AttCharterSchool_ExtYearSpEd_")},
        {QStringLiteral("C-3"), 19732, QStringLiteral("ADA Totals (C-1 + C-2)"), 300,
         QStringLiteral("PY_AttCharterSchool_Total_"), none, QStringLiteral("PY_AttCharterSchool_ADA_Total"), true},
        {QStringLiteral("C-4"), 21444, regularAda, 700, QStringLiteral("PY_AttNonCharterSchool_RegularADA_")},
        {QStringLiteral("C-5"), 22254, extendedYear, 500, QStringLiteral("PY_AttNonCharterSchool_ExtYearSpEd_")},
        {QStringLiteral("C-6"), 22864, QStringLiteral("ADA Totals (C-4 + C-5)"), 300,
         QStringLiteral("PY_AttNonCharterSchool_Total_"), none, QStringLiteral("PY_AttNonCharterSchool_ADA_Total"), true},
        {.code = QStringLiteral("C-7"), .top = 26052, .caption = regularAda, .captionHeight = 700,
         .prefix = QStringLiteral("PY_DistResNonCharterSchool_RegularADA_"), .captionTop = 25908},
        {QStringLiteral("C-8"), 26760, extendedYear, 500, QStringLiteral("PY_DistResNonCharterSchool_ExtYearSpEd_")},
        {QStringLiteral("C-9"), 27412, QStringLiteral("ADA Totals (C-7 + C-8)"), 300,
         QStringLiteral("PY_DistResNonCharterSchool_Total_"), none,
         QStringLiteral("PY_DistResNonCharterSchool_ADA_Total"), true},
        {.code = QStringLiteral("C-10"), .top = 29100, .caption = regularAda, .captionHeight = 700,
         .prefix = QStringLiteral("GainLoss_RegularADA_"), .boxes = Boxes::GainLoss},
        {.code = QStringLiteral("C-11"), .top = 29900, .caption = extendedYear, .captionHeight = 500,
         .prefix = QStringLiteral("GainLoss_ExtYearSpEd_"), .boxes = Boxes::GainLoss},
        {.code = QStringLiteral("C-12"), .top = 30524, .caption = QStringLiteral("ADA Totals (C-10 + C-11)"),
         .captionHeight = 300, .prefix = QStringLiteral("GainLoss_Total_"),
         .totalColumn = QStringLiteral("GainLoss_ADA_Total"), .boldCaption = true, .boxes = Boxes::GainLossSum},
    };
}

// The left edge and width of the value box of column `i`.
std::pair<int, int> boxOf(Boxes boxes, size_t i)
{
    // The index must be 0 to 4, as it also reads columnLeft without a range check.
    const bool total = i == 4;
    switch (boxes) {
    case Boxes::Usual:
        break;
    case Boxes::TotalAt12672:
        // Only the Total moves, to 12672 through 14172; the spans of such a line leave the switch
        // and get the usual box.
        if (total)
            return {12672, cellWidth};
        break;
    case Boxes::GainLoss:
        return total ? std::pair{12524, 1625} : std::pair{columnLeft[i], 1550};
    case Boxes::GainLossSum:
        // Widening to the left stops at 6048 - 75 = 5973 in the first column, just clear of the
        // line code label, which ends at 5444 + 510 = 5954.
        return {columnLeft[i] - 75, 1625};
    }
    return {columnLeft[i], cellWidth};
}

// Appends two labels and then the five cells. A line without shading adds twelve controls (two
// labels, five value boxes, five rules); B-5, with three shaded cells, adds nine. Totals are not
// added up here: a total line such as A-6 prints its own columns, ADATotal_GradesTKTO3 to
// ADATotal_Total.
void addLine(std::vector<ControlLayout>& controls, const Line& line)
{
    // Only the caption can start higher; the line code and the values stay at line.top, which
    // keeps them level with each other.
    const int captionTop = line.captionTop >= 0 ? line.captionTop : line.top;
    controls.push_back(label(QStringLiteral("lblCaption_") + line.code,
                             {144, captionTop, line.captionWidth, line.captionHeight}, line.boldCaption ? bold : plain,
                             TextAlign::Left, line.caption));
    controls.push_back(label(QStringLiteral("lblLine_") + line.code, {5444, line.top, 510, cellHeight}, plain,
                             TextAlign::Center, line.code));
    for (size_t i = 0; i < spans.size(); ++i) {
        // A shaded cell gets neither a value box nor a rule, so a value held in that column of the
        // row would not appear on paper. The rectangle takes the usual column position whatever
        // the line's Boxes kind.
        if (line.shaded[i]) {
            controls.push_back({.kind = ControlKind::FilledRect,
                                .name = QStringLiteral("shp%1_%2").arg(line.code, spans[i]),
                                .rect = {columnLeft[i], line.top, cellWidth, cellHeight}});
            continue;
        }
        // The column name must match the data row exactly. A-1 gives RegularADA_GradesTKTO3 for
        // the first span, while the Total of C-3 takes PY_AttCharterSchool_ADA_Total instead of
        // the PY_AttCharterSchool_Total_Total its prefix would give.
        const QString column = (i == 4 && !line.totalColumn.isEmpty()) ? line.totalColumn : line.prefix + spans[i];
        const auto [left, width] = boxOf(line.boxes, i);
        controls.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txt") + column,
                            .rect = {left, line.top, width, cellHeight}, .dataField = column, .format = money,
                            .font = plain, .align = TextAlign::Right});
        // The rule is always 1500 wide, even under a wider box. On a GainLossSum line the shift of
        // 50 makes it end with its box: 6048 + 50 + 1500 = 7598 in the first column.
        const int lineLeft = columnLeft[i] + (line.boxes == Boxes::GainLossSum ? 50 : 0);
        controls.push_back({.kind = ControlKind::Line, .name = QStringLiteral("lin%1_%2").arg(line.code, spans[i]),
                            .rect = {lineLeft, line.top + cellHeight, cellWidth, 0}});
    }
}

// Places one row of the five headings over the value columns. The suffix keeps the names of the
// two rows apart: lblHeadingA_1 to lblHeadingA_5 at the top of the detail and lblHeadingC_1 to
// lblHeadingC_5 over the prior-year lines.
void addColumnHeadings(std::vector<ControlLayout>& controls, int top, const QString& suffix)
{
    const std::array<QString, 5> headings{QStringLiteral("TK/K-3"), QStringLiteral("Grades 4-6"),
                                          QStringLiteral("Grades 7-8"), QStringLiteral("Grades 9-12"),
                                          QStringLiteral("Total")};
    for (size_t i = 0; i < headings.size(); ++i)
        controls.push_back(label(QStringLiteral("lblHeading%1_%2").arg(suffix).arg(i + 1),
                                 {columnLeft[i], top, cellWidth, 240}, bold, TextAlign::Center, headings[i]));
}

// Collects the headings, the block captions and the blank boxes first and the table lines last.
// Every control carries its absolute position, so a new heading has to be given a free band
// between the lines by hand.
std::vector<ControlLayout> detailControls()
{
    std::vector<ControlLayout> controls;
    controls.push_back(label(QStringLiteral("lblRegularADA"), {144, 85, 5200, 240}, bold, TextAlign::Left,
                             QStringLiteral("Regular ADA")));
    addColumnHeadings(controls, 85, QStringLiteral("A"));
    controls.push_back(
        label(QStringLiteral("lblOther"), {144, 4700, 5200, 240}, bold, TextAlign::Left, QStringLiteral("Other")));
    controls.push_back(label(QStringLiteral("lblPriorYear"), {144, 16704, 5200, 240}, bold, TextAlign::Left,
                             QStringLiteral("Prior Year ADA Adjustment (P-1 and P-2 only)")));
    // The headings are repeated here because the prior-year lines start far below the first row of
    // headings.
    addColumnHeadings(controls, 16704, QStringLiteral("C"));

    controls.push_back(label(
        QStringLiteral("lblBlock1"), {144, 17136, 5472, 1000}, bold, TextAlign::Left,
        QStringLiteral("Prior Year P-2 ADA for pupils attending a charter school sponsored by the district in the "
                       "current year who attended a non-charter school of the district in the prior year [EC "
                       "42238.051(a)(2)(B)].")));
    controls.push_back(label(
        QStringLiteral("lblBlock2"), {144, 20400, 5616, 975}, bold, TextAlign::Left,
        QStringLiteral("Prior Year P-2 ADA for pupils attending a non-charter school in the current year who attended "
                       "a charter school sponsored by the district in the prior year [EC 42238.051(a)(2)(C)].")));
    controls.push_back(label(QStringLiteral("lblBlock3"), {144, 25056, 5200, 700}, bold, TextAlign::Left,
                             QStringLiteral("Prior Year P-2 ADA attributable to district resident pupils attending a "
                                            "non-charter school [EC 42238.052].")));
    controls.push_back(label(
        QStringLiteral("lblBlock4"), {144, 28000, 5040, 980}, bold, TextAlign::Left,
        QStringLiteral("Gain or Loss of ADA due to a Reorganization or Transfer of Territory [EC 42238.05 (a)(3)]. If "
                       "the ADA adjustment is a loss, report the loss as a negative number in Line C-10 or C-11.")));
    // Blank boxes that keep two bands of the page empty.
    controls.push_back(label(QStringLiteral("lblBlank1"), {144, 14544, 5040, 2016}, bold, TextAlign::Left, {}));
    // Covers 23328 to 24912, between the end of C-6 at 23164 and the caption of the next block at
    // 25056.
    controls.push_back(label(QStringLiteral("lblBlank2"), {144, 23328, 5040, 1584}, bold, TextAlign::Left, {}));

    // The order of the table is the order in which the controls are added; where they print
    // depends only on their tops.
    for (const Line& line : lines())
        addLine(controls, line);
    return controls;
}

// The groups of lines that end in their total, each with the heading or
// block caption above it: a page break never separates them. The other lines
// (B-1 to B-7) stand alone and are divided where the page ends.
std::vector<KeepTogetherSpan> totalledGroups()
{
    // Each pair is the top and bottom of one group. The bottom is the top of the total row plus
    // cellHeight, for A-6 4275 + 300 = 4575, which is where the rule under the total is drawn. A
    // pair must follow whenever the first heading or the total row of its group moves.
    return {
        {85, 4275 + cellHeight},    // Regular ADA
        {16704, 19732 + cellHeight}, // the prior-year heading, the first block: C-1 to C-3
        {20400, 22864 + cellHeight}, // C-4 to C-6
        {25056, 27412 + cellHeight}, // C-7 to C-9
        {28000, 30524 + cellHeight}, // C-10 to C-12
    };
}

// Joins the five sections. Only the page header, the detail and the page footer are given a height
// and controls. The detail height of 30990 has to cover the lowest rule, under C-12 at 30524 + 300
// = 30824, so it must grow if lines are added below.
ReportLayout buildLayout()
{
    return ReportLayout{
        .name = QStringLiteral("rptATT_SD"),
        .reportWidth = 14316,
        .defaultFont = {QStringLiteral("Arial"), 7.5},
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1485,
             .controls = report::pageHeaderControls()},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 30990,
             .keepTogetherSpans = totalledGroups(), .controls = detailControls()},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1017,
             .controls = report::pageFooterControls()},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter},
        },
    };
}

} // namespace

const ReportLayout& rptATT_SDLayout()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The build reads the string constants above, so the first call belongs after the
    // program's globals have been initialised.
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptATT_SD()
{
    // Each call makes a separate Report owned by the caller, while the layout passed in is the
    // shared one.
    return std::make_unique<Report>(rptATT_SDLayout(),
                                    formReportEvents(QStringLiteral("rptATT_SD")));
}

} // namespace screens::district
