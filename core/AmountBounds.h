#pragma once

#include "platform/db/Catalog.h"

#include <QString>
#include <QtGlobal>

namespace core {

// How wide an imported amount may be: the most characters its whole part
// takes, written out in full with its sign ("-1234.5" takes five). Each
// amount column's bound is what the program itself can store there: the
// widest value its entry box takes (its digits, and the sign where the box
// takes one) and, for a total the program sums, the widest sum of its terms
// at their widest. The certified check holds every amount of a file to its
// column's bound, and the text import the program's own rows.

// The least bound of an amount of the program's own tables: files of the
// program's rows with amounts of ten characters were always taken.
inline constexpr qsizetype LeastProgramAmountCharacters = 10;

// The bound of an amount column of a table (names as SQLite matches them).
// A further table of a program (isImportFurtherTable) is held to its own
// boxes; a column of another table the program has no wider box for takes
// LeastProgramAmountCharacters.
qsizetype amountWholeCharacters(const QString& table, const QString& column);

// True for a column that holds an amount (a figure of any numeric storage
// type but whole numbers), other than CERT_KEY.
bool isAmountColumn(const platform::db::ColumnInfo& column);

} // namespace core
