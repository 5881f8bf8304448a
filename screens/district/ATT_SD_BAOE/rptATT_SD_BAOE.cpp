#include "screens/district/ATT_SD_BAOE/rptATT_SD_BAOE.h"

#include "screens/common/FormReportEvents.h"
#include "screens/district/ResidenceAttendanceReport.h"

namespace screens::district {

using namespace platform::report;

namespace {

const QString Module = QStringLiteral("rptATT_SD_BAOE");

ReportLayout buildLayout()
{
    // The captions of lines B-1 to B-3 are as high as their four, three and
    // two lines, so that a record with a wrapped name and a page header with
    // a wrapped district line fit one page.
    return report::residenceAttendanceLayout(Module, report::basicAidOtherLines({816, 612, 408}));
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
