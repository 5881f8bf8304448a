#pragma once

#include "platform/report/Report.h"

#include <memory>

namespace screens::charter {

// The printed track rows of the charter funded ADA screen: one block per
// AttCsFundADATrack row with its track, days, lines C-3 to C-14 and the two
// program check boxes as stored (1 or 0), landscape.
std::unique_ptr<platform::report::Report> createRptAttCsFundADATrack();

} // namespace screens::charter
