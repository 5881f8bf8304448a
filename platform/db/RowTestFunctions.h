#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform::db {

class Connection;

// Adds SQL functions that test many columns of a row in one call, far cheaper
// than a test per column when every row of a table is searched, and one that
// shows a value that failed:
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
//                               (parseStoredDate); a blob fails;
//                           'w' null or a whole number of 32 bits (stored
//                               as an integer);
//                           'n' null or a finite number (an integer, a real
//                               other than an infinity);
//                           's' null or a text of well-formed UTF-8 without
//                               a zero byte;
//                           'D' null, the empty text or a text that
//                               parseStoredDate reads as a date.
//                         A letter too few or too many, or another letter,
//                         is an error.
//   amounts_within(most, x, ...)
//                         1 when every argument x is null or a finite number
//                         whose whole part, written out in full with its
//                         sign, takes at most `most` characters (2 to 18):
//                         below 10^most, or for a negative number (-0.0 too)
//                         above -10^(most-1); 0 when any is not.
//   shown_value(x)        the text under which a message quotes a stored
//                         value, in double quotes: a number as its text, a
//                         real also when it is whole ("12.0"), a text as
//                         quotedUtf8 writes it (escapes, cut when long), a
//                         blob as X'...' in hexadecimal digits (its first
//                         bytes when long, then how many it has), null as "".
// They test the values as stored (no column affinity is applied to a
// function's arguments) and take at most RowTestMostArguments arguments; only
// statements may call them, not a database's own triggers or views. A
// connection that has them already keeps them. Throws DbError when they
// cannot be added.
void addRowTestFunctions(Connection& connection);

constexpr int RowTestMostArguments = 100;

// Whether a number's whole part, written out in full with its sign, takes at
// most `most` characters, as amounts_within tests it: below 10^most, or for
// a negative number (-0.0 too) above -10^(most-1). An infinity or a NaN
// does not.
bool amountWithin(double number, int most);

// A test of whole numbers written in C++, as an SQL function of a connection
// while the object lives: name(x, ...) is 1 when every argument is an
// integer that fits 32 bits (as whole_numbers) and the test holds for them,
// 0 otherwise. One call per row in place of many SQL expressions and
// lookups. Only statements may call it. Throws DbError when it cannot be added.
class WholeNumberRowTest {
public:
    using Test = std::function<bool(const std::int32_t* values, int count)>;

    WholeNumberRowTest(Connection& connection, const char* name, Test test);
    ~WholeNumberRowTest(); // takes the function away
    WholeNumberRowTest(const WholeNumberRowTest&) = delete;
    WholeNumberRowTest& operator=(const WholeNumberRowTest&) = delete;

private:
    Connection& m_connection;
    std::string m_name;
    Test m_test;
};

} // namespace platform::db
