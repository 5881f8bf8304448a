#pragma once

#include "platform/report/Report.h"

#include <memory>

namespace screens::charter {

// The printed single-track part of the all-charter-district screen: the
// charter status answers, the resident lines, the non-resident
// lines B-1 to B-13 and the lines C-1 to C-4 by grade span, landscape.
std::unique_ptr<platform::report::Report> createRptAttCsACD();

} // namespace screens::charter
