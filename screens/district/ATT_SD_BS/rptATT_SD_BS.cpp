#include "screens/district/ATT_SD_BS/rptATT_SD_BS.h"

#include "screens/common/FormReportEvents.h"
#include "screens/district/ResidenceAttendanceReport.h"

namespace screens::district {

using namespace platform::report;

namespace {

const QString Module = QStringLiteral("rptATT_SD_BS");

ReportLayout buildLayout()
{
    // The captions of lines B-1 to B-3 take these heights on paper. The
    // header's lines start at its top edge, so that they end above its 1380
    // twips; the record's blank foot is left off where the page ends.
    return report::residenceAttendanceLayout(Module, report::basicAidOtherLines({700, 700, 475}),
        report::ResidenceBlockRule::UnderTheResidence,
        {.pageHeaderHeight = 1380, .titleTop = 0, .detailHeight = 8565, .pageFooterHeight = 960});
}

} // namespace

const ReportLayout& rptATT_SD_BSLayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptATT_SD_BS()
{
    return std::make_unique<Report>(rptATT_SD_BSLayout(), formReportEvents(Module));
}

} // namespace screens::district
