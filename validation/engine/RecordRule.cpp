/*
 * Builds conditions as closures and runs a list of them against one record, handing those that are
 * true to the writer.
 */
#include "validation/engine/RecordRule.h"

namespace ruleforge {

RecordRule notAbove(RuleText text, const QString& column, const QStringList& limitTerms)
{
    // The captures are copies, so the rule outlives the arguments. A column of 10 against terms 4
    // and 5 fires; 9 does not.
    return {std::move(text), [column, limitTerms](const Record& r) { return r.amount(column) > r.sum(limitTerms); }};
}

void applyRules(const RecordRules& rules, const Record& record, FailureWriter& writer)
{
    for (const RecordRule& rule : rules) {
        if (rule.firesWhen(record).isTrue())
            writer.write(rule.text);
    }
}

} // namespace ruleforge
