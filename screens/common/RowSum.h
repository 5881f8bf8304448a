#pragma once

#include "platform/value/Value.h"

#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <vector>

namespace platform::db {
class Connection;
}

namespace screens {

// The rows of its table that a term of a row sum adds up.
enum class SummedRows {
    OfWorkingPeriod, // the rows of the period the figure is written at
    OfP2,            // the rows of P-2, whatever the working period
    OfAnnual,        // the rows of Annual
    OfFiscalYear,    // the fiscal year's rows of a table without periods
};

// One term of a row sum: over the rows of `table`, the sum of `columns`
// added within each row. A row with one of the columns Null adds nothing to
// the term.
struct RowSumTerm {
    const char* table;
    std::initializer_list<const char*> columns;
    SummedRows rows;
};

// A figure a screen writes into `column` of its own `table` from the rows of
// other tables: the sum of its terms, a term no row adds to counting 0. It is
// written at the working periods named (none: at every period that no other
// sum of the column names).
struct RowSum {
    const char* table;
    const char* column;
    std::initializer_list<qint32> periods;
    std::initializer_list<RowSumTerm> terms;
};

// The figure at `workingPeriod` over the rows of each term's table that
// `condition` (an SQL condition, its values bound from `values`) selects;
// the term's period is added to the condition.
double sumOverRows(platform::db::Connection& db, const RowSum& sum, qint32 workingPeriod, const QString& condition,
    const std::vector<platform::Value>& values);

} // namespace screens
