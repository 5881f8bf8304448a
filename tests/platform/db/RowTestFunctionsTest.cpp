#include "TempDatabase.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RowTestFunctions.h"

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

} // namespace platform::db::test
