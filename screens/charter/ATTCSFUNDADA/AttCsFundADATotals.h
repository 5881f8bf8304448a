#pragma once

#include "formulas/FormulaStep.h"

namespace screens::charter {

// The totals the charter funded ADA save computes, in computing order.
//
// The school row's 29: the Total of each of the five program lines, whole
// and classroom-based; the ADA totals by span, whole, classroom-based and
// their difference; the grand totals of those three from the spans; then
// the Totals of the four lines "Other" (transitional kindergarten copies its
// one span). The site type changes none of them. A track row's 20: the line
// Totals, the ADA totals by span, whole and classroom-based, and their grand
// totals; a track has no non-classroom-based columns.
const formulas::FormulaTable& attCsFundADASchoolTotals();
const formulas::FormulaTable& attCsFundADATrackTotals();

} // namespace screens::charter
