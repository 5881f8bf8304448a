#include "app/reports/StatusReportLayout.h"

#include "app/reports/PrinterSetupMessage.h"
#include "platform/errors/Trap.h"

namespace app::statusreports {

using namespace platform::report;

namespace {

ReportFont fontOf(bool bold)
{
    return {QStringLiteral("Arial"), 8.25, bold};
}

void onInitialize(Report& report)
{
    report.setOrientation(2);
}

void onError(Report& report, const ReportJobError&, bool& showError)
{
    platform::errors::trap(report.name(), QStringLiteral("DataReport_Error"),
        [&showError] { reportMissingPrinter(showError); });
}

} // namespace

ControlLayout statusLabel(const QString& name, QRect rect, const QString& caption, TextAlign align, bool bold)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .font = fontOf(bold),
        .align = align};
}

ControlLayout statusBox(const QString& name, QRect rect, const QString& column)
{
    // One line per box: a name longer than its box is cut at the box's edge
    // rather than running into the line below.
    return {.kind = ControlKind::Field, .name = name, .rect = rect, .dataField = column, .font = fontOf(false),
        .align = column.isEmpty() || column.front().isLetter() ? TextAlign::Left : TextAlign::Center,
        .wordWrap = false};
}

ControlLayout statusRule(const QString& name, QRect rect)
{
    return {.kind = ControlKind::FilledRect, .name = name, .rect = rect};
}

ReportLayout statusReportLayout(const StatusReportParts& parts)
{
    std::vector<ControlLayout> header{
        statusLabel(QStringLiteral("Label15"), {144, 0, 14000, 285}, parts.title, TextAlign::Center),
        statusLabel(QStringLiteral("lblCountyName"), {144, 576, 6042, 240}, QString()),
        statusLabel(QStringLiteral("lblFiscalYear"), {parts.rightColumnLeft, parts.fiscalYearTop, 1700, 240}, QString(),
            TextAlign::Right),
        statusLabel(QStringLiteral("lblperiod"), {parts.rightColumnLeft, parts.periodTop, 1700, 240}, QString(),
            TextAlign::Right),
        statusRule(QStringLiteral("Line1"), {144, 864, parts.barWidth, 30}),
        statusRule(QStringLiteral("Line2"), {144, parts.lowerBarTop, parts.barWidth, 30}),
    };
    header.insert(header.end(), parts.headings.begin(), parts.headings.end());

    const std::vector<ControlLayout> footer{
        statusLabel(
            QStringLiteral("Label18"), {144, 144, 6000, 240}, QStringLiteral("Norvania Davevododi of Zerirovad")),
        statusLabel(QStringLiteral("Label19"), {144, 432, 9000, 240}, QString()),
        statusLabel(QStringLiteral("lblVersion"), {144, 720, 1800, 240}, QString()),
        statusLabel(QStringLiteral("Label16"), {144, 720, 14000, 240}, QStringLiteral("Page %p of %P"),
            TextAlign::Center),
        statusLabel(QStringLiteral("Label17"), {parts.dateLeft, 720, 3000, 240}, QStringLiteral("%d  %T"),
            TextAlign::Right),
    };

    return ReportLayout{
        .name = parts.name,
        .caption = QStringLiteral("LEA Status Report"),
        .orientation = 2,
        .reportWidth = parts.reportWidth,
        .defaultFont = fontOf(false),
        .sections = {
            {.name = QStringLiteral("Section6"), .kind = SectionKind::ReportHeader, .height = 0},
            {.name = QStringLiteral("Section2"), .kind = SectionKind::PageHeader, .height = parts.pageHeaderHeight,
                .controls = header},
            {.name = QStringLiteral("Section4"), .kind = SectionKind::GroupHeader, .height = 0,
                .groupOn = {QStringLiteral("school_district_name")}},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = parts.detailHeight,
                .keepTogether = true, .controls = parts.detail},
            {.name = QStringLiteral("Section5"), .kind = SectionKind::GroupFooter, .height = parts.groupFooterHeight,
                .keepTogether = true, .controls = parts.groupFooter},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::PageFooter, .height = parts.pageFooterHeight,
                .controls = footer},
            {.name = QStringLiteral("Section7"), .kind = SectionKind::ReportFooter, .height = parts.reportFooterHeight,
                .keepTogether = true, .controls = parts.reportFooter},
        },
    };
}

std::unique_ptr<Report> createStatusReport(const ReportLayout& layout)
{
    return std::make_unique<Report>(layout, ReportEvents{.initialize = onInitialize, .error = onError});
}

} // namespace app::statusreports
