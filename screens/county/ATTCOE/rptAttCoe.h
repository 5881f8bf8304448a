#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::county {

// The printed county office attendance, landscape: lines and B-1
// to B-7 in an Elementary, a High School and a Total column. The three cells
// that do not apply (B-1 and B-2 Elementary, B-7 High School) are covered.
const platform::report::ReportLayout& rptAttCoeLayout();

// A new rptAttCoe object with the frame's printer-error handler.
std::unique_ptr<platform::report::Report> createRptAttCoe();

} // namespace screens::county
