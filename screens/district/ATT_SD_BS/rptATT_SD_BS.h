#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::district {

// The printed form of the basic aid choice attendance screen: landscape, one
// block per district of residence (its county and district, lines
// by grade span, B-1 transitional kindergarten, B-2 continuation and B-3
// opportunity classes) under a page header naming the LEA and period, over a
// footer with the page count. The print routine writes the header and footer
// labels by name.
const platform::report::ReportLayout& rptATT_SD_BSLayout();

// A new rptATT_SD_BS object: created landscape, with its printer-error
// handler (the printer set-up message when no printer is installed, otherwise
// the central error handler, module "rptATT_SD_BS", procedure "DataReport_Error").
std::unique_ptr<platform::report::Report> createRptATT_SD_BS();

} // namespace screens::district
