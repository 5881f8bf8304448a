#pragma once

#include "screens/common/RowSum.h"

#include <QString>

#include <span>

namespace screens {

// Every figure an entry screen writes from the rows of other tables, once
// for each set of periods it is written at. The screens take these sums
// from here, and the import's amount bounds are held to what they can store.
std::span<const RowSum> rowSums();

// The sum written into `column` of `table` at working period `period` (names
// as SQLite matches them): the one naming the period, otherwise the one that
// names none. A figure the list does not hold is a fault of the program:
// throws std::logic_error.
const RowSum& rowSumOf(const QString& table, const QString& column, qint32 period);

} // namespace screens
