#pragma once

#include "platform/report/ReportLayout.h"

#include <vector>

// The three basic aid supplement summaries, each its own layout: the
// district's rptCS_BASUMMARY_11, the charter school's
// rptCS_BACHARTERSUMMARY_11 and the county office's rptCSBACOUNTYSUMMARY_11.
// In Courier New between dark purple bars: the six amount columns "A-1" to
// "A-6" of every district of residence, and a total line per district or
// county of residence.
namespace printing::summary {

std::vector<platform::report::ReportLayout> basicAidSummaryLayouts();

} // namespace printing::summary
