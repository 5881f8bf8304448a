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
// rather than wrapped into the line below (the report engine prints the LEA
// name lines whole).
ControlLayout headerLine(const QString& name, QRect rect, TextAlign align = TextAlign::Left)
{
    ControlLayout line = label(name, rect, true, {}, align);
    line.wordWrap = false;
    return line;
}

std::vector<ControlLayout> pageHeaderControls(const TolvernPageHeader& h)
{
    constexpr TextAlign Right = TextAlign::Right;
    ControlLayout title = label(QStringLiteral("lblformname"), {144, 144, h.titleWidth, 240}, true,
        QStringLiteral("lblformname"), TextAlign::Center);
    title.font = ReportFont{QStringLiteral("Courier New"), 10.5, true};
    const auto right = [](const char* name, const HeaderLine& line, int top) {
        return headerLine(QLatin1String(name), {line.left, top, line.width, 240}, Right);
    };
    return {
        title,
        filledRule(QStringLiteral("Shape2"), {144, 432, h.upperRuleWidth, 45}),
        headerLine(QStringLiteral("lblCountyName"), {144, 576, h.countyWidth, 240}),
        right("lblFiscalYear", h.fiscalYear, 576),
        headerLine(QStringLiteral("lblDistrictName"), {144, 864, h.districtWidth, 240}),
        right("lblperiod", h.period, 864),
        label(QStringLiteral("Label9"), {144, 1152, 1440, 240}, true, QStringLiteral("CDS CODE")),
        headerLine(QStringLiteral("lblCountyID"), {1584, 1152, 570, 240}),
        headerLine(QStringLiteral("lblDistrictID"), {2160, 1152, 870, 240}),
        headerLine(QStringLiteral("lblSchoolID"), {3024, 1152, 1440, 240}),
        right("lblcertkey", h.certificate, 1152),
        filledRule(QStringLiteral("Shape1"), {144, 1440, h.lowerRuleWidth, 45}),
    };
}

std::vector<ControlLayout> pageFooterControls(const TolvernPageFooter& f)
{
    return reportPageFooter({.top = f.top, .ruleWidth = f.ruleWidth, .productWidth = f.productWidth,
        .pageWidth = f.pageWidth, .stampLeft = f.stampLeft, .stampWidth = f.stampWidth, .versionTop = f.versionTop,
        .font = Bold, .ruleColour = RuleColour});
}

} // namespace

ControlLayout label(const QString& name, QRect rect, bool bold, const QString& caption, TextAlign align)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .font = bold ? Bold : Plain,
        .align = align};
}

ControlLayout field(const QString& name, QRect rect, const QString& column, const QString& format, bool bold,
    TextAlign align)
{
    return {.kind = ControlKind::Field, .name = name, .rect = rect, .dataField = column, .format = format,
        .font = bold ? Bold : Plain, .align = align};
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
    const TolvernReportPage& page)
{
    return ReportLayout{
        .name = name,
        .orientation = page.orientation,
        .reportWidth = page.reportWidth,
        .margins = page.margins,
        .defaultFont = ReportFont{QStringLiteral("Arial"), 7.5, false},
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = page.header.height,
                .controls = pageHeaderControls(page.header)},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = detailHeight,
                .keepTogether = true, .pageBreak = pageBreakBefore ? PageBreak::Before : PageBreak::None,
                .controls = std::move(detailControls)},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = page.footer.height,
                .controls = pageFooterControls(page.footer)},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter, .height = page.reportFooterHeight},
        },
    };
}

} // namespace screens::county::report
