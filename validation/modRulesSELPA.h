#pragma once

#include <memory>

namespace platform {
class KeyedCollection;
}
namespace platform::db {
class Recordset;
}

// Rule sets of the special education screens. Each takes the screen's records
// (standing on the first) and the validation parameters (not read) and returns
// a new EditCheckResultSet.
namespace ruleforge::modRulesSELPA {

// Extraordinary cost pool: warnings on each student's cost and placement date.
std::shared_ptr<platform::db::Recordset> RulesSECOSTPOOL(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
// Special education tax allocation: the percentages of all records add up to 100.
// Errors are not trapped: they fail the call.
std::shared_ptr<platform::db::Recordset> RulesSPEDTAXALLOC(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
// SELPA ADA allocation: the shares of all records add up to the first record's
// totals. Errors are not trapped: they fail the call.
std::shared_ptr<platform::db::Recordset> RulesSELPAADAALLOC(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
// Infant funding: the main record against the sums of its allocation and
// transfer rows in the database.
std::shared_ptr<platform::db::Recordset> RulesINFANTFUNDING(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);

// True when the current record's allocated units differ from its operated
// units in at least one kind (SDC1, SDC2, resource specialist, DIS).
bool UnitsRedistributed(const platform::db::Recordset& mainRecord);

} // namespace ruleforge::modRulesSELPA
