/*
 * Checks one school against a rule list: type and funding filter first, then the rule's own test
 * decides whether a failure is written.
 */
#include "validation/rules/NssSchoolRules.h"

namespace ruleforge::nss {

void applySchoolRules(
    const SchoolRules& rules, const Record& record, const SchoolContext& school, FailureWriter& writer)
{
    for (const SchoolRule& rule : rules) {
        if (rule.schoolType != school.type)
            continue;
        if (rule.funding == Funding::Required && !school.funded)
            continue;
        // An unknown result writes nothing.
        if (rule.firesWhen(record, school).isTrue())
            writer.write(rule.text.withMessageArgument(school.name));
    }
}

} // namespace ruleforge::nss
