#pragma once

#include "formulas/FormulaStep.h"

#include <QStringList>

namespace screens::charter {

// The totals of a charter allocation row, in the order they are added up:
// the Total column of each line of `totalledFirst` (plain, then
// classroom-based), the span totals of the ADATotal lines over the same span
// of every line of `spanLines` (the four plain spans, then the four
// classroom-based), then the Total column of each line of `totalledAfter`.
// A classroom-based column ("_CB") only ever enters a classroom-based total.
formulas::FormulaTable allocationTotals(
    const QStringList& totalledFirst, const QStringList& spanLines, const QStringList& totalledAfter);

} // namespace screens::charter
