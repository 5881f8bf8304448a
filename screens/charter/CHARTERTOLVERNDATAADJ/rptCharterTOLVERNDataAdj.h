#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::charter {

// The printed charter school TOLVERN enrollment adjustments: the school's
// one row, lines.
const platform::report::ReportLayout& rptCharterTOLVERNDataAdjLayout();
std::unique_ptr<platform::report::Report> createRptCharterTOLVERNDataAdj();

} // namespace screens::charter
