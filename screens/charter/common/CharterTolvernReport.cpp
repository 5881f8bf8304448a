/*
 * Hands its arguments unchanged to the county TOLVERN layout; what sets the charter forms apart is
 * the page argument, which defaults to CharterTolvernPage.
 */
#include "screens/charter/common/CharterTolvernReport.h"

#include <utility>

namespace screens::charter::report {

using namespace platform::report;

ReportLayout charterTolvernReportLayout(const QString& name, int detailHeight, bool pageBreakBefore,
    std::vector<ControlLayout> detailControls, const county::report::TolvernReportPage& page)
{
    return county::report::tolvernReportLayout(name, detailHeight, pageBreakBefore, std::move(detailControls), page);
}

} // namespace screens::charter::report
