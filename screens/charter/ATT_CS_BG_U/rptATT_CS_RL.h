#pragma once

#include "platform/report/Report.h"

#include <memory>

namespace screens::charter {

// The second printed block-grant plan: resident and non-resident lines in one
// detail. The cease-operation question, line A-0, the resident lines A-1 to
// A-24 and the non-resident lines in an Elementary and a High
// School column, the waiver, the days of operation and, for resident and
// non-resident pupils apart, the per-track lines B-3 to B-18 (K-12, special
// day class, NPS and extended year) in five track columns, portrait. The
// cease answer prints at P-1 and P-2 only; the layout keeps its designed
// settings otherwise. Nothing prints it yet: a data source names the
// columns the boxes bind (the cease answer as CEASE).
std::unique_ptr<platform::report::Report> createRptATT_CS_RL();

} // namespace screens::charter
