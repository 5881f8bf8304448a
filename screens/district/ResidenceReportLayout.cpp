/*
 * Describes, as a ReportLayout, one printed block per district of residence between the shared
 * page header and footer. residenceReportLayout calls detailControls, which places the residence
 * lines, the grid from spanLines at fixed tops, and then the caller's lines one below another from
 * firstOtherTop. Positions down to the "Other" heading are fixed, so only the caller's lines
 * change how tall the block is. detailControls returns that height with the controls, and it
 * serves both as the section height and as the span kept together on a page.
 */
#include "screens/district/ResidenceReportLayout.h"

#include "screens/district/DistrictReportFrame.h"

#include <array>

namespace screens::district::report {

using namespace platform::report;

namespace {

const ReportFont plain{QStringLiteral("Courier New"), 9, false};
const ReportFont bold{QStringLiteral("Courier New"), 9, true};
const QString money = QStringLiteral("#,##0.00;(#,##0.00)");
const QString wholeNumber = QStringLiteral("0;(0)");

// Read by the same index as headings and columnLeft, so the three lists must keep one order.
const std::array<QString, 5> spans{QStringLiteral("GradesTKTO3"), QStringLiteral("Grades4TO6"),
    QStringLiteral("Grades7TO8"), QStringLiteral("Grades9TO12"), QStringLiteral("Total")};
const std::array<QString, 5> headings{QStringLiteral("TK/K-3"), QStringLiteral("Grades 4-6"),
    QStringLiteral("Grades 7-8"), QStringLiteral("Grades 9-12"), QStringLiteral("Total")};
// The captions end at 144 + 5200 = 5344 and the line codes at 5444 + 510 = 5954, so both stay
// clear of the first column at 6048.
constexpr std::array<int, 5> columnLeft{6048, 7692, 9336, 10980, 12624};
constexpr int cellWidth = 1500;
constexpr int cellHeight = 300;
// The "Other" heading, its first line, and the space between lines.
constexpr int otherHeadingTop = 5560;
constexpr int firstOtherTop = 5885;
constexpr int lineGap = 60;

ControlLayout field(const QString& column, QRect rect, const QString& format, TextAlign align)
{
    // The rectangle's height is a starting height, since canGrow is set on these fields. A
    // district name too long for its 240 line is the likeliest to need it.
    return {.kind = ControlKind::Field, .name = QStringLiteral("txt") + column, .rect = rect, .dataField = column,
        .format = format, .font = plain, .align = align, .canGrow = true};
}

// One line of section A: its code, the top of its values, its caption, and
// the stem of its five span columns.
struct SpanLine {
    QString code;
    int top;
    QString caption;
    int captionHeight;
    // Joined to a span name by an underscore to form the data column: RegularADA with Grades4TO6
    // gives RegularADA_Grades4TO6. A changed stem therefore reads a different column.
    QString stem;
    bool boldCaption = false;
};

// The tops are written out, not worked out from the heights, so a taller caption means moving the
// lines below it by hand. A-1 ends at 1300 + 700 = 2000, 65 above A-2, and A-6 ends at 5425, 135
// above the "Other" heading.
std::vector<SpanLine> spanLines()
{
    return {
        {QStringLiteral("A-1"), 1300,
            QStringLiteral("Regular ADA (includes Opportunity Classes, Home and Hospital, Special Day Class, and "
                           "Continuation Zerirovad)"),
            700, QStringLiteral("RegularADA")},
        {QStringLiteral("A-2"), 2065, QStringLiteral("Extended Year Special Zerirovad [EC 56345 (b)(3)] (Divisor 175)"),
            480, QStringLiteral("ExtYearSpEd")},
        {QStringLiteral("A-3"), 2605,
            QStringLiteral("Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366 (a)(7)] and/or Nonpublic, "
                           "Nonsectarian Schools - Licensed Children's Institutions"),
            925, QStringLiteral("SpEd_56366")},
        {QStringLiteral("A-4"), 3595,
            QStringLiteral("Extended Year Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366 (a)(7)] "
                           "and/or Nonpublic, Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)"),
            925, QStringLiteral("ExtYearSpEd_56366")},
        {QStringLiteral("A-5"), 4585, QStringLiteral("Community Day School [EC 48660] (Divisor 70/135/180) "), 475,
            QStringLiteral("CommDaySchool")},
        {QStringLiteral("A-6"), 5125, QStringLiteral("ADA Totals (Sum of A-1 through A-5)"), 300,
            QStringLiteral("ADATotal"), true},
    };
}

// Places the two controls to the left of a line's figures, for section A and the caller's lines
// alike. The code becomes part of both control names, as in lblCaption_A-1 and lblLine_A-1, so a
// code used twice in a block would repeat those names.
void addLine(std::vector<ControlLayout>& controls, const QString& code, int top, const QString& caption,
    int captionHeight, bool boldCaption)
{
    controls.push_back(label(QStringLiteral("lblCaption_") + code, {144, top, 5200, captionHeight},
        boldCaption ? bold : plain, TextAlign::Left, caption, true));
    controls.push_back(
        label(QStringLiteral("lblLine_") + code, {5444, top, 510, cellHeight}, plain, TextAlign::Center, code));
}

// The controls of one block and the height the block takes.
std::pair<std::vector<ControlLayout>, int> detailControls(const std::vector<OtherLine>& otherLines)
{
    std::vector<ControlLayout> controls{
        label(QStringLiteral("lblResCounty"), {144, 85, 2600, 240}, bold, TextAlign::Left,
            QStringLiteral("County of Residence")),
        field(QStringLiteral("RES_COUNTY_ID"), {2880, 85, 600, 240}, wholeNumber, TextAlign::Left),
        field(QStringLiteral("RES_COUNTY_NAME"), {3600, 85, 6000, 240}, QString(), TextAlign::Left),
        label(QStringLiteral("lblResDistrict"), {144, 385, 2600, 240}, bold, TextAlign::Left,
            QStringLiteral("District of Residence")),
        field(QStringLiteral("RES_SCHOOL_DISTRICT_ID"), {2880, 385, 600, 240}, wholeNumber, TextAlign::Left),
        field(QStringLiteral("RES_SCHOOL_DISTRICT_NAME"), {3600, 385, 6000, 240}, QString(), TextAlign::Left),
        label(QStringLiteral("lblRegularADA"), {144, 900, 5200, 240}, bold, TextAlign::Left,
            QStringLiteral("Regular ADA")),
        label(QStringLiteral("lblOther"), {144, otherHeadingTop, 5200, 240}, bold, TextAlign::Left,
            QStringLiteral("Other")),
    };
    for (std::size_t i = 0; i < headings.size(); ++i)
        controls.push_back(label(QStringLiteral("lblHeading%1").arg(i + 1), {columnLeft[i], 900, cellWidth, 240},
            bold, TextAlign::Center, headings[i]));
    for (const SpanLine& line : spanLines()) {
        addLine(controls, line.code, line.top, line.caption, line.captionHeight, line.boldCaption);
        for (std::size_t i = 0; i < spans.size(); ++i)
            controls.push_back(field(line.stem + u'_' + spans[i], {columnLeft[i], line.top, cellWidth, cellHeight},
                money, TextAlign::Right));
    }
    // top is where the next line starts and bottom is where the last caption ended, which keeps
    // the final gap out of the closing space. With captions of 240 and 480, the lines run from
    // 5885 to 6125 and from 6185 to 6665.
    int top = firstOtherTop;
    int bottom = top;
    for (const OtherLine& line : otherLines) {
        addLine(controls, line.code, top, line.caption, line.captionHeight, false);
        // The single figure takes the first column's place, and the other four stay blank on this
        // line.
        controls.push_back(field(line.column, {columnLeft[0], top, cellWidth, cellHeight}, money, TextAlign::Right));
        bottom = top + line.captionHeight;
        top = bottom + lineGap;
    }
    // Following the same two captions, the rule falls at 6845 and the block is 6945 high; the rule
    // is 20 thick, so 80 of space is left under it. With no lines, bottom is still 5885, giving a
    // rule at 6065 and a height of 6165.
    const int ruleTop = bottom + 180;
    controls.push_back(filledRule(QStringLiteral("ShapeBlock"), {144, ruleTop, 14106, 20}));
    return {std::move(controls), ruleTop + 100};
}

} // namespace

ReportLayout residenceReportLayout(const QString& name, const std::vector<OtherLine>& otherLines)
{
    // controls is moved into the detail section below, so nothing after that may read it.
    auto [controls, height] = detailControls(otherLines);
    return ReportLayout{
        .name = name,
        .reportWidth = 14316,
        .defaultFont = {QStringLiteral("Arial"), 7.5},
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1485,
                .controls = pageHeaderControls()},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = height,
                .keepTogetherSpans = {{0, height}}, .controls = std::move(controls)},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1017,
                .controls = pageFooterControls()},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter},
        },
    };
}

} // namespace screens::district::report
