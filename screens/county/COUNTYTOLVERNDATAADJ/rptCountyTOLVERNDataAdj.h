#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::county {

// The printed county TOLVERN enrollment adjustments: one page per district of
// residence with its two counts.
const platform::report::ReportLayout& rptCountyTOLVERNDataAdjLayout();
std::unique_ptr<platform::report::Report> createRptCountyTOLVERNDataAdj();

} // namespace screens::county
