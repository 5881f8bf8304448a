#pragma once

#include "platform/report/Report.h"

#include <memory>

namespace screens::charter {

// The printed block-grant form of a resident line (rptATT_CS_BG_U_11) and of
// a non-resident line (rptATT_CS_BG_U_22): the cease-operation and first-year
// questions, lines in an Elementary and a High School column, the
// waiver, the days of operation and lines B-2 to B-32 in five track columns,
// portrait, over ATT_CS_BG_U's columns (the cease answer as CEASE). The two
// differ only in captions; neither changes its settings on start-up.
std::unique_ptr<platform::report::Report> createRptATT_CS_BG_U_11();
std::unique_ptr<platform::report::Report> createRptATT_CS_BG_U_22();

// The same plan bound to a second set of names for lines
// to A-61 and the waiver, without the heading; the cease answer prints at
// P-1 and P-2 only. Nothing prints it yet.
std::unique_ptr<platform::report::Report> createRptAttCsBgCoe();

} // namespace screens::charter
