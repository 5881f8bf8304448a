/*
 * Holds the fixed table of grade spans and expands one rule template into a rule for each of them.
 */
#include "validation/engine/GradeSpan.h"

namespace ruleforge {

const std::array<GradeSpan, 4>& gradeSpans()
{
    static const std::array<GradeSpan, 4> spans{{
        {QStringLiteral("GradesTKTO3"), QStringLiteral("TK/K-3")},
        {QStringLiteral("Grades4TO6"), QStringLiteral("Grades 4-6")},
        {QStringLiteral("Grades7TO8"), QStringLiteral("Grades 7-8")},
        {QStringLiteral("Grades9TO12"), QStringLiteral("Grades 9-12")},
    }};
    return spans;
}

RecordRules spanFamily(const std::function<RecordRule(const GradeSpan& span)>& ruleFor)
{
    RecordRules rules;
    const QString firstWord = gradeSpans().front().columnWord;
    for (const GradeSpan& span : gradeSpans()) {
        RecordRule rule = ruleFor(span);
        // A template message "TK/K-3 too high" becomes "Grades 4-6 too high" for the second span.
        // Just the message is rewritten, so a caption or field name that varies by span must come
        // from ruleFor.
        rule.text.message.replace(firstWord, span.columnWord);
        rules.push_back(std::move(rule));
    }
    return rules;
}

} // namespace ruleforge
