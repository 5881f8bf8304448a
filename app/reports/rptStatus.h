#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace app {

// The LEA status report of the school districts and charter schools: one
// row per LEA with the record count of each of the 19 numbered programs
// (column 8 is not used), and their legend in the report footer. Landscape.
const platform::report::ReportLayout& rptStatusLayout();
std::unique_ptr<platform::report::Report> createRptStatus();

} // namespace app
