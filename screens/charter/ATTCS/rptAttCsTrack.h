#pragma once

#include "platform/report/Report.h"

#include <memory>

namespace screens::charter {

// The printed multi-track part of the charter attendance screen: one block
// per AttCsTrack row of the school with its track name, days of operation and
// lines C-3 to C-10 by grade span, landscape.
std::unique_ptr<platform::report::Report> createRptAttCsTrack();

} // namespace screens::charter
