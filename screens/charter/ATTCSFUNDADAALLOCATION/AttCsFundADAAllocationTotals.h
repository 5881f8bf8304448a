#pragma once

#include "formulas/FormulaStep.h"

namespace screens::charter {

// The 20 totals of a charter funded ADA allocation row, in the order they are
// added up: the Total column of lines D-1 to D-8, the span totals of D-11
// (the five plain lines, D-9 included) and D-12 (the five classroom-based
// lines), the Total column of D-9 and D-10, then the two grand totals over
// the span totals. A classroom-based column only ever enters a
// classroom-based total; the two program flags of D-9 enter none.
const formulas::FormulaTable& attCsFundADAAllocationTotals();

} // namespace screens::charter
