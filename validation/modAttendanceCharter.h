#pragma once

#include <memory>

namespace platform {
class KeyedCollection;
}
namespace platform::db {
class Recordset;
}

// Rule sets of the charter screens. RulesATTCOECS, RulesATTCSFUNDADA and
// RulesCS_BA hold no rules yet: each returns an empty EditCheckResultSet.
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
