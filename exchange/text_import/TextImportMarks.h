#pragma once

#include <QString>

#include <span>

namespace exchange {

// The values a mark column of a text data file's rows may hold.
enum class MarkValues {
    Any,       // no mark column: its own rules only
    One,       // its screen writes 1 only and shows no row of another value
    OneOrZero, // a check box: 1 ticked, 0 not
};

// A column of a program's table whose values are marks.
struct MarkColumn {
    const char* table;
    const char* column;
    MarkValues values;
};

// The mark columns the import holds to their values: every check box of
// the programs' pages, and the marks their screens write 1 into only.
std::span<const MarkColumn> markColumns();

// The values a column takes (Any for a column that is no mark column);
// names as SQLite matches them.
MarkValues markValuesOf(const QString& table, const QString& column);

} // namespace exchange
