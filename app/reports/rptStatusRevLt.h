#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace app {

// The LEA status report of the district revenue limit adjustment: per LEA
// the record count of form 92. Landscape.
const platform::report::ReportLayout& rptStatusRevLtLayout();
std::unique_ptr<platform::report::Report> createRptStatusRevLt();

} // namespace app
