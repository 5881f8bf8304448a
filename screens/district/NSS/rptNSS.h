#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::district {

// The printed form of the necessary small school screen: landscape, one block
// per small school (its code and name, line A-1 the funding answer, lines B-1
// and B-2 the education code of each side's basis, the current-year lines C-1
// to C-4 and the prior-year lines D-1 to D-4) under the page header naming the
// district and period, over a footer with the page count. The print routine
// writes the header and footer labels by name; the record source supplies the
// answer as "Yes"/"No" and the codes split by basis (EdCodeNSESCY, EdCodeNSESPY,
// EdCodeNSHSCY, EdCodeNSHSPY).
const platform::report::ReportLayout& rptNSSLayout();

// A new rptNSS object: created landscape, with its printer-error handler (the
// printer set-up message when no printer is installed, otherwise the central
// error handler, module "rptNSS", procedure "DataReport_Error").
std::unique_ptr<platform::report::Report> createRptNSS();

} // namespace screens::district
