#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace exchange {

// The whole numbers a code column takes, from least to most.
struct CodeRange {
    qint64 least;
    qint64 most;
};

// The codes of a column that holds a code, not an amount, though it is
// declared as a decimal number (names as SQLite matches them): the range its
// readers take. None for any other column. The certified check holds every
// value of such a column to its range, where an amount's bound would let
// through what its readers cannot read.
std::optional<CodeRange> codeColumnRange(const QString& table, const QString& column);

} // namespace exchange
