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
