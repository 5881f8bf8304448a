#pragma once

#include "core/clsGlobalParam.h"

#include <QString>

#include <optional>

namespace screens::charter {

// The basic aid supplement is edit-checked only once the charter school's
// attendance screen (form 507) has passed its own edit check. Reads that
// screen's status row for the context's fiscal year, period, county, district
// and school, found only where the school also has an attendance row. No row:
// the "No records" refusal. A row that counts records refuses with "has not
// passed" when it was never checked, its error count is unknown or above 0,
// or it changed after its last check; a row that counts none (0 or unknown)
// passes. Nothing when the check may go on. Writes nothing; errors are thrown
// to the caller.
std::optional<QString> charterAttendanceRefusal(const core::clsGlobalParam& GParam);

} // namespace screens::charter
