#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::county {

// The printed foster youth necessary small high school form: under the page
// header the note, the election and the three conditions, the school's codes
// and name, and lines.
const platform::report::ReportLayout& rptFosterYouthNSHSLayout();

// A new rptFosterYouthNSHS object with the frame's printer-error handler.
std::unique_ptr<platform::report::Report> createRptFosterYouthNSHS();

} // namespace screens::county
