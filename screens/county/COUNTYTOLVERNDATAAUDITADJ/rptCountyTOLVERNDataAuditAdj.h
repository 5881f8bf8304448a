#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::county {

// The printed county TOLVERN audit adjustments: one band per LEA of residence
// with all six counts, each band kept whole on one page.
const platform::report::ReportLayout& rptCountyTOLVERNDataAuditAdjLayout();
std::unique_ptr<platform::report::Report> createRptCountyTOLVERNDataAuditAdj();

} // namespace screens::county
