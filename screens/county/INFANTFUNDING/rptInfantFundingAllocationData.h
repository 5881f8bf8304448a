#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::county {

// The infant funding allocation data report: under a page header naming the
// SELPA, its administrative unit and the LEA, one block per member district
// comparing the units allocated to the units operated in every setting, for
// P-1 (lines) and P-2. The print routine supplies
// the rows and the header's texts.
const platform::report::ReportLayout& rptInfantFundingAllocationDataLayout();

// A new report object with the frame's printer-error handler
// (module "rptInfantFundingAllocationData") and no orientation of its own:
// it prints in the printer's, which its print run sets to portrait.
std::unique_ptr<platform::report::Report> createRptInfantFundingAllocationData();

} // namespace screens::county
