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

ReportLayout buildLayout()
{
    StatusReportParts parts{
        .name = QStringLiteral("rptStatusSelpa"),
        .title = QStringLiteral("LEA Programs Status - SELPA"),
    };
    parts.headings = {
        statusLabel(QStringLiteral("Label35"), {8928, 930, 1755, 480}, QStringLiteral("Infant Funding"),
            TextAlign::Center),
        statusLabel(QStringLiteral("Label1"), {10656, 930, 1725, 480}, QStringLiteral("Extraordinary Cost Pool (ECP)"),
            TextAlign::Center),
        statusLabel(QStringLiteral("Label2"), {12384, 930, 1740, 480},
            QStringLiteral("ECP for Mental Health Services"), TextAlign::Center),
    };
    parts.detail = {
        statusBox(QStringLiteral("Text1"), {144, 0, 8496, 240}, QStringLiteral("school_district_name")),
        statusBox(QStringLiteral("txtInfant"), {8928, 0, 1755, 240}, QStringLiteral("102")),
        statusBox(QStringLiteral("txtECP"), {10656, 0, 1728, 240}, QString()),
        statusBox(QStringLiteral("txtMentalHealth"), {12384, 0, 1728, 240}, QString()),
    };
    parts.detailHeight = 300;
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
