#pragma once

#include "formulas/FormulaStep.h"

namespace screens::charter {

// The 18 totals of a charter ADA allocation row, in the order they are added
// up: the Total column of lines D-1 to D-8, then the span totals of D-9 (the
// plain lines) and D-10 (the classroom-based lines), then the two grand
// totals over those span totals. A classroom-based column only ever enters a
// classroom-based total.
const formulas::FormulaTable& attCsADAAllocationTotals();

} // namespace screens::charter
