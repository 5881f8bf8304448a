#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::charter {

// The printed form of the charter status screen: one portrait page with the
// six questions and the school's saved answers under a page header naming
// the LEA and period. The print routine writes the header and footer labels
// by name.
const platform::report::ReportLayout& rptCharterStatusLayout();

// A new rptCharterStatus object, with its printer-error handler (the printer
// set-up message when no printer is installed, otherwise the central error
// handler, module "rptCharterStatus", procedure "DataReport_Error").
std::unique_ptr<platform::report::Report> createRptCharterStatus();

} // namespace screens::charter
