#include "app/reports/rptStatusSelpa.h"

#include "app/reports/StatusReportLayout.h"

namespace app {

using namespace platform::report;
using namespace app::statusreports;

namespace {

// Every text of the report is Courier New bold: the title 9.75 pt, the column
// headings and the LEA's name 8.25 pt, the others 9 pt.
void setCourierNewBold(ReportLayout& layout)
{
    const QStringList small{
        QStringLiteral("Label35"), QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Text1")};
    for (SectionLayout& section : layout.sections) {
        for (ControlLayout& control : section.controls) {
            if (control.kind != ControlKind::Label && control.kind != ControlKind::Field)
                continue;
            const double size = control.name == u"Label15" ? 9.75 : small.contains(control.name) ? 8.25 : 9;
            control.font = {QStringLiteral("Courier New"), size, true};
        }
    }
}

// The bars of the page header and footer.
const QColor BarColour(64, 0, 64);

// The vertical lines that box the headings and, on every line, the columns
// below them: at the left edge, between the LEA's name and the three counts,
// and at the right edge. The detail's line at the left edge is shorter.
struct ColumnLine {
    const char* heading;
    const char* detail;
    int left;
    int detailHeight;
};

constexpr ColumnLine ColumnLines[] = {
    {"Line3", "Line5", 130, 300},
    {"Line44", "Line40", 8888, 315},
    {"Line7", "Line8", 10616, 315},
    {"Line1", "Line4", 12344, 315},
    {"Line37", "Line21", 14220, 315},
};

ReportLayout buildLayout()
{
    StatusReportParts parts{
        .name = QStringLiteral("rptStatusSelpa"),
        .title = QStringLiteral("LEA Programs Status - SELPA"),
        .reportWidth = 14250,
        .pageHeader = {
            .height = 1414,
            .title = {144, 0, 14031, 240},
            .county = {144, 576, 6042, 240},
            .fiscalYear = {12384, 288, 1860, 240},
            .period = {12384, 576, 1860, 240},
            // The headings stand between the two bars; the two long ones take two lines.
            .controls = {
                statusLabel(QStringLiteral("Label35"), {8928, 1095, 1755, 288}, QStringLiteral("Infant Funding"),
                    TextAlign::Center),
                statusLabel(QStringLiteral("Label1"), {10656, 883, 1725, 500},
                    QStringLiteral("Extraordinary Cost Pool (ECP)"), TextAlign::Center),
                statusLabel(QStringLiteral("Label2"), {12384, 883, 1740, 500},
                    QStringLiteral("ECP for Mental Health Services"), TextAlign::Center),
                statusRule(QStringLiteral("Shape3"), {144, 864, 14070, 30}, BarColour),
                statusRule(QStringLiteral("Shape2"), {144, 1375, 14070, 30}, BarColour),
            },
        },
        // The LEA's name is 240 high: its 8.25 pt line needs more than 180.
        .detailHeight = 315,
        .detail = {
            statusBox(QStringLiteral("Text1"), {144, 0, 8496, 240}, QStringLiteral("school_district_name")),
            statusCountBox(QStringLiteral("txtInfant"), {8928, 0, 1755, 315}, QStringLiteral("102")),
            statusCountBox(QStringLiteral("txtECP"), {10656, 0, 1728, 315}),
            statusCountBox(QStringLiteral("txtMentalHealth"), {12384, 0, 1728, 315}),
            statusLine(QStringLiteral("Line26"), {144, 0, 14070, 0}),
            statusLine(QStringLiteral("Line2"), {140, 315, 14070, 0}),
        },
        .pageFooter = {
            .height = 960,
            .organisation = {144, 144, 5184, 240},
            .product = {144, 432, 11520, 240},
            .version = {144, 720, 1440, 240},
            .page = {144, 720, 14100, 240},
            .stamp = {11232, 720, 3000, 240},
            .controls = {statusRule(QStringLiteral("Shape1"), {144, 0, 14100, 30}, BarColour)},
        },
    };
    for (const ColumnLine& line : ColumnLines) {
        parts.pageHeader.controls.push_back(statusLine(QString::fromLatin1(line.heading), {line.left, 864, 0, 550}));
        parts.detail.push_back(statusLine(QString::fromLatin1(line.detail), {line.left, 0, 0, line.detailHeight}));
    }
    ReportLayout layout = statusReportLayout(parts);
    setCourierNewBold(layout);
    return layout;
}

} // namespace

const ReportLayout& rptStatusSelpaLayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptStatusSelpa()
{
    return createStatusReport(rptStatusSelpaLayout());
}

} // namespace app
