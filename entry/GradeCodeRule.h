#pragma once

#include "entry/FieldBinding.h"

#include <QString>

namespace core {
class clsGlobalParam;
}

namespace entry {

// The codes of the grades from `low` to `high`, run together without
// separators: 0 "K", 1 "O", 2 "T", 10 "A", 11 "B", 12 "C", any other grade its
// decimal text ("KOT3456789ABC" for kindergarten to grade 12). Empty when
// `low` lies above `high`.
QString gradeCodeText(int low, int high);

// The grade-code rule of SetLEAType. Every control whose Tag (the property
// "tag") is not empty, blanks included, is disabled (Utilities::DisableControl);
// then each one whose Tag holds more than blanks is enabled again
// (Utilities::EnableControl) when one of its ";"-separated parts occurs in the
// grade code text of GParam.GradeEditLow to GradeEditHigh (exact, case counts;
// an empty part occurs in every non-empty text). So "disabled" always ends
// disabled and a control with an empty Tag is never touched. Tooltips are
// left as they are.
void applyGradeCodeRule(const ControlCollection& controls, const core::clsGlobalParam& GParam);

} // namespace entry
