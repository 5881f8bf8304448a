/*
 * Follows data from the database into a detached recordset, through local changes and back with
 * SubmitRecordset, and checks direct statements and the emptying of tables. Calls get either a
 * connection string alone or an open connection as well, and both ways are covered. Results are
 * read with scalar(), which opens a connection of its own and so sees what is really stored, not
 * what a recordset holds. Failures are expected as DbError.
 */
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/DbError.h"

#include "tests/core/CoreTestDatabase.h"

#include <gtest/gtest.h>

namespace {

class clsDataAccess : public core_test::CoreTestDatabase {
protected:
    QString connectionString() const { return core::connectionStringFor(path()); }
};

TEST_F(clsDataAccess, GetRecordsetIsDetachedUntilSubmitted)
{
    core::clsMyAdoUtils shared;
    auto recordset = core::clsDataAccess().GetRecordset(
        "SELECT * FROM Sample WHERE A >= ? ORDER BY A", {2}, connectionString(), &shared.Conn());
    ASSERT_EQ(recordset->recordCount(), 2);
    EXPECT_TRUE(shared.Conn().isOpen()); // a given connection stays open

    // The recordset stands on the row with A = 2, the first of the two read. update() ends each
    // change only locally: the two checks that follow still find "two" and three rows in the file.
    recordset->setValue("C", "local");
    recordset->update();
    recordset->addNew();
    recordset->setValue("A", 4);
    recordset->setValue("C", "four");
    recordset->update();
    EXPECT_EQ(scalar("SELECT C FROM Sample WHERE A = 2").toString(), "two");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Sample").toLong(), 3);

    core::clsDataAccess().SubmitRecordset(*recordset, connectionString(), &shared.Conn());
    EXPECT_EQ(scalar("SELECT C FROM Sample WHERE A = 2").toString(), "local");
    EXPECT_EQ(scalar("SELECT C FROM Sample WHERE A = 4").toString(), "four");
    // A successful submit clears the pending changes, so a second one would have nothing left to
    // write.
    EXPECT_FALSE(recordset->isDirty());
}

TEST_F(clsDataAccess, WithoutAConnectionEachCallOpensItsOwn)
{
    auto recordset = core::clsDataAccess().GetRecordset("SELECT * FROM Sample", {}, connectionString());
    ASSERT_EQ(recordset->recordCount(), 3);
    recordset->moveFirst();
    // Deleting is local too; the count falls from 3 to 2 only through the submit. Row 2 has to
    // survive, as the update below looks for it.
    recordset->deleteRecord();
    core::clsDataAccess().SubmitRecordset(*recordset, connectionString());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Sample").toLong(), 2);

    // The result is the number of rows changed. "TWO" finds the stored "two" because column C is
    // declared NOCASE.
    EXPECT_EQ(core::clsDataAccess().ExecuteQuery(
                  "UPDATE Sample SET B = ? WHERE C = ?", {7.25, "TWO"}, connectionString()),
        1);
    EXPECT_EQ(scalar("SELECT B FROM Sample WHERE A = 2").toDouble(), 7.25);
}

TEST_F(clsDataAccess, FailedReadThrowsInsteadOfReturningARecordset)
{
    EXPECT_THROW(core::clsDataAccess().GetRecordset("SELECT * FROM Nowhere", {}, connectionString()),
        platform::db::DbError);
    // A missing file must be an error here; a database created empty on opening would hide a wrong
    // path.
    EXPECT_THROW(core::clsDataAccess().GetRecordset("SELECT * FROM Sample", {}, core::connectionStringFor(path() + ".missing")),
        platform::db::DbError);
    EXPECT_THROW(core::clsDataAccess().ExecuteQuery("UPDATE Nowhere SET X = 1", {}, connectionString()),
        platform::db::DbError);
}

// A batch the database refuses is reported to the caller, writes nothing
// and leaves the recordset's changes pending, so the screen can say so and
// stay dirty.
TEST_F(clsDataAccess, FailedSubmitIsReportedAndWritesNothing)
{
    core::clsMyAdoUtils shared;
    auto recordset = core::clsDataAccess().GetRecordset(
        "SELECT * FROM Sample ORDER BY A", {}, connectionString(), &shared.Conn());
    recordset->moveFirst();
    recordset->setValue("C", "first changed");
    recordset->update();
    recordset->addNew();
    // The valid edit of row 1 goes in the same batch as this duplicate key. Finding "one" still
    // stored afterwards shows that the whole batch was undone, not just the refused row.
    recordset->setValue("A", 2); // the key of a stored row
    recordset->update();

    EXPECT_THROW(core::clsDataAccess().SubmitRecordset(*recordset, connectionString(), &shared.Conn()),
        platform::db::DbError);
    EXPECT_EQ(scalar("SELECT C FROM Sample WHERE A = 1").toString(), "one");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Sample").toLong(), 3);
    EXPECT_TRUE(recordset->isDirty());
}

TEST_F(clsDataAccess, ZapTableEmptiesAKnownTable)
{
    // Three rows shrink to 2, 1 and 0. "Two" removes row 2 regardless of case, the null condition
    // removes row 3, and no condition removes the rest. Null needs a test of its own in SQL, since
    // "B = NULL" matches no row.
    EXPECT_TRUE(core::clsDataAccess().ZapTable("sample", connectionString(), {{"C", "Two"}}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Sample").toLong(), 2);
    EXPECT_TRUE(core::clsDataAccess().ZapTable("Sample", connectionString(), {{"B", platform::Value::null()}}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Sample").toLong(), 1);
    EXPECT_TRUE(core::clsDataAccess().ZapTable("Sample", connectionString()));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Sample").toLong(), 0);
}

TEST_F(clsDataAccess, ZapTableRefusesNamesItDoesNotKnow)
{
    // Table and column names cannot be bound as values, so they must match names the database
    // knows. The count of 3 at the end shows that no refused call deleted anything, including the
    // one whose name holds a second statement.
    const struct {
        const char* table;
        core::ColumnConditions where;
    } refused[] = {
        {"NoSuchTable", {}},
        {"Sample; DELETE FROM Sample", {}},
        {"SampleView", {}}, // a view, not a table
        {"Sample", {{"NoSuchColumn", 1}}},
        {"Sample", {{"1 = 1 OR A", 1}}},
    };
    for (const auto& c : refused)
        EXPECT_THROW(core::clsDataAccess().ZapTable(c.table, connectionString(), c.where), platform::db::DbError)
            << c.table;
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Sample").toLong(), 3);
}

} // namespace
