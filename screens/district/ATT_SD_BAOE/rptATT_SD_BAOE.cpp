#include "screens/district/ATT_SD_BAOE/rptATT_SD_BAOE.h"

#include "screens/common/FormReportEvents.h"
#include "screens/district/ResidenceAttendanceReport.h"

namespace screens::district {

using namespace platform::report;

namespace {

const QString Module = QStringLiteral("rptATT_SD_BAOE");

ReportLayout buildLayout()
{
    // The captions of lines B-1 to B-3 take these heights on paper.
    return report::residenceAttendanceLayout(Module, report::basicAidOtherLines({900, 480, 475}));
}

} // namespace

const ReportLayout& rptATT_SD_BAOELayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptATT_SD_BAOE()
{
    return std::make_unique<Report>(rptATT_SD_BAOELayout(), formReportEvents(Module));
}

} // namespace screens::district
