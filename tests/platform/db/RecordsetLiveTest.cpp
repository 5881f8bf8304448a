/*
 * Tests a recordset opened with openLive, where a completed edit, insert or delete goes to the
 * database at once and no updateBatch is called. Each test changes rows through the recordset and
 * looks at the table through a second connection, before and after the step that should write. The
 * rows are ordered by Name, so every test starts on Alder.
 */
#include "TempDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

namespace platform::db::test {

class RecordsetLiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.createLeaTable();
        other.open(db.path());
        rs = Recordset::openLive(db.connection, QStringLiteral("SELECT * FROM Lea ORDER BY Name"));
    }

    Value stored(const QString& sql) { return other.scalar(sql); }

    TempDatabase db;
    Connection other; // sees only what was written
    std::unique_ptr<Recordset> rs;
};

TEST_F(RecordsetLiveTest, UpdateWritesAtOnce)
{
    ASSERT_TRUE(rs->isLive());
    rs->setValue(QStringLiteral("note"), Value("now"));
    // The edit so far exists only in the recordset; setValue alone writes nothing.
    EXPECT_EQ(stored(QStringLiteral("SELECT Note FROM Lea WHERE Name = 'Alder'")), Value("first"));
    rs->update();
    EXPECT_EQ(stored(QStringLiteral("SELECT Note FROM Lea WHERE Name = 'Alder'")), Value("now"));
    EXPECT_FALSE(rs->isDirty());

    // Moving completes an edit, as update() would.
    rs->setValue(QStringLiteral("Amount"), Value(7.25));
    rs->moveNext();
    EXPECT_EQ(stored(QStringLiteral("SELECT Amount FROM Lea WHERE Name = 'Alder'")), Value(7.25));
}

TEST_F(RecordsetLiveTest, AddNewAndUpdateInsertsAtOnce)
{
    rs->addNew();
    rs->setValue(QStringLiteral("County_ID"), Value(3));
    rs->setValue(QStringLiteral("District_ID"), Value(30));
    rs->setValue(QStringLiteral("Name"), Value("Elm"));
    // The added row is pending and not yet in the table, although the recordset already stands on
    // it.
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Lea")), Value(4));
    rs->update();
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Lea")), Value(5));
    EXPECT_EQ(rs->recordCount(), 5);
    // The new row matches the table as soon as it is inserted, so nothing is left for a later
    // write.
    EXPECT_EQ(rs->rowStatus(), RowStatus::Unchanged);
}

TEST_F(RecordsetLiveTest, CancelledAddNewWritesNothing)
{
    rs->moveNext();
    // Taken on the second row, so that a cancel which fell back to the first row would be noticed.
    const Bookmark before = rs->bookmark();
    rs->addNew();
    rs->setValue(QStringLiteral("Name"), Value("Elm"));
    rs->cancelUpdate();
    EXPECT_EQ(rs->bookmark(), before);
    EXPECT_EQ(rs->recordCount(), 4);
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Lea")), Value(4));
}

TEST_F(RecordsetLiveTest, DeleteWritesAtOnce)
{
    rs->deleteRecord();
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Lea WHERE Name = 'Alder'")), Value(0));
    EXPECT_EQ(rs->recordCount(), 3);
}

TEST_F(RecordsetLiveTest, FailedWriteKeepsTheEditForTheCaller)
{
    rs->setValue(QStringLiteral("Name"), Value("BIRCH")); // unique without case
    EXPECT_THROW(rs->update(), DbError);
    // The refused edit stays open with its value, so the caller can correct it and call update()
    // again, or give it up with cancelUpdate as here.
    EXPECT_EQ(rs->editMode(), EditMode::Editing);
    EXPECT_EQ(rs->value(QStringLiteral("Name")), Value("BIRCH"));
    rs->cancelUpdate();
    EXPECT_EQ(rs->value(QStringLiteral("Name")), Value("Alder"));
    EXPECT_EQ(stored(QStringLiteral("SELECT Name FROM Lea WHERE County_ID = 1 AND District_ID = 10")), Value("Alder"));
}

TEST_F(RecordsetLiveTest, KeyChangeIsWrittenByTheOldKey)
{
    rs->setValue(QStringLiteral("District_ID"), Value(11));
    rs->update();
    // The first update must make 1/11 the key the row is found by. Looking for 1/10 again would
    // match nothing, and this note would not be stored.
    rs->setValue(QStringLiteral("Note"), Value("after"));
    rs->update();
    EXPECT_EQ(stored(QStringLiteral("SELECT Note FROM Lea WHERE County_ID = 1 AND District_ID = 11")), Value("after"));
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Lea")), Value(4));
}

} // namespace platform::db::test
