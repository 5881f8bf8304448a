#include "screens/district/ATT_SD_BS/rptATT_SD_BS.h"

#include "screens/common/FormReportEvents.h"
#include "screens/district/ResidenceAttendanceReport.h"

namespace screens::district {

using namespace platform::report;

namespace {

const QString Module = QStringLiteral("rptATT_SD_BS");

ReportLayout buildLayout()
{
    // The captions of lines B-1 to B-3 take these heights on paper.
    return report::residenceAttendanceLayout(Module, report::basicAidOtherLines({700, 700, 475}),
        report::ResidenceBlockRule::UnderTheResidence);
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
