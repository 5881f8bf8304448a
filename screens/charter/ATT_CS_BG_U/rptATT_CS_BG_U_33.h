#pragma once

#include "platform/report/Report.h"

#include <memory>

namespace screens::charter {

// The printed supplemental instructional hours of the block grant: the
// cease-operation question, the date instruction commenced and lines D-1 to
// D-6 of whole hours in an Elementary and a High School column, portrait.
// Nothing prints it yet.
std::unique_ptr<platform::report::Report> createRptATT_CS_BG_U_33();

namespace rptATT_CS_BG_U_33 {

// Hides the report's cease-operation row (question, answer and underline) at
// Annual and shows it in the other periods (gGlobalParam's period).
void Init(platform::report::Report& report);

} // namespace rptATT_CS_BG_U_33

} // namespace screens::charter
