#pragma once

namespace core {
class clsGlobalParam;
}

namespace entry {

// The SELPA ADA allocation screen (form 88) reads the county office's
// attendance figures: a save or delete of them makes its edit check stale.
// The county office's status row of form 88 (SCHOOL_ID 0) for the fiscal
// year, period, county and district of GParam keeps 0 errors and 0 warnings
// when it counts records, none when it does not, and no edit-check date.
// Runs on the shared connection, inside the caller's transaction; a failure
// throws.
void resetSelpaAllocationEditCheck(const core::clsGlobalParam& GParam);

} // namespace entry
