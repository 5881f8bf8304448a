#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::district {

// The printed form of the basic aid open enrollment screen: landscape, one
// block per saved district of residence (its county and district, lines A-1
// to A-6 by grade span, B-1 to B-3) under a page header naming the LEA and
// period, over a footer with the page count. The answer to the second-year
// question is not printed.
const platform::report::ReportLayout& rptATT_SD_BAOELayout();

// A new rptATT_SD_BAOE object: created landscape, with its printer-error
// handler (the printer set-up message when no printer is installed, otherwise
// the central error handler, module "rptATT_SD_BAOE", procedure "DataReport_Error").
std::unique_ptr<platform::report::Report> createRptATT_SD_BAOE();

} // namespace screens::district
