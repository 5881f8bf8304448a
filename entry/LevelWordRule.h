#pragma once

#include "entry/FieldBinding.h"

namespace core {
class clsGlobalParam;
}

namespace entry {

// The level-word rule of the pages that open their boxes by the district's
// level: every control whose Tag (the property "tag") contains "disabled" is
// closed (Utilities::DisableControl); for an elementary district
// (GParam.DistrictType exactly "Elem") so is every one whose Tag contains
// "high", for a high school district (exactly "high") every one whose Tag
// contains "elem". Any other spelling closes only the "disabled" ones. No
// control is opened.
void applyLevelWordRule(const ControlCollection& controls, const core::clsGlobalParam& GParam);

} // namespace entry
