#pragma once

#include "platform/report/Report.h"

#include <memory>

namespace screens::charter {

// The printed tracks of the all-charter-district screen: for each track row
// its track, its school days and the resident and non-resident lines D-3 to
// D-22 by grade span, landscape.
std::unique_ptr<platform::report::Report> createRptAttCsACDTrack();

} // namespace screens::charter
