#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::district {

// The printed form of the district attendance screen: one landscape page
// set-up over the district's ATT_SD row, lines A-1 to C-12 by grade span
// under a page header naming the LEA and period, over a footer with the page
// count. The print routine writes the header and footer labels by name.
const platform::report::ReportLayout& rptATT_SDLayout();

// A new rptATT_SD object: created landscape, with its printer-error handler
// (the printer set-up message when no printer is installed, otherwise the
// central error handler, module "rptATT_SD", procedure "DataReport_Error").
std::unique_ptr<platform::report::Report> createRptATT_SD();

} // namespace screens::district
