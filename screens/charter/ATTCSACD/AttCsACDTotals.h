#pragma once

#include "formulas/FormulaStep.h"

namespace screens::charter {

// The totals the all-charter-district save computes, in computing order.
//
// The main row's 54: for the resident and then the non-resident lines, the
// Total of each entered line, the ADA totals by span (community day school
// first), the grand ADA totals from the line Totals, and the
// non-classroom-based totals as the difference of the two totals; then the
// Totals of the four program lines (transitional kindergarten copies its
// one span). A track row's 20: the Total of each of its lines.
const formulas::FormulaTable& attCsACDMainTotals();
const formulas::FormulaTable& attCsACDTrackTotals();

} // namespace screens::charter
