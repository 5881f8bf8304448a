#pragma once

#include "core/clsGlobalParam.h"

#include <QString>

#include <optional>

namespace screens::district {

// Check/Save checks the district's small school rows only once the district's
// attendance screen (form 21) has passed its own edit check and, for a
// district flagged for the 2501 test outside Annual, only while the
// district's attendance total (lines) lies between 0 and 2501,
// both excluded. The tests run in that order; the first that fails gives its
// message, and none failing gives nothing. Reads the attendance screen's
// status row, the district's directory row and its attendance row for the
// context's fiscal year, period, county and district, and writes nothing.
// Errors are thrown to the caller.
std::optional<QString> smallSchoolEditCheckRefusal(const core::clsGlobalParam& GParam, bool annual);

// Whether the working period is Annual or the corrected Annual, as the main
// window's period menus show it (the period mode without a main window).
bool annualPeriodChosen();

} // namespace screens::district
