#pragma once

namespace platform {
class KeyedCollection;
}
namespace platform::db {
class Recordset;
}

namespace sumforge {

// The shape of every calculation procedure: the caller's open recordset, whose
// computed columns it fills in place, and the call's parameters (may be null;
// passed on untouched). The result says whether the calculation succeeded.
using CalculationProcedure = bool (*)(platform::db::Recordset& CurrentValues,
                                      platform::KeyedCollection* Params);

} // namespace sumforge
