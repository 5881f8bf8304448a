#pragma once

#include "validation/engine/RecordRule.h"

#include <QString>

#include <array>
#include <functional>

namespace ruleforge {

// One grade-span column of a screen: the suffix of its column names and the
// word its messages use for it.
struct GradeSpan {
    QString suffix; // "GradesTKTO3"
    QString columnWord; // "TK/K-3"
};

// The four grade spans, in the order in which every span family runs.
const std::array<GradeSpan, 4>& gradeSpans();

// One rule per grade span, in span order: `ruleFor` writes the rule of the
// TK/K-3 span in terms of a span; the family replaces "TK/K-3" in its message
// by the span's column word.
RecordRules spanFamily(const std::function<RecordRule(const GradeSpan& span)>& ruleFor);

} // namespace ruleforge
