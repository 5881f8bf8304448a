#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::selpa_tax {

// The printed miscellaneous funds form: one page per TaxMisc record with its
// residence and its three money lines in whole dollars. The print driver
// fills the header and footer labels by name.
const platform::report::ReportLayout& rptTaxMiscLayout();

// A new rptTaxMisc object.
std::unique_ptr<platform::report::Report> createRptTaxMisc();

} // namespace screens::selpa_tax
