#pragma once

#include <QString>

namespace screens::dialogs {

// The text of a column of the main window's LEA list in its current row (the
// LEA being worked on), as the list shows it; empty when no main window is
// loaded, the list has no current row or no such column.
QString currentLeaText(const QString& column);

} // namespace screens::dialogs
