#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::county {

// The infant entitlement worksheet, one member district's INFANTFUNDINGBP row
// a record, each starting a page of its own and running on over as many pages
// as it takes: the units allocated and operated in P-1 and P-2 and their
// averages, the rates and ratios, and the calculation of the funding, every
// line with its Data ID. Printed for the keys INFANTFUNDINGALLOCATION and
// INFANTFUNDINGBP.
const platform::report::ReportLayout& rptInfantFundingAllocationLayout();

// A new report object with the frame's printer-error handler
// (module "rptInfantFundingAllocation") and no orientation of its own:
// it prints in the printer's, which its print run sets to portrait.
std::unique_ptr<platform::report::Report> createRptInfantFundingAllocation();

} // namespace screens::county
