#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::county {

// The programmatic justification of the SELPA's infant funding row: the text
// as stored, wrapped onto as many lines as it needs, one record a page.
const platform::report::ReportLayout& rptInfantFundingJustificationLayout();

// A new report object with the frame's printer-error handler
// (module "rptInfantFundingJustification") and no orientation of its own:
// it prints in the printer's, which its print run sets to portrait.
std::unique_ptr<platform::report::Report> createRptInfantFundingJustification();

} // namespace screens::county
