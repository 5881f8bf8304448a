#pragma once

#include "validation/engine/FailureWriter.h"
#include "validation/engine/Record.h"
#include "validation/engine/RuleText.h"
#include "validation/engine/Truth.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace ruleforge {

// A rule over one record: its failure text and the condition under which it
// fires (only when the condition is true, never when it is unknown).
struct RecordRule {
    RuleText text;
    std::function<Truth(const Record&)> firesWhen;
};

using RecordRules = std::vector<RecordRule>;

// A rule that fires when `column` exceeds the sum of `limitTerms` in the same
// record (a line that counts pupils already included in other lines).
RecordRule notAbove(RuleText text, const QString& column, const QStringList& limitTerms);

// Applies the rules to the current record in their order; each rule that
// fires writes one row.
void applyRules(const RecordRules& rules, const Record& record, FailureWriter& writer);

} // namespace ruleforge
