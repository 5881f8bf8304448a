#pragma once

#include "formulas/FormulaStep.h"

#include <QString>

#include <span>

namespace screens::charter {

// A table whose rows a charter screen's save adds up itself (no calculation
// runs for them), and the totals that save runs on its row.
struct SaveTotalTable {
    const char* table;
    const formulas::FormulaTable& (*totals)();
};

// Every table whose totals a charter screen's save adds up, each once. The
// saves take their totals from here, and the import's amount bounds are
// held to what these totals can store.
std::span<const SaveTotalTable> saveTotalTables();

// The totals a save adds up in a row of `table` (names as SQLite matches
// them). A table the list does not hold is a fault of the program: throws
// std::logic_error.
const formulas::FormulaTable& saveTotalsOf(const QString& table);

} // namespace screens::charter
