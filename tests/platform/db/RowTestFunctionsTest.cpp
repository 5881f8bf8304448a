#include "TempDatabase.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RowTestFunctions.h"
#include "platform/db/Statement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform::db::test {

// Each function tests the values as stored, whatever the column's declared
// type: one value that fails makes it 0.
TEST(RowTestFunctionsTest, TestEveryArgumentAsStored)
{
    TempDatabase database;
    Connection& db = database.connection;
    addRowTestFunctions(db);
    db.execute(QStringLiteral("CREATE TABLE t (n INTEGER, d DOUBLE, x TEXT)"));
    struct Row {
        const char* values;
        int numbersOnly; // numbers_only(n, d, x)
        int wholeNumbers; // whole_numbers(n, d)
    };
    const Row rows[] = {
        {"1, 2.5, NULL", 1, 0},
        {"-7, 3, NULL", 1, 0},            // a DOUBLE column keeps 3 as a real
        {"NULL, NULL, NULL", 1, 0},
        {"'abc', 2.5, NULL", 0, 0},        // a text an INTEGER column keeps as text
        {"'12', 2.5, NULL", 1, 0},         // converted to a number by the column
        {"1, X'00', NULL", 0, 0},          // a blob
        {"1, 2.5, '12'", 0, 0},            // a TEXT column keeps '12' as text
        {"1, 2.5, 12", 0, 0},              // ... and 12 too
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.values);
        db.execute(QStringLiteral("DELETE FROM t"));
        db.execute(QStringLiteral("INSERT INTO t VALUES (%1)").arg(QLatin1String(row.values)));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT numbers_only(n, d, x) FROM t")).toLong(), row.numbersOnly);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT whole_numbers(n, d) FROM t")).toLong(), row.wholeNumbers);
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT numbers_only()")).toLong(), 1);
    // Whole numbers of 32 bits, and no further.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT whole_numbers(-2147483648, 2147483647, 0)")).toLong(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT whole_numbers(2147483648)")).toLong(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT whole_numbers(-2147483649)")).toLong(), 0);
}

// A test written in C++ sees the row's numbers only when every argument is a
// whole number of 32 bits, and its function goes with it.
TEST(RowTestFunctionsTest, AWholeNumberTestAnswersWhereItsNumbersPassAndGoesWithIt)
{
    TempDatabase database;
    Connection& db = database.connection;
    std::vector<std::int32_t> seen;
    {
        const WholeNumberRowTest sumIsTen(db, "sum_is_ten", [&seen](const std::int32_t* values, int count) {
            seen.assign(values, values + count);
            return values[0] + values[1] == 10;
        });
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT sum_is_ten(3, 7)")).toLong(), 1);
        EXPECT_EQ(seen, (std::vector<std::int32_t>{3, 7}));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT sum_is_ten(-2147483648, 2147483647)")).toLong(), 0);
        seen.clear();
        for (const char* arguments : {"3.0, 7", "'3', 7", "NULL, 10", "2147483648, -2147483638", "X'03', 7"}) {
            SCOPED_TRACE(arguments);
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT sum_is_ten(%1)").arg(QLatin1String(arguments))).toLong(), 0);
        }
        EXPECT_TRUE(seen.empty()); // never asked about values that are not whole numbers
    }
    EXPECT_THROW(db.scalar(QStringLiteral("SELECT sum_is_ten(3, 7)")), DbError);
}

// values_pass tests each value by its letter: a key value is there, a text
// holds no number, a date text comes back as it is when read as a date and
// bound back in the stored form.
TEST(RowTestFunctionsTest, ValuesPassTestsEachValueByItsLetter)
{
    TempDatabase database;
    Connection& db = database.connection;
    addRowTestFunctions(db);
    struct Case {
        const char* test;
        const char* value;
        int passes;
    };
    const Case cases[] = {
        {"k", "NULL", 0},
        {"k", "0", 1},
        {"k", "''", 1},
        {"t", "12", 0},
        {"t", "7.5", 0},
        {"t", "'12'", 1},
        {"t", "X'41'", 1},
        {"t", "NULL", 1},
        {"d", "NULL", 1},
        {"d", "43069.5", 1},
        {"d", "''", 1},
        {"d", "X'41'", 0},
        {"d", "'2017-11-30T08:00:00'", 1},
        {"d", "'2017-13-45T99:99:99'", 1}, // the stored form, though no date
        {"d", "'2017-11-30'", 0},
        {"d", "'2017-11-30 08:00:00'", 0},
        {"d", "' 2017-11-30T08:00:00'", 0},
        {"d", "'2017-11-30T08:00:00.25'", 0},
        {"d", "'2017-11-30t08:00:00'", 1}, // reads as no date
        {"d", "'2017-02-30'", 1},
        {"d", "'soon'", 1},
        {"d", "'2017-11-30T08:00:00Z'", 1},
        // The form is looked for up to a zero byte.
        {"d", "CAST(X'323031372D31312D33305430383A30303A303000782D' AS TEXT)", 1},
        {"w", "NULL", 1},
        {"w", "-2147483648", 1},
        {"w", "2147483647", 1},
        {"w", "2147483648", 0},
        {"w", "1099511627776", 0},
        {"w", "1.0", 0},
        {"w", "1.5", 0},
        {"w", "'1'", 0},
        {"w", "X'01'", 0},
        {"n", "NULL", 1},
        {"n", "-7", 1},
        {"n", "1e300", 1},
        {"n", "9e999", 0}, // an infinity
        {"n", "-9e999", 0},
        {"n", "'1'", 0},
        {"n", "X'01'", 0},
        {"s", "NULL", 1},
        {"s", "''", 1},
        {"s", "'Peña'", 1},
        {"s", "'__/__/____'", 1},
        {"s", "X'41'", 0},
        {"s", "12", 0},
        {"s", "CAST(X'410042' AS TEXT)", 0}, // a zero byte
        {"s", "CAST(X'41FF42' AS TEXT)", 0}, // a byte that is not UTF-8
        {"s", "CAST(X'C0AF' AS TEXT)", 0},   // an overlong form
        {"D", "NULL", 1},
        {"D", "''", 1},
        {"D", "'2017-12-01T10:00:00'", 1},
        {"D", "'2017-12-01'", 1},
        {"D", "'2017-12-01 10:00:00'", 1},
        {"D", "'2017-12-01T10:00'", 1},
        {"D", "'2017-12-01T10:00:00.250'", 1},
        {"D", "'2016-02-29T23:59:59'", 1},
        {"D", "'2017-02-29T10:00:00'", 0},
        {"D", "'2017-13-45T99:99:99'", 0},
        {"D", "'2017-12-01T24:00:00'", 0},
        {"D", "'yesterday'", 0},
        {"D", "'12/01/2017'", 0},
        {"D", "20171201", 0},
        {"D", "1e300", 0},
        {"D", "X'41'", 0},
        {"D", "CAST(X'323031372D31322D30315431303A30303A303000' AS TEXT)", 0}, // a zero byte after the form
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.test) + " " + test.value);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT values_pass('%1', %2)").arg(QLatin1String(test.test), QLatin1String(test.value)))
                      .toLong(),
            test.passes);
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT values_pass('')")).toLong(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT values_pass('ktd', 1, 'a', '2017-11-30')")).toLong(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT values_pass('ktd', 1, 'a', NULL)")).toLong(), 1);
    // A test too few, too many, or unknown is an error.
    for (const char* wrong : {"SELECT values_pass('kk', 1)", "SELECT values_pass('k', 1, 2)", "SELECT values_pass('x', 1)",
             "SELECT values_pass(NULL)", "SELECT values_pass()"}) {
        SCOPED_TRACE(wrong);
        EXPECT_THROW(db.scalar(QLatin1String(wrong)), DbError);
    }
}

// amounts_within holds numbers to a count of characters before their point,
// a sign counted, as the whole part is written out in full.
TEST(RowTestFunctionsTest, AmountsWithinCountTheCharactersBeforeThePointWithTheSign)
{
    TempDatabase database;
    Connection& db = database.connection;
    addRowTestFunctions(db);
    const struct {
        const char* values;
        int passes;
    } cases[] = {
        {"NULL", 1},
        {"9999999999.99", 1},
        {"1234567890", 1},
        {"10000000000", 0},
        {"10000000000.0", 0},
        {"12345678901.25", 0},
        {"1e15", 0},
        {"-999999999.99", 1},
        {"-1000000000", 0},
        {"-1234567890.5", 0},
        {"-0.5", 1},
        {"9e999", 0},
        {"-9e999", 0},
        {"'12'", 0},
        {"X'01'", 0},
        {"1, 2.5, NULL", 1},
        {"1, 2.5, 1e10", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT amounts_within(10, %1)").arg(QLatin1String(c.values))).toLong(), c.passes);
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT amounts_within(2, -9.5, 99.9)")).toLong(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT amounts_within(2, -10)")).toLong(), 0);
    for (const char* wrong : {"SELECT amounts_within()", "SELECT amounts_within('10', 1)", "SELECT amounts_within(1, 1)",
             "SELECT amounts_within(19, 1)"}) {
        SCOPED_TRACE(wrong);
        EXPECT_THROW(db.scalar(QLatin1String(wrong)), DbError);
    }
}

// shown_value quotes what a value holds, whatever its storage class: a real
// as a real, a text escaped and cut as a message quotes it, a blob in
// hexadecimal digits, its first bytes when it is long.
TEST(RowTestFunctionsTest, ShownValueQuotesWhatTheValueHolds)
{
    TempDatabase database;
    Connection& db = database.connection;
    addRowTestFunctions(db);
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {
        {"NULL", "\"\""},
        {"61010", "\"61010\""},
        {"1099511627776", "\"1099511627776\""},
        {"1.5", "\"1.5\""},
        {"12.0", "\"12.0\""},
        {"1e15", "\"1E+15\""},
        {"9e999", "\"Infinity\""},
        {"'Peña'", "\"Peña\""},
        {"CAST('Yes' AS BLOB)", "\"X'596573'\""},
        {"X''", "\"X''\""},
        {"zeroblob(28)", "\"X'00000000000000000000000000000000000000000000000000000000'\""},
        {"zeroblob(29)", "\"X'00000000000000000000000000000000000000000000000000000000…'\" (29 bytes)"},
        {"CAST(X'410042' AS TEXT)", "\"A\\x00B\""},
        {"CAST(X'41FFC3A9' AS TEXT)", "\"A\\xFFé\""},
        {"CAST(X'E282' AS TEXT)", "\"\\xE2\\x82\""}, // a character cut short
        {"'one' || char(13, 10) || 'two' || char(0x202E)", "\"one\\x0D\\x0Atwo\\u202E\""},
        {"printf('%.*c', 70, 'A')", "\"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA…\" (70 characters)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT shown_value(%1)").arg(QString::fromUtf8(c.value))).toString(),
            QString::fromUtf8(c.shown));
    }
}

// Adding the functions to a connection that has them keeps them, even while
// one of its statements runs (replacing a function would be refused then).
TEST(RowTestFunctionsTest, AddingThemAgainKeepsThoseTheConnectionHas)
{
    TempDatabase database;
    Connection& db = database.connection;
    addRowTestFunctions(db);
    db.execute(QStringLiteral("CREATE TABLE t (n INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (1), (2)"));
    Statement running(db, QStringLiteral("SELECT n FROM t WHERE numbers_only(n)"));
    ASSERT_TRUE(running.step());
    EXPECT_NO_THROW(addRowTestFunctions(db));
    EXPECT_TRUE(running.step());
    EXPECT_EQ(running.value(0).toLong(), 2);
}

} // namespace platform::db::test
