#pragma once

#include "formulas/FormulaStep.h"

namespace platform::db {
class Recordset;
}

namespace screens::charter {

// Computes a charter screen's totals on the current row of `row`: each step
// of the table, in order, sets its target to the sum (or difference, or copy)
// of its operands, added left to right as the table lists them, so that a
// later step reads the totals an earlier one wrote. Throws on a column the
// row lacks; the values are left as pending edits of the row.
void runTotals(platform::db::Recordset& row, const formulas::FormulaTable& totals);

} // namespace screens::charter
