#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::charter {

// The printed charter funded ADA allocation: one band per
// AttCsFundADAAllocation row of the school (one district of residence) with
// its residence, lines D-1 to D-12 by grade span and the two program flags
// of D-9 as stored (1 or 0). Each band starts a landscape page; taller than
// the page, it goes on between two lines under the repeated page header.
const platform::report::ReportLayout& rptAttCsFundADAAllocationLayout();
std::unique_ptr<platform::report::Report> createRptAttCsFundADAAllocation();

} // namespace screens::charter
