#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::selpa_tax {

// The printed special education tax allocation: one line per SELPA unit of
// the county with the percentage allocated to it, then the percentage
// allocated in all and the percentage left unallocated (written by the print
// driver). Without a printer it tells the user what to check.
const platform::report::ReportLayout& rptSpEdTaxAllocLayout();

// A new rptSpEdTaxAlloc object.
std::unique_ptr<platform::report::Report> createRptSpEdTaxAlloc();

} // namespace screens::selpa_tax
