/*
 * Builds the layouts of the tax forms: a common page header and footer around detail controls that
 * each report supplies. A report gathers its detail with residenceRows and addMoneyLine and passes
 * it to taxReportLayout, which sets it between the frame's sections. No record is read here; a
 * field only carries the name of the column it will print. Positions and sizes are in twips, 1440
 * to the inch.
 */
#include "screens/selpa_tax/common/TaxReportFrame.h"

#include "screens/common/ReportPageFooter.h"

#include <QColor>

#include <utility>

namespace screens::selpa_tax::report {

using namespace platform::report;

namespace {

// These constants are built during static initialization, so no layout may be made from another
// file's static initializer; a function-local static, built on first use, avoids that.
const ReportFont Plain{QStringLiteral("Courier New"), 9, false};
const ReportFont Bold{QStringLiteral("Courier New"), 9, true};
const QColor RuleColour(64, 0, 64);
constexpr int RuleHeight = 45;

// A header line the print driver fills: one line (the report engine wraps
// one too wide for its box).
ControlLayout headerLine(const QString& name, QRect rect, TextAlign align = TextAlign::Left)
{
    ControlLayout line = label(name, rect, true, {}, align);
    // The name rows leave little room: a line at 576 ends at 816 and the next begins at 864, so a
    // second line of text would run into it.
    line.wordWrap = false;
    return line;
}

ControlLayout filledRule(const QString& name, QRect rect)
{
    // A filled rectangle gives the rule its thickness through the height of its box: 45 twips are
    // 2.25 points.
    return {.kind = ControlKind::FilledRect, .name = name, .rect = rect, .foreColor = RuleColour};
}

std::vector<ControlLayout> pageHeaderControls(const TaxReportPage& page)
{
    constexpr TextAlign Right = TextAlign::Right;
    // The title carries its own name as caption until the print driver replaces it.
    ControlLayout title = label(QStringLiteral("lblformname"), {144, 144, 9936, 240}, true,
        QStringLiteral("lblformname"), TextAlign::Center);
    title.font = ReportFont{QStringLiteral("Courier New"), 10.5, true};
    ControlLayout schoolId = headerLine(QStringLiteral("lblSchoolID"), {3024, 1152, 1440, 240});
    // Hidden and not left out, so that the control can still be found by its name.
    schoolId.visible = page.schoolIdPrints;
    const auto name = [&page](const QString& control, int top) {
        return headerLine(control, {144, top, page.nameWidth, 240});
    };
    // With the default geometry the year and period lines end at 6624 + 3444 = 10068, close to the
    // right end of the rules at 144 + 9930 = 10074. A report that changes yearLeft should change
    // yearWidth with it to keep that edge.
    return {
        title,
        filledRule(QStringLiteral("Shape2"), {144, 432, 9930, RuleHeight}),
        name(QStringLiteral("lblCountyName"), 576),
        headerLine(QStringLiteral("lblFiscalYear"), {page.yearLeft, 576, page.yearWidth, 240}, Right),
        name(QStringLiteral("lblDistrictName"), 864),
        headerLine(QStringLiteral("lblperiod"), {page.yearLeft, 864, page.yearWidth, 240}, Right),
        label(QStringLiteral("Label9"), {144, 1152, 1440, 240}, true, QStringLiteral("CDS CODE")),
        headerLine(QStringLiteral("lblCountyID"), {1584, 1152, 570, 240}),
        headerLine(QStringLiteral("lblDistrictID"), {2160, 1152, 870, 240}),
        schoolId,
        headerLine(QStringLiteral("lblcertkey"), {5904, 1152, 4170, 240}, Right),
        filledRule(QStringLiteral("Shape1"), {144, 1440, 9930, RuleHeight}),
    };
}

std::vector<ControlLayout> pageFooterControls(int productWidth)
{
    // The stamp ends at 6912 + 3000 = 9912, just inside the page width of 9924. The product line's
    // width is the one measure that varies by report.
    return reportPageFooter({.top = 144, .ruleWidth = 9936, .productWidth = productWidth, .pageWidth = 9924,
        .stampLeft = 6912, .stampWidth = 3000, .product = QStringLiteral("Vavezodararur Gatherix"), .font = Bold,
        .ruleColour = RuleColour});
}

} // namespace

// The text is fixed in the layout; an empty caption leaves it to be written later through the
// control's name.
ControlLayout label(const QString& name, QRect rect, bool bold, const QString& caption, TextAlign align)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .font = bold ? Bold : Plain,
        .align = align};
}

// Names a column in place of a caption, so the text comes from the record being printed, shaped by
// `format`.
ControlLayout field(const QString& name, QRect rect, const QString& column, const QString& format, bool bold,
    TextAlign align)
{
    return {.kind = ControlKind::Field, .name = name, .rect = rect, .dataField = column, .format = format,
        .font = bold ? Bold : Plain, .align = align};
}

// The county name's box is 471 - 111 = 360 high, and the district name's reaches to `nextRowTop`:
// for 975 that is 504. `nextRowTop` has to be at least 771, or the next row would overlap the
// district row's boxes, which are 300 high.
std::vector<ControlLayout> residenceRows(int nextRowTop)
{
    constexpr TextAlign Right = TextAlign::Right;
    constexpr int CountyTop = 111;
    constexpr int DistrictTop = 471;
    // Each name's box holds its row down to the next, so that a name that
    // wraps takes the blank below it before it moves the rows below down.
    return {
        label(QStringLiteral("lblResCounty"), {180, CountyTop, 2840, 300}, true, QStringLiteral("County of Residence")),
        field(QStringLiteral("txtRES_COUNTY_ID"), {3280, CountyTop, 1904, 300}, QStringLiteral("RES_COUNTY_ID"),
            QStringLiteral("00"), true, Right),
        field(QStringLiteral("txtResCountyName"), {5296, CountyTop, 4784, DistrictTop - CountyTop},
            QStringLiteral("ResCountyName"), {}, true, TextAlign::Left),
        label(QStringLiteral("lblResDistrict"), {180, DistrictTop, 2840, 300}, true,
            QStringLiteral("District of Residence")),
        field(QStringLiteral("txtRES_SCHOOL_DISTRICT_ID"), {3280, DistrictTop, 1900, 300},
            QStringLiteral("RES_SCHOOL_DISTRICT_ID"), QStringLiteral("0;(0)"), true, Right),
        field(QStringLiteral("txtResSchoolDistName"), {5296, DistrictTop, 4780, nextRowTop - DistrictTop},
            QStringLiteral("ResSchoolDistName"), {}, true, TextAlign::Left),
    };
}

// Adds five controls that start from the line's top. Their names are made from the line number or
// the column, so both have to be unique within a report: A-1 with column RoyaltiesBonuses gives
// lblCaption_A-1 and txtRoyaltiesBonuses.
void addMoneyLine(std::vector<ControlLayout>& controls, const MoneyGrid& grid, const MoneyLine& line)
{
    // The table's texts are read as Latin-1; UTF-8 letters beyond ASCII would come out as wrong
    // characters.
    const QString number = QString::fromLatin1(line.number);
    const QString column = QString::fromLatin1(line.column);
    controls.push_back(label(QStringLiteral("lblCaption_") + number,
        {grid.captionLeft, line.top, grid.captionWidth, line.captionHeight}, line.bold,
        QString::fromLatin1(line.caption)));
    controls.push_back(label(QStringLiteral("lblLine_") + number, {grid.numberLeft, line.top, 500, 300}, false, number,
        TextAlign::Center));
    controls.push_back(label(QStringLiteral("lblDollar_") + number, {grid.dollarLeft, line.top, 500, 300}, false,
        QStringLiteral("$"), TextAlign::Center));
    controls.push_back(field(QStringLiteral("txt") + column, {grid.amountLeft, line.top, grid.amountWidth, 300}, column,
        WholeDollars, false));
    // The rule has no height and lies on the lower edge of the amount box, at 1275 for a line at
    // 975. It stays 300 below the top even where the caption is higher.
    controls.push_back({.kind = ControlKind::Line, .name = QStringLiteral("lnUnder_") + number,
        .rect = {grid.amountLeft, line.top + 300, grid.amountWidth, 0}});
}

ReportLayout taxReportLayout(const QString& name, const TaxReportPage& page, std::vector<ControlLayout> detailControls)
{
    // The page header's 1629 leaves space under its lower rule, which ends at 1440 + 45 = 1485.
    // The detail height a report gives has to reach past its last money line: one at 1695 ends at
    // 1995, within a height of 2166.
    return ReportLayout{
        .name = name,
        .reportWidth = page.reportWidth,
        .margins = page.margins,
        .defaultFont = Plain,
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1629,
                .controls = pageHeaderControls(page)},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = page.detailHeight,
                .keepTogether = true, .pageBreak = PageBreak::Before, .controls = std::move(detailControls)},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = page.pageFooterHeight,
                .controls = pageFooterControls(page.productWidth)},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter, .height = page.reportFooterHeight},
        },
    };
}

} // namespace screens::selpa_tax::report
