#pragma once

#include <memory>

namespace platform {
class KeyedCollection;
}
namespace platform::db {
class Recordset;
}

// Rule sets of the attendance screens of districts, small schools and county
// offices. Each takes the screen's records (standing on the first) and the
// validation parameters (not read) and returns a new EditCheckResultSet.
namespace ruleforge::modRulesAttendance {

// County office attendance. Errors are not trapped: they fail the call.
std::shared_ptr<platform::db::Recordset> RulesATTCOE(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
// District-funded county programs, per district of residence. Errors are not
// trapped: they fail the call.
std::shared_ptr<platform::db::Recordset> RulesATTCOEDISTFUNDADA(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
// Foster youth necessary small high school, against the county office's attendance.
std::shared_ptr<platform::db::Recordset> RulesFOSTERYOUTHNSHS(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);

// District attendance and its three per-residence screens: Section B lines
// within the Section A ADA that contains them.
std::shared_ptr<platform::db::Recordset> RulesATT_SD(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
std::shared_ptr<platform::db::Recordset> RulesATT_SD_BS(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
std::shared_ptr<platform::db::Recordset> RulesATT_SD_BAOE(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
std::shared_ptr<platform::db::Recordset> RulesATT_SD_SUPP(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);

// Necessary small school ADA by school, against the district's attendance.
std::shared_ptr<platform::db::Recordset> RulesBRL_SD_NSES_ADA(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
std::shared_ptr<platform::db::Recordset> RulesBRL_SD_NSHS_ADA(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);

// The necessary small school screen: per-school certification, staff and ADA
// rules, then the district totals.
std::shared_ptr<platform::db::Recordset> RulesNSS(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);

} // namespace ruleforge::modRulesAttendance
