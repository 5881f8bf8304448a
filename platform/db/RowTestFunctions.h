#pragma once

namespace platform::db {

class Connection;

// Adds SQL functions that test many columns of a row in one call, far cheaper
// than a test per column when every row of a table is searched:
//   numbers_only(x, ...)  1 when every argument is a number (integer or real)
//                         or null, 0 when any is a text or a blob;
//   whole_numbers(x, ...) 1 when every argument is an integer that fits 32
//                         bits, 0 when any is not (null, real, text, blob).
// Both test the values as stored (no column affinity is applied to a
// function's arguments) and take at most RowTestMostArguments arguments; only
// statements may call them, not a database's own triggers or views. Throws
// DbError when they cannot be added.
void addRowTestFunctions(Connection& connection);

constexpr int RowTestMostArguments = 100;

} // namespace platform::db
