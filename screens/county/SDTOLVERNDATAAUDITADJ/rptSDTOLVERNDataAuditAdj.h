#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::county {

// The printed school district TOLVERN audit adjustments: the district's one
// row of net changes on a page of its own.
const platform::report::ReportLayout& rptSDTOLVERNDataAuditAdjLayout();
std::unique_ptr<platform::report::Report> createRptSDTOLVERNDataAuditAdj();

} // namespace screens::county
