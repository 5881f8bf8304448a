#pragma once

namespace platform::db {
class Recordset;
}

namespace entry::modCOE {

// True when, in the current row of the infant funding recordset, the units
// allocated differ from the units operated for at least one of the four kinds
// (InAllocSDC1/InOpSDC1, InAllocSDC2/InOpSDC2, InAllocRs/InOpRs,
// InAllocDIS/InOpDIS): the programmatic justification then applies. A pair
// with an empty value counts as unknown, and a result that stays unknown
// counts as false. The recordset is only read. A failure goes to the central
// error handler (module "modCOE"); after Ignore the result is true.
bool bTab4CheckPassed(platform::db::Recordset& rs);

} // namespace entry::modCOE
