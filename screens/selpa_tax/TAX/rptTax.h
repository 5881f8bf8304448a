#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::selpa_tax {

// The printed property tax form: one page per Tax record with its residence,
// its tax type as text ("County", "School District"), the sixteen money lines
// in whole dollars and the explanation of negative lines. The print driver
// fills the header and footer labels by name.
const platform::report::ReportLayout& rptTaxLayout();

// A new rptTax object.
std::unique_ptr<platform::report::Report> createRptTax();

} // namespace screens::selpa_tax
