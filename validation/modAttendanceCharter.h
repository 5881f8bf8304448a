#pragma once

#include <memory>

namespace platform {
class KeyedCollection;
}
namespace platform::db {
class Recordset;
}

// Rule sets of the charter screens. Each returns an EditCheckResultSet with
// one row per failing rule, and ends with an unexpected-error row when a
// run-time error (a missing table or column, a Null key) stops it.
namespace ruleforge::modAttendanceCharter {

std::shared_ptr<platform::db::Recordset> RulesATTCOECS(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
std::shared_ptr<platform::db::Recordset> RulesATTCSFUNDADA(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
std::shared_ptr<platform::db::Recordset> RulesATTCSACD(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
std::shared_ptr<platform::db::Recordset> RulesATTCS(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);
std::shared_ptr<platform::db::Recordset> RulesCS_BA(
    platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);

} // namespace ruleforge::modAttendanceCharter
