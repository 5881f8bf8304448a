/*
 * Turns a list of single-figure lines and a few page heights into a complete ReportLayout for
 * attendance kept per district of residence. residenceAttendanceLayout has detailControls place
 * one record's block: the residence lines, the grade-span grid from the shared section A table,
 * then the caller's lines stacked downwards. The height found by that stacking comes back through
 * a reference and sizes the detail section, so the controls are built before the layout.
 * basicAidOtherLines prepares such a list from the shared section B table.
 */
#include "screens/district/ResidenceAttendanceReport.h"

#include "screens/district/ATT_SD/SectionALines.h"
#include "screens/district/DistrictReportFrame.h"

#include <algorithm>
#include <array>

namespace screens::district::report {

using namespace platform::report;

namespace {

const ReportFont plain{QStringLiteral("Courier New"), 9, false};
const ReportFont bold{QStringLiteral("Courier New"), 9, true};
// The part after the semicolon is the pattern for negative figures, so -1234.5 prints as
// (1,234.50) rather than with a minus sign.
const QString money = QStringLiteral("#,##0.00;(#,##0.00)");
const QString wholeNumber = QStringLiteral("0;(0)");

// Column name endings, in the order of headings and columnLeft. All three are read by the same
// index, so a span moved in one must move in the others, or figures print under the wrong heading.
const std::array<QString, 5> spans{QStringLiteral("GradesTKTO3"), QStringLiteral("Grades4TO6"),
    QStringLiteral("Grades7TO8"), QStringLiteral("Grades9TO12"), QStringLiteral("Total")};
const std::array<QString, 5> headings{QStringLiteral("TK/K-3"), QStringLiteral("Grades 4-6"),
    QStringLiteral("Grades 7-8"), QStringLiteral("Grades 9-12"), QStringLiteral("Total")};
// Each column starts 1644 after the one before: a 1500 cell plus a gap of 144. The last ends at
// 12624 + 1500 = 14124, inside the rule's right end at 14250 and the report width of 14316.
constexpr std::array<int, 5> columnLeft{6048, 7692, 9336, 10980, 12624};
constexpr int cellWidth = 1500;
constexpr int cellHeight = 300;

// Lines on paper: the top of each line's values and its caption's height.
constexpr std::array<std::pair<int, int>, 6> sectionAPlaces{
    {{1300, 700}, {2065, 480}, {2605, 925}, {3595, 925}, {4585, 475}, {5125, 300}}};
// Midway between the district of residence line and "Regular ADA".
constexpr int residenceRuleTop = 755;
constexpr int otherHeadingTop = 5560;
constexpr int firstOtherTop = 5885;
constexpr int lineGap = 60;

ControlLayout field(const QString& column, QRect rect, const QString& format, TextAlign align)
{
    return {.kind = ControlKind::Field, .name = QStringLiteral("txt") + column, .rect = rect, .dataField = column,
        .format = format, .font = plain, .align = align};
}

void addLineLabels(std::vector<ControlLayout>& controls, const QString& code, int top, const QString& caption,
    int captionHeight, bool boldCaption)
{
    controls.push_back(label(QStringLiteral("lblCaption_") + code, {144, top, 5200, captionHeight},
        boldCaption ? bold : plain, TextAlign::Left, caption));
    controls.push_back(
        label(QStringLiteral("lblLine_") + code, {5444, top, 510, cellHeight}, plain, TextAlign::Center, code));
}

// The height of the district of residence's name: where no rule parts the
// residence lines from "Regular ADA", a name of two lines wraps into the blank
// space between them without moving the lines below down.
int residenceNameHeight(ResidenceBlockRule rule) { return rule == ResidenceBlockRule::AtTheEnd ? 480 : 240; }

// The block of one record; its height leaves room for a closing rule below
// the last line.
std::vector<ControlLayout> detailControls(
    const std::vector<OtherReportLine>& otherLines, ResidenceBlockRule rule, int& height)
{
    std::vector<ControlLayout> controls{
        label(QStringLiteral("lblResCounty"), {144, 85, 2600, 240}, bold, TextAlign::Left,
            QStringLiteral("County of Residence")),
        field(QStringLiteral("RES_COUNTY_ID"), {2880, 85, 600, 240}, wholeNumber, TextAlign::Left),
        field(QStringLiteral("RES_COUNTY_NAME"), {3600, 85, 6000, 240}, QString(), TextAlign::Left),
        label(QStringLiteral("lblResDistrict"), {144, 385, 2600, 240}, bold, TextAlign::Left,
            QStringLiteral("District of Residence")),
        field(QStringLiteral("RES_SCHOOL_DISTRICT_ID"), {2880, 385, 600, 240}, wholeNumber, TextAlign::Left),
        field(QStringLiteral("RES_SCHOOL_DISTRICT_NAME"), {3600, 385, 6000, residenceNameHeight(rule)}, QString(),
            TextAlign::Left),
        label(QStringLiteral("lblRegularADA"), {144, 900, 5200, 240}, bold, TextAlign::Left,
            QStringLiteral("Regular ADA")),
        label(QStringLiteral("lblOther"), {144, otherHeadingTop, 5200, 240}, bold, TextAlign::Left,
            QStringLiteral("Other")),
    };
    for (std::size_t i = 0; i < headings.size(); ++i)
        controls.push_back(label(QStringLiteral("lblHeading%1").arg(i + 1), {columnLeft[i], 900, cellWidth, 240},
            bold, TextAlign::Center, headings[i]));
    for (std::size_t l = 0; l < sectionALines.size(); ++l) {
        // Line and place are paired by position only, so sectionAPlaces must hold an entry for
        // each shared line, in the same order.
        const SectionALine& line = sectionALines[l];
        const auto [top, captionHeight] = sectionAPlaces[l];
        addLineLabels(controls, QString::fromLatin1(line.number), top, QString::fromLatin1(line.text), captionHeight,
            line.totalsOnly);
        for (std::size_t i = 0; i < spans.size(); ++i)
            controls.push_back(field(QString::fromLatin1(line.stem) + u'_' + spans[i],
                {columnLeft[i], top, cellWidth, cellHeight}, money, TextAlign::Right));
    }
    int top = firstOtherTop;
    for (const OtherReportLine& line : otherLines) {
        addLineLabels(controls, line.code, top, line.caption, line.captionHeight, false);
        controls.push_back(field(line.column, {columnLeft[0], top, cellWidth, cellHeight}, money, TextAlign::Right));
        top += line.captionHeight + lineGap;
    }
    // top already stands one gap past the last caption, so that gap is taken back before 180 of
    // space is added. With three captions of 240, top runs 5885, 6185, 6485, 6785, which puts
    // closingTop at 6905 and the height at 7005.
    const int closingTop = top - lineGap + 180;
    // The upper rule at 755 lies between a one-line district name, ending at 385 + 240 = 625, and
    // the heading at 900. A two-line name would reach 865 and cross it. The height is counted from
    // closingTop in either case.
    const int ruleTop = rule == ResidenceBlockRule::AtTheEnd ? closingTop : residenceRuleTop;
    controls.push_back(filledRule(QStringLiteral("ShapeBlock"), {144, ruleTop, 14106, 20}));
    height = closingTop + 100;
    return controls;
}

} // namespace

ReportLayout residenceAttendanceLayout(const QString& name, const std::vector<OtherReportLine>& otherLines,
    ResidenceBlockRule rule, const ResidencePage& page)
{
    int linesHeight = 0;
    std::vector<ControlLayout> detail = detailControls(otherLines, rule, linesHeight);
    // The larger height wins: for lines needing 7005, a detailHeight of 8000 leaves 995 blank, and
    // one of 0 gives 7005. The span kept together covers the lines alone, not that blank tail.
    return ReportLayout{
        .name = name,
        .reportWidth = 14316,
        .defaultFont = {QStringLiteral("Arial"), 7.5},
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = page.pageHeaderHeight,
                .controls = pageHeaderControls({.titleTop = page.titleTop})},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail,
                .height = std::max(page.detailHeight, linesHeight), .keepTogetherSpans = {{0, linesHeight}},
                .controls = std::move(detail)},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = page.pageFooterHeight,
                .controls = pageFooterControls()},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter},
        },
    };
}

std::vector<OtherReportLine> basicAidOtherLines(const std::array<int, 3>& captionHeights)
{
    std::vector<OtherReportLine> lines;
    // Each B line takes the height at its own position, so the shared table may hold no more lines
    // than the three heights passed in. Code, column and caption are all strings, so swapping two
    // of them here would still compile.
    for (std::size_t i = 0; i < sectionBLines.size(); ++i)
        lines.push_back({QString::fromLatin1(sectionBLines[i].number), QString::fromLatin1(sectionBLines[i].field),
            QString::fromLatin1(sectionBLines[i].text), captionHeights[i]});
    return lines;
}

} // namespace screens::district::report
