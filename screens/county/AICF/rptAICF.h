#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::county {

// The printed adults in correctional facilities form: under the page header
// naming the LEA and period, line A-1 with its ADA and the certification of
// line A-2, printed "Yes" or "No" (the report query gives the words).
const platform::report::ReportLayout& rptAICFLayout();

// A new rptAICF object with the frame's printer-error handler (module "rptAICF").
std::unique_ptr<platform::report::Report> createRptAICF();

} // namespace screens::county
