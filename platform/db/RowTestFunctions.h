#pragma once

namespace platform::db {

class Connection;

// Adds SQL functions that test many columns of a row in one call, far cheaper
// than a test per column when every row of a table is searched:
//   numbers_only(x, ...)  1 when every argument is a number (integer or real)
//                         or null, 0 when any is a text or a blob;
//   whole_numbers(x, ...) 1 when every argument is an integer that fits 32
//                         bits, 0 when any is not (null, real, text, blob);
//   values_pass(tests, x, ...)
//                         1 when every argument x passes the test that the
//                         letter of the text `tests` at its place names, 0
//                         when any fails:
//                           'k' a key value: not null;
//                           't' read as its text: no number (integer, real);
//                           'd' read as a date and bound back in the stored
//                               form ("YYYY-MM-DDTHH:MM:SS", see
//                               storedDateText) as it was: null, a number,
//                               the empty text, a text of that form (a date
//                               or not) or a text that reads as no date
//                               (parseStoredDate); a blob fails.
//                         A letter too few or too many, or another letter,
//                         is an error.
// They test the values as stored (no column affinity is applied to a
// function's arguments) and take at most RowTestMostArguments arguments; only
// statements may call them, not a database's own triggers or views. A
// connection that has them already keeps them. Throws DbError when they
// cannot be added.
void addRowTestFunctions(Connection& connection);

constexpr int RowTestMostArguments = 100;

} // namespace platform::db
