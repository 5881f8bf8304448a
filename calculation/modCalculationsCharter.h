#pragma once

#include "calculation/FormulaStep.h"

namespace platform {
class KeyedCollection;
}
namespace platform::db {
class Recordset;
}

// Calculations of the charter screens.
namespace sumforge::modCalculationsCharter {

bool Calculate_CS_BA(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
bool Calculate_ATTCOECS(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
bool Calculate_ATTCOECSTRACK(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
// The all-charter-district screen totals its rows itself when it saves: this
// answers false and leaves the recordset, its position included, untouched.
bool Calculate_ATTCSACD(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);

const FormulaTable& charterBasicAidFormulas();     // CS_BA
const FormulaTable& countyCharterFormulas();       // ATTCOECS
const FormulaTable& countyCharterTrackFormulas();  // ATTCOECSTRACK

} // namespace sumforge::modCalculationsCharter
