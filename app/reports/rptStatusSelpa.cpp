#include "app/reports/rptStatusSelpa.h"

#include "app/reports/StatusReportLayout.h"

namespace app {

using namespace platform::report;
using namespace app::statusreports;

namespace {

ReportLayout buildLayout()
{
    StatusReportParts parts{
        .name = QStringLiteral("rptStatusSelpa"),
        .title = QStringLiteral("LEA Programs Status - SELPA"),
    };
    parts.headings = {
        statusLabel(QStringLiteral("lblInfant"), {8928, 930, 1755, 480}, QStringLiteral("Infant Funding"),
            TextAlign::Center),
        statusLabel(QStringLiteral("lblECP"), {10656, 930, 1725, 480}, QStringLiteral("Extraordinary Cost Pool (ECP)"),
            TextAlign::Center),
        statusLabel(QStringLiteral("lblMentalHealth"), {12384, 930, 1740, 480},
            QStringLiteral("ECP for Mental Health Services"), TextAlign::Center),
    };
    parts.detail = {
        statusBox(QStringLiteral("Text1"), {144, 0, 8496, 240}, QStringLiteral("school_district_name")),
        statusBox(QStringLiteral("txtInfant"), {8928, 0, 1755, 240}, QStringLiteral("102")),
        statusBox(QStringLiteral("txtECP"), {10656, 0, 1728, 240}, QString()),
        statusBox(QStringLiteral("txtMentalHealth"), {12384, 0, 1728, 240}, QString()),
    };
    parts.detailHeight = 300;
    return statusReportLayout(parts);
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
