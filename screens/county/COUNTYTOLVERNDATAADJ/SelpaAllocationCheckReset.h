#pragma once

namespace core {
class clsGlobalParam;
}

namespace screens::county {

// The SELPA ADA allocation screen (form 88) of the same county, district,
// fiscal year and period loses its edit-check result whenever the county
// office's TOLVERN enrollment adjustments change: a status row that counts
// records gets 0 errors, 0 warnings and no check date, one that counts none
// no counts and no check date. Its other columns and every other status row
// stay as they are. Throws when the database refuses the write.
void resetSelpaAllocationCheck(const core::clsGlobalParam& GParam);

} // namespace screens::county
