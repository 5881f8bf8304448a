#pragma once

#include "calculation/FormulaStep.h"

namespace platform {
class KeyedCollection;
}
namespace platform::db {
class Recordset;
}

// Calculations of the property tax and miscellaneous funds screens.
namespace sumforge::modCalculationsTaxes {

bool Calculate_TAX(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
bool Calculate_TAXMISC(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);

const FormulaTable& taxFormulas();                // TAX
const FormulaTable& miscellaneousFundsFormulas(); // TAXMISC

} // namespace sumforge::modCalculationsTaxes
