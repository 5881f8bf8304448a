#pragma once

#include "platform/report/Report.h"

#include <memory>

namespace screens::charter {

// The printed multi-track part of the county-operated charter attendance
// form: one block per AttCoeCsTrack row with its track name, days of
// operation and lines C-3 to C-8 by Elementary, High School and Total.
std::unique_ptr<platform::report::Report> createRptAttCoeCsTrack();

} // namespace screens::charter
