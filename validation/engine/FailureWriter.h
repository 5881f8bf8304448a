#pragma once

#include "validation/engine/RuleText.h"

#include <QString>

#include <optional>

namespace platform::db {
class Recordset;
}

namespace ruleforge {

// Whether the failure rows of a rule set carry the record's district of
// residence (screens with one record per district of residence).
enum class Residence { NotCarried, Carried };

// Writes failure rows for the record current in CurrentValues, in the order
// every rule follows: AddError, the fields the rule sets itself (district of
// residence, a replacement where text), Error_Msg, then CopyErrorKeys.
class FailureWriter {
public:
    FailureWriter(platform::db::Recordset& failures, const platform::db::Recordset& currentValues, Residence residence);

    void write(const RuleText& text, const std::optional<QString>& whereClause = std::nullopt);

    platform::db::Recordset& failures() { return *m_failures; }
    const platform::db::Recordset& currentValues() const { return *m_currentValues; }

private:
    platform::db::Recordset* m_failures;
    const platform::db::Recordset* m_currentValues;
    Residence m_residence;
};

} // namespace ruleforge
