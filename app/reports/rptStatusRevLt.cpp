#include "app/reports/rptStatusRevLt.h"

#include "app/reports/StatusReportLayout.h"

namespace app {

using namespace platform::report;
using namespace app::statusreports;

namespace {

ReportLayout buildLayout()
{
    StatusReportParts parts{
        .name = QStringLiteral("rptStatusRevLt"),
        .title = QStringLiteral("LEA Programs Status -  Revenue Limit"),
    };
    parts.headings = {
        statusLabel(QStringLiteral("Label36"), {7880, 930, 3928, 240},
            QStringLiteral("District Revenue Limit Adjustment"), TextAlign::Center),
    };
    parts.detail = {
        statusBox(QStringLiteral("Text1"), {144, 0, 7476, 240}, QStringLiteral("school_district_name")),
        statusBox(QStringLiteral("txtCOERL"), {7880, 0, 3915, 240}, QStringLiteral("92")),
    };
    parts.detailHeight = 300;
    return statusReportLayout(parts);
}

} // namespace

const ReportLayout& rptStatusRevLtLayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptStatusRevLt()
{
    return createStatusReport(rptStatusRevLtLayout());
}

} // namespace app
