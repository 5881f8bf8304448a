#pragma once

#include <QString>

namespace platform::db {
class Recordset;
}

namespace screens::charter {

// Computes the totals a charter screen's save adds up in a row of `table`
// (saveTotalsOf) on the current row of `row`: each step, in order, sets its
// target to the sum (or difference, or copy) of its operands, added left to
// right as the table lists them, so that a later step reads the totals an
// earlier one wrote. Throws on a table without save totals or a column the
// row lacks; the values are left as pending edits of the row.
void runTotals(platform::db::Recordset& row, const QString& table);

} // namespace screens::charter
