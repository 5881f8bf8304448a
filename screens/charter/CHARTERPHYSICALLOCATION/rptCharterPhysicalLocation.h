#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::charter {

// The printed charter school physical location: one line per location, its
// county and school district, each as id and name.
const platform::report::ReportLayout& rptCharterPhysicalLocationLayout();
std::unique_ptr<platform::report::Report> createRptCharterPhysicalLocation();

} // namespace screens::charter
