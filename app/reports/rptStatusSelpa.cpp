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

// A record count bound when the report is printed, centred in its column.
ControlLayout countBox(const QString& name, QRect rect)
{
    ControlLayout box = statusBox(name, rect, QString());
    box.align = TextAlign::Center;
    return box;
}

ReportLayout buildLayout()
{
    StatusReportParts parts{
        .name = QStringLiteral("rptStatusSelpa"),
        .title = QStringLiteral("LEA Programs Status - SELPA"),
        .reportWidth = 14250,
        .pageHeaderHeight = 1414,
        .pageFooterHeight = 960,
        .barWidth = 14070,
        .lowerBarTop = 1375,
    };
    // The headings stand between the two bars; the two long ones take two lines.
    parts.headings = {
        statusLabel(QStringLiteral("Label35"), {8928, 1095, 1755, 288}, QStringLiteral("Infant Funding"),
            TextAlign::Center),
        statusLabel(QStringLiteral("Label1"), {10656, 883, 1725, 500}, QStringLiteral("Extraordinary Cost Pool (ECP)"),
            TextAlign::Center),
        statusLabel(QStringLiteral("Label2"), {12384, 883, 1740, 500},
            QStringLiteral("ECP for Mental Health Services"), TextAlign::Center),
    };
    // The LEA's name is 240 high: its 8.25 pt line needs more than 180.
    parts.detail = {
        statusBox(QStringLiteral("Text1"), {144, 0, 8496, 240}, QStringLiteral("school_district_name")),
        statusBox(QStringLiteral("txtInfant"), {8928, 0, 1755, 315}, QStringLiteral("102")),
        countBox(QStringLiteral("txtECP"), {10656, 0, 1728, 315}),
        countBox(QStringLiteral("txtMentalHealth"), {12384, 0, 1728, 315}),
    };
    parts.detailHeight = 315;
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
