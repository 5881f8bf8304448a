#pragma once

#include "calculation/FormulaStep.h"

namespace platform {
class KeyedCollection;
}
namespace platform::db {
class Recordset;
}

// Calculations of the SELPA screens: mental health costs and the infant program.
namespace sumforge::modCalculationsSELPA {

bool Calculate_SELPAMENTALHEALTH(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
bool Calculate_INFANTFUNDING(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);

// Fills the current record of an infant program entitlement recordset from the
// fiscal year's parameters, the member district's rates and its allocated and
// operated units, read through a connection of its own opened from the
// component's current connection string. Works on the current record only and
// never moves the recordset. Any failure (no current record, a key that is not
// a whole number, a database that cannot be read, a missing source row, a
// division by zero, a value its column refuses) answers false; the columns
// written before it keep their values.
bool Calculate_INFANTFUNDINGBP(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);

const FormulaTable& mentalHealthFormulas();   // SELPAMENTALHEALTH
const FormulaTable& infantFundingFormulas();  // INFANTFUNDING

} // namespace sumforge::modCalculationsSELPA
