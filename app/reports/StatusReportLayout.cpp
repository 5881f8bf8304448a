/*
 * Turns one report's measurements and control lists into a complete seven-section layout, and
 * creates report objects that share the same two event handlers. The small builders make single
 * controls in a common font. A report gathers these in its parts, statusReportLayout merges them
 * with the fixed header and footer labels, and createStatusReport takes the result. Sections and
 * controls are known by their names, so code that looks one up depends on the strings used here.
 */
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

// Sets on the created object the same orientation 2 that statusReportLayout writes into the
// layout, so the two values have to change together.
void onInitialize(Report& report)
{
    report.setOrientation(2);
}

void onError(Report& report, const ReportJobError& error, bool& showError)
{
    // The trap gets the report's own name because several reports share this handler. The answer
    // of reportMissingPrinter is not needed: when it declines, showError keeps its value.
    platform::errors::trap(report.name(), QStringLiteral("DataReport_Error"),
        [&] { reportMissingPrinter(error, showError); });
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
        .wordWrap = false};
}

ControlLayout statusCountBox(const QString& name, QRect rect, const QString& column)
{
    // Starting from statusBox keeps the font and the single-line rule, so a change there reaches
    // the count boxes too.
    ControlLayout box = statusBox(name, rect, column);
    box.align = TextAlign::Center;
    return box;
}

ControlLayout statusRule(const QString& name, QRect rect, const QColor& colour)
{
    return {.kind = ControlKind::FilledRect, .name = name, .rect = rect, .foreColor = colour};
}

ControlLayout statusLine(const QString& name, QRect rect)
{
    return {.kind = ControlKind::Line, .name = name, .rect = rect};
}

StatusPageFooter leaStatusPageFooter()
{
    // The bar runs from 144 to 144 + 14240 = 14384, and the stamp ends at 11384 + 3000 = 14384.
    // Version, page count and stamp share the line at 720: the page box overlaps the other two,
    // but its text is centred near 7144, between the version's end at 1944 and the stamp's start
    // at 11384.
    return {
        .height = 1080,
        .organisation = {144, 144, 6000, 240},
        .product = {144, 432, 9000, 240},
        .version = {144, 720, 1800, 240},
        .page = {144, 720, 14000, 240},
        // Ends with the bar above it.
        .stamp = {11384, 720, 3000, 240},
        .controls = {statusRule(QStringLiteral("Line6"), {144, 0, 14240, 30})},
    };
}

ReportLayout statusReportLayout(const StatusReportParts& parts)
{
    const StatusPageHeader& top = parts.pageHeader;
    std::vector<ControlLayout> header{
        statusLabel(QStringLiteral("Label15"), top.title, parts.title, TextAlign::Center),
        statusLabel(QStringLiteral("lblCountyName"), top.county, QString()),
        statusLabel(QStringLiteral("lblFiscalYear"), top.fiscalYear, QString(), TextAlign::Right),
        statusLabel(QStringLiteral("lblperiod"), top.period, QString(), TextAlign::Right),
    };
    header.insert(header.end(), top.controls.begin(), top.controls.end());

    const StatusPageFooter& bottom = parts.pageFooter;
    // A copy, so the caller's parts stay unchanged and can be used again. The report's own
    // controls come first here and the fixed lines after them, the reverse of the page header.
    std::vector<ControlLayout> footer = bottom.controls;
    const std::vector<ControlLayout> lines{
        statusLabel(QStringLiteral("Label18"), bottom.organisation, QStringLiteral("Norvania Davevododi of Zerirovad")),
        statusLabel(QStringLiteral("Label19"), bottom.product, QString()),
        statusLabel(QStringLiteral("lblVersion"), bottom.version, QString()),
        statusLabel(QStringLiteral("Label16"), bottom.page, QStringLiteral("Page %p of %P"), TextAlign::Center),
        statusLabel(QStringLiteral("Label17"), bottom.stamp, QStringLiteral("%d  %T"), TextAlign::Right),
    };
    footer.insert(footer.end(), lines.begin(), lines.end());

    // The section numbers do not follow the order of the page: Section3 is the page footer and
    // Section1 the detail. The group header has no height and is there for its groupOn column,
    // which ends a group, and prints its footer, when the district name changes.
    return ReportLayout{
        .name = parts.name,
        .caption = QStringLiteral("LEA Status Report"),
        .orientation = 2,
        .reportWidth = parts.reportWidth,
        .defaultFont = fontOf(false),
        .sections = {
            {.name = QStringLiteral("Section6"), .kind = SectionKind::ReportHeader, .height = 0},
            {.name = QStringLiteral("Section2"), .kind = SectionKind::PageHeader, .height = top.height,
                .controls = header},
            {.name = QStringLiteral("Section4"), .kind = SectionKind::GroupHeader, .height = 0,
                .groupOn = {QStringLiteral("school_district_name")}},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = parts.detailHeight,
                .keepTogether = true, .controls = parts.detail},
            {.name = QStringLiteral("Section5"), .kind = SectionKind::GroupFooter, .height = parts.groupFooterHeight,
                .keepTogether = true, .controls = parts.groupFooter},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::PageFooter, .height = bottom.height,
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
