// The record walk that every table-driven calculation runs: all records,
// statements in order, the caller's position kept, failures answered false.

#include "CalculationRecords.h"

#include "calculation/FormulaBuilders.h"
#include "calculation/RecordWalk.h"
#include "platform/db/Connection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace calculation_tests {
namespace {

using platform::Value;
using platform::db::Recordset;
using sumforge::walkRecords;
namespace formulas = sumforge::formulas;

const Value Null = Value::null();

// Sum = X + Y; Total = Sum + Z: the second step reads the first one's result.
const sumforge::FormulaTable chained{
    formulas::sum("Sum", {"X", "Y"}),
    formulas::sum("Total", {"Sum", "Z"}),
};

// Gives each test three records whose results are easy to tell apart: record 2 holds 2, 20 and
// 200, so its Sum is 22 and its Total 222. Both result columns start at 999, and a 999 left
// afterwards means that the step never wrote there.
class RecordWalk : public ::testing::Test {
protected:
    // Three records: X = 1, 2, 3; Y = 10 times that; Z = 100 times that.
    void SetUp() override
    {
        records = recordsetWith({"X", "Y", "Z", "Sum", "Total"});
        for (int i = 1; i <= 3; ++i)
            addRecord(*records, {{"X", double(i)}, {"Y", 10.0 * i}, {"Z", 100.0 * i}, {"Sum", 999.0}, {"Total", 999.0}});
    }

    void expectRecord(int position, const Value& sum, const Value& total)
    {
        // Reading another record moves the shared position, so it is put back afterwards. Off the
        // records there is no number of 1 or more to return to, and the position stays on the
        // record checked.
        const int current = records->absolutePosition();
        records->setAbsolutePosition(position);
        expectFields(*records, {{"Sum", sum}, {"Total", total}}, "record " + std::to_string(position));
        if (current >= 1)
            records->setAbsolutePosition(current);
    }

    std::unique_ptr<Recordset> records;
};

TEST_F(RecordWalk, ComputesEveryRecordAndKeepsThePosition)
{
    // Pairs a way to place the recordset with a test that it is back there. A predicate is needed
    // because the two positions off the records are told by bof and eof, not by a record number.
    struct Start {
        const char* name;
        std::function<void(Recordset&)> place;
        std::function<bool(Recordset&)> isBack;
    };
    const Start starts[] = {
        {"first", [](Recordset& r) { r.moveFirst(); }, [](Recordset& r) { return r.absolutePosition() == 1; }},
        {"second", [](Recordset& r) { r.setAbsolutePosition(2); },
         [](Recordset& r) { return r.absolutePosition() == 2; }},
        {"last", [](Recordset& r) { r.moveLast(); }, [](Recordset& r) { return r.absolutePosition() == 3; }},
        {"before the first", [](Recordset& r) { r.moveFirst(); r.movePrevious(); },
         [](Recordset& r) { return r.bof() && !r.eof(); }},
        {"after the last", [](Recordset& r) { r.moveLast(); r.moveNext(); },
         [](Recordset& r) { return r.eof() && !r.bof(); }},
    };
    for (const Start& start : starts) {
        // Replaces the records for each start. Otherwise the results of the previous pass would
        // still be there and hide a walk that computed nothing.
        SetUp();
        start.place(*records);
        EXPECT_TRUE(walkRecords(*records, chained)) << start.name;
        EXPECT_TRUE(start.isBack(*records)) << start.name << ": now at " << records->absolutePosition();
        records->moveFirst();
        expectRecord(1, 11.0, 111.0);
        expectRecord(2, 22.0, 222.0);
        expectRecord(3, 33.0, 333.0);
    }
}

TEST_F(RecordWalk, NullPropagatesThroughTheStepsThatAddIt)
{
    records->moveFirst();
    records->setValue("X", Null); // Null in the first step: both results Null
    records->moveNext();
    records->setValue("Z", Null); // Null only in the second step's own operand
    // The walk starts from the first record whatever the position, so this only fixes where the
    // caller stands. Record 2 still gets its Sum of 22, as Null enters only at its second step.
    records->moveFirst();
    ASSERT_TRUE(walkRecords(*records, chained));
    expectRecord(1, Null, Null);
    expectRecord(2, 22.0, Null);
    expectRecord(3, 33.0, 333.0);
}

TEST_F(RecordWalk, AnEmptyRecordsetAnswersTrueUntouched)
{
    auto empty = recordsetWith({"X", "Y", "Z", "Sum", "Total"});
    int moves = 0;
    // Connected after the recordset is built, so only moves made by the walk are counted. With no
    // records it must not even try to move.
    QObject::connect(empty.get(), &Recordset::currentRowChanged, [&] { ++moves; });
    EXPECT_TRUE(walkRecords(*empty, chained));
    EXPECT_TRUE(empty->bof() && empty->eof());
    EXPECT_EQ(moves, 0);
    EXPECT_FALSE(empty->isDirty());
}

TEST_F(RecordWalk, AMissingTargetStopsAtItsStepWithEarlierStepsWritten)
{
    // The walk finishes the steps of one record before it goes to the next: record 1 gets its Sum
    // of 11, the second step fails, and records 2 and 3 keep 999 throughout. Running each step
    // over all the records would have filled their Sums too.
    const sumforge::FormulaTable withMissingTarget{
        formulas::sum("Sum", {"X", "Y"}),
        formulas::copy("NoSuchColumn", "X"),
        formulas::sum("Total", {"Sum", "Z"}),
    };
    records->setAbsolutePosition(2);
    EXPECT_FALSE(walkRecords(*records, withMissingTarget));
    // The caller's position is restored after a failure as well.
    EXPECT_EQ(records->absolutePosition(), 2);
    expectRecord(1, 11.0, 999.0);
    expectRecord(2, 999.0, 999.0);
    expectRecord(3, 999.0, 999.0);
}

TEST_F(RecordWalk, AFailingRecordKeepsTheRecordsBeforeItComputed)
{
    // The second record's total overflows a double: that record keeps its
    // first step, the third is not reached.
    records->setAbsolutePosition(2);
    // X + Y is 1e308 + 20, still finite, so the first step succeeds; adding Z gives about 2e308,
    // beyond the largest double of about 1.8e308, and the second step fails.
    records->setValue("X", 1e308);
    records->setValue("Z", 1e308);
    records->update();
    // Starts from a record other than the one that fails, so the check for position 3 shows a
    // return and not merely where the walk stopped.
    records->moveLast();
    EXPECT_FALSE(walkRecords(*records, chained));
    EXPECT_EQ(records->absolutePosition(), 3);
    expectRecord(1, 11.0, 111.0);
    expectRecord(2, 1e308 + 20.0, 999.0);
    expectRecord(3, 999.0, 999.0);
}

// The walk leaves its values as pending edits of the caller's recordset: a
// detached recordset writes them only when the caller submits it.
TEST(RecordWalkOnADatabase, LeavesTheChangesPendingInTheCallersRecordset)
{
    // Declared before the connection, so that the connection is destroyed first and the folder is
    // removed after it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    platform::db::Connection connection;
    connection.open(folder.filePath("walk.db"), platform::db::OpenMode::CreateIfMissing);
    connection.executeScript("CREATE TABLE T (Id INTEGER PRIMARY KEY, X DOUBLE, Y DOUBLE, Z DOUBLE, Sum DOUBLE, "
                             "Total DOUBLE); INSERT INTO T VALUES (1, 1, 2, 3, NULL, NULL), (2, 4, 5, 6, NULL, NULL);");
    auto records = Recordset::openDetached(connection, "SELECT * FROM T ORDER BY Id");

    ASSERT_TRUE(walkRecords(*records, chained));
    EXPECT_TRUE(records->isDirty());
    // The computed total exists only in the recordset at this point; the table still holds the
    // Null it was created with.
    EXPECT_TRUE(connection.scalar("SELECT Total FROM T WHERE Id = 2").isNull());

    // Submitting is the caller's step. For Id 2 the stored total then becomes (4 + 5) + 6 = 15.
    records->updateBatch(connection);
    EXPECT_DOUBLE_EQ(connection.scalar("SELECT Total FROM T WHERE Id = 2").toDouble(), 15.0);
}

} // namespace
} // namespace calculation_tests
