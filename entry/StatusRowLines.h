#pragma once

#include <QString>

namespace entry {

// The rows of a program's table that are its screen's lines, which its status
// row counts and numbers, as a condition on the table's columns; empty where
// every row is a line. The block grant keeps the school's own row (TYPE 2)
// beside its lines. Form codes compared without regard to case.
QString statusRowLinesCondition(const QString& formCode);

} // namespace entry
