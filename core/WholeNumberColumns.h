#pragma once

#include <QString>

namespace core {

// True for a figure column (of a storage type that takes fractions) whose
// entry boxes take and show whole numbers only: no decimal places. A
// fraction stored there would show rounded on its screen while the stored
// figure is what goes out. An INTEGER column is not listed: its type holds
// whole numbers. Names as SQLite matches them.
bool isWholeNumberColumn(const QString& table, const QString& column);

} // namespace core
