/*
 * Lays out a status report with a single count column, bound to form 92, beside the district's
 * name. The fixed description goes straight to statusReportLayout, with no report footer or group
 * footer set; rptStatusRevLtLayout keeps the result for createRptStatusRevLt to build reports
 * from.
 */
#include "app/reports/rptStatusRevLt.h"

#include "app/reports/StatusReportLayout.h"

namespace app {

using namespace platform::report;
using namespace app::statusreports;

namespace {

ReportLayout buildLayout()
{
    return statusReportLayout({
        .name = QStringLiteral("rptStatusRevLt"),
        .title = QStringLiteral("LEA Programs Status -  Revenue Limit"),
        .reportWidth = 14400,
        .pageHeader = {
            .height = 1500,
            .title = {144, 0, 14000, 285},
            .county = {144, 576, 6042, 240},
            .fiscalYear = {12384, 288, 1700, 240},
            .period = {12384, 576, 1700, 240},
            .controls = {statusLabel(QStringLiteral("Label36"), {7880, 930, 3928, 240},
                    QStringLiteral("District Revenue Limit Adjustment"), TextAlign::Center)},
        },
        .detailHeight = 300,
        .detail = {statusBox(QStringLiteral("Text1"), {144, 0, 7476, 240}, QStringLiteral("school_district_name")),
            statusCountBox(QStringLiteral("txtCOERL"), {7880, 0, 3915, 240}, QStringLiteral("92"))},
        .pageFooter = leaStatusPageFooter(),
    });
}

} // namespace

const ReportLayout& rptStatusRevLtLayout()
{
    // The first call builds the layout; later calls return the same object, so a reference to it
    // can be held.
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptStatusRevLt()
{
    return createStatusReport(rptStatusRevLtLayout());
}

} // namespace app
