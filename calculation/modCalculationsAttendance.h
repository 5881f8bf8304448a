#pragma once

#include "calculation/FormulaStep.h"

namespace platform {
class KeyedCollection;
}
namespace platform::db {
class Recordset;
}

// Attendance calculations of the district and county office screens and of
// the small schools. Each procedure runs its formula table over every record.
namespace sumforge::modCalculationsAttendance {

bool Calculate_ATT_SD(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
bool Calculate_ATTCOE(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
bool Calculate_ATTCOEDISTFUNDADA(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
bool Calculate_ATT_SD_BS(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
bool Calculate_ATT_SD_BAOE(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
bool Calculate_ATT_SD_SUPP(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
bool Calculate_NSS(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
bool Calculate_BRL_SD_NSES_ADA(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
bool Calculate_BRL_SD_NSHS_ADA(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
bool Calculate_FOSTERYOUTHNSHS(platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);

// The formula tables behind them.
const FormulaTable& districtAttendanceFormulas();    // ATT_SD
const FormulaTable& countyOfficeFormulas();          // ATTCOE
const FormulaTable& districtFundedCountyFormulas();  // ATTCOEDISTFUNDADA
const FormulaTable& attendanceSupplementFormulas();  // ATT_SD_BS, ATT_SD_BAOE, ATT_SD_SUPP
const FormulaTable& smallSchoolFormulas();           // NSS
const FormulaTable& smallElementaryFormulas();       // BRL_SD_NSES_ADA
const FormulaTable& smallHighFormulas();             // BRL_SD_NSHS_ADA
const FormulaTable& fosterYouthSmallHighFormulas();  // FOSTERYOUTHNSHS

} // namespace sumforge::modCalculationsAttendance
