#pragma once

#include <QString>

#include <optional>

// Splitting the lines of a reference-table file into fields. Fields are
// separated by the delimiter with no quoting, so a value never holds one.
namespace app::ReferenceFileFields {

// The number of fields of a line: the occurrences of the delimiter plus 1;
// 0 for a blank line or an empty delimiter.
int CountColumns(const QString& line, const QString& delimiter);

// Field n (from 1) of a line; empty text between adjacent delimiters.
// Nothing for a blank line, for a delimiter other than "," or " ", for an n
// beyond the last field, and for the last field when the line ends with the
// delimiter.
std::optional<QString> GetColValue(const QString& line, const QString& delimiter, int n);

} // namespace app::ReferenceFileFields
