#pragma once

#include "formulas/FormulaStep.h"

namespace platform::db {
class Recordset;
}

namespace formulas {

// Runs `formulas` on every record of `records`, first to last, and returns
// whether every record was computed. The computed values stay in the
// recordset as pending edits; nothing is updated or written to a database.
//
// An empty recordset answers true untouched. Any failure (a column the
// recordset lacks, a value that cannot be computed or that its column
// refuses) stops the walk and answers false; what was written before it stays.
// On every path the record that was current at the call is current again,
// also when the recordset stood before the first or after the last record.
// Only a failure of that return move leaves as an exception.
bool walkRecords(platform::db::Recordset& records, const FormulaTable& formulas);

// Runs `formulas` on the current record of `records` only, as pending edits
// of that record. A missing column or a value that cannot be computed throws;
// what was written before it stays.
void computeCurrentRecord(platform::db::Recordset& records, const FormulaTable& formulas);

} // namespace formulas
