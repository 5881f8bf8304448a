#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::county {

// The infant units transferred: one record a page, the sending or receiving
// SELPA administrative unit and the district with their ids and names under
// the captions of the transfer's direction, then the four units. A blank form
// shows the two general captions in their place.
const platform::report::ReportLayout& rptInfantFundingTransferLayout();

// A new report object with the frame's printer-error handler
// (module "rptInfantFundingTransfer") and no orientation of its own:
// it prints in the printer's, which its print run sets to portrait.
std::unique_ptr<platform::report::Report> createRptInfantFundingTransfer();

} // namespace screens::county
