#include "screens/county/common/TolvernReportFrame.h"

#include "screens/common/ReportPageFooter.h"

#include <QColor>

#include <utility>

namespace screens::county::report {

using namespace platform::report;

namespace {

const ReportFont Plain{QStringLiteral("Courier New"), 9, false};
const ReportFont Bold{QStringLiteral("Courier New"), 9, true};
const QColor RuleColour(64, 0, 64);

// A header line that the print driver fills: one line, cut at its width
// rather than wrapped into the line below.
ControlLayout headerLine(const QString& name, QRect rect, TextAlign align = TextAlign::Left)
{
    ControlLayout line = label(name, rect, true, {}, align);
    line.wordWrap = false;
    return line;
}

std::vector<ControlLayout> pageHeaderControls(int ruleWidth)
{
    const int rightPart = 144 + ruleWidth - 4020;
    constexpr TextAlign Right = TextAlign::Right;
    ControlLayout title = label(QStringLiteral("lblformname"), {144, 144, ruleWidth, 240}, true,
        QStringLiteral("lblformname"), TextAlign::Center);
    title.font = ReportFont{QStringLiteral("Courier New"), 10.5, true};
    title.canGrow = true;
    return {
        title,
        filledRule(QStringLiteral("Shape2"), {144, 432, ruleWidth, 45}),
        headerLine(QStringLiteral("lblCountyName"), {144, 576, 5760, 240}),
        headerLine(QStringLiteral("lblFiscalYear"), {rightPart, 576, 4020, 240}, Right),
        headerLine(QStringLiteral("lblDistrictName"), {144, 864, 5880, 240}),
        headerLine(QStringLiteral("lblperiod"), {rightPart, 864, 4020, 240}, Right),
        label(QStringLiteral("Label9"), {144, 1152, 1440, 240}, true, QStringLiteral("CDS CODE")),
        headerLine(QStringLiteral("lblCountyID"), {1584, 1152, 570, 240}),
        headerLine(QStringLiteral("lblDistrictID"), {2160, 1152, 870, 240}),
        headerLine(QStringLiteral("lblSchoolID"), {3024, 1152, 1440, 240}),
        headerLine(QStringLiteral("lblcertkey"), {rightPart, 1152, 4020, 240}, Right),
        filledRule(QStringLiteral("Shape1"), {144, 1440, ruleWidth, 45}),
    };
}

std::vector<ControlLayout> pageFooterControls(int ruleWidth)
{
    return reportPageFooter({.ruleWidth = ruleWidth, .productWidth = ruleWidth + 6, .pageWidth = ruleWidth,
        .stampLeft = 144 + ruleWidth - 4194, .font = Bold, .canGrow = true, .ruleColour = RuleColour});
}

} // namespace

ControlLayout label(const QString& name, QRect rect, bool bold, const QString& caption, TextAlign align)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .font = bold ? Bold : Plain,
        .align = align, .canGrow = true};
}

ControlLayout field(const QString& name, QRect rect, const QString& column, const QString& format, bool bold,
    TextAlign align)
{
    return {.kind = ControlKind::Field, .name = name, .rect = rect, .dataField = column, .format = format,
        .font = bold ? Bold : Plain, .align = align, .canGrow = true};
}

ControlLayout underline(const QString& name, int left, int top, int width)
{
    return {.kind = ControlKind::Line, .name = name, .rect = {left, top, width, 0}};
}

ControlLayout filledRule(const QString& name, QRect rect)
{
    return {.kind = ControlKind::FilledRect, .name = name, .rect = rect, .foreColor = RuleColour};
}

ReportLayout tolvernReportLayout(
    const QString& name, int detailHeight, bool pageBreakBefore, std::vector<ControlLayout> detailControls,
    const ReportPageShape& shape)
{
    return ReportLayout{
        .name = name,
        .orientation = shape.orientation,
        .reportWidth = shape.ruleWidth + 294,
        .margins = shape.margins,
        .defaultFont = ReportFont{QStringLiteral("Arial"), 7.5, false},
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = shape.headerHeight,
                .controls = pageHeaderControls(shape.ruleWidth)},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = detailHeight,
                .keepTogether = true, .pageBreak = pageBreakBefore ? PageBreak::Before : PageBreak::None,
                .controls = std::move(detailControls)},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = shape.footerHeight,
                .controls = pageFooterControls(shape.ruleWidth)},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter, .height = 2},
        },
    };
}

} // namespace screens::county::report
