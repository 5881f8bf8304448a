#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::charter {

// The printed charter ADA allocation: one band per AttCsADAAllocation row of
// the school (one district of residence) with its residence and lines D-1 to
// D-10 by grade span, each band kept whole on one landscape page.
const platform::report::ReportLayout& rptAttCsADAAllocationLayout();
std::unique_ptr<platform::report::Report> createRptAttCsADAAllocation();

} // namespace screens::charter
