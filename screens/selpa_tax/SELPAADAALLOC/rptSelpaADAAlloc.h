#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::selpa_tax {

// The printed SELPA ADA allocation: a page per SELPA of the county with the
// county office's two ADA figures, the parts allocated to the SELPA and
// their total, negatives in parentheses.
const platform::report::ReportLayout& rptSelpaADAAllocLayout();

// A new rptSelpaADAAlloc object.
std::unique_ptr<platform::report::Report> createRptSelpaADAAlloc();

} // namespace screens::selpa_tax
