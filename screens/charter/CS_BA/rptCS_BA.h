#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::charter {

// The printed basic aid supplement of a charter school: landscape, one band
// per district of residence (its county and district with their names, then
// lines by grade span and Total), never split across pages, under
// the charter report header that the print routine fills.
const platform::report::ReportLayout& rptCS_BALayout();

// A new rptCS_BA object: created landscape, with the form reports' printer-error handler.
std::unique_ptr<platform::report::Report> createRptCS_BA();

} // namespace screens::charter
