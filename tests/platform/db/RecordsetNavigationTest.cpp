/*
 * Tests the current row of a recordset: how moves, deletes, inserts, sorting, filtering and
 * bookmarks change it, and what can be read from it. Positions count from 1 over the rows on show,
 * with separate values for before the first row, after the last row and an empty recordset.
 * Handles and name() follow the current row, while valueAt reads by position and leaves it alone.
 * Listeners hear of a new current row through one signal and of changed values through another.
 */
#include "TempDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

namespace platform::db::test {

class RecordsetNavigationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.createLeaTable();
        rs = db.connection.query(QStringLiteral("SELECT * FROM Lea ORDER BY County_ID, District_ID"));
    }

    // Reads the current row, so it throws when there is none, as value() does.
    QString name() const { return rs->value(QStringLiteral("Name")).toString(); }

    TempDatabase db;
    std::unique_ptr<Recordset> rs;
};

TEST_F(RecordsetNavigationTest, AbsolutePositionBofAndEof)
{
    EXPECT_EQ(rs->recordCount(), 4);
    EXPECT_EQ(rs->absolutePosition(), 1);
    rs->moveLast();
    EXPECT_EQ(rs->absolutePosition(), 4);
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    EXPECT_FALSE(rs->bof());
    EXPECT_EQ(rs->absolutePosition(), Recordset::PositionEof);
    // The step onto the end is allowed, a further one is not; reading a value there fails as well.
    EXPECT_THROW(rs->moveNext(), DbError);
    EXPECT_THROW(rs->value(0), DbError);

    rs->setAbsolutePosition(2);
    EXPECT_EQ(name(), QStringLiteral("birch"));
    // From position 2 this would be -3. A move too far stops before the first row and does not
    // throw.
    rs->move(-5);
    EXPECT_TRUE(rs->bof());
    EXPECT_EQ(rs->absolutePosition(), Recordset::PositionBof);
    EXPECT_THROW(rs->movePrevious(), DbError);
    // Counted from before the first row, so three steps lead to the third row, Cedar.
    rs->move(3);
    EXPECT_EQ(name(), QStringLiteral("Cedar"));
    EXPECT_THROW(rs->setAbsolutePosition(0), DbError);
    EXPECT_THROW(rs->setAbsolutePosition(5), DbError);
    // The two refused positions have left the current row where it was.
    EXPECT_EQ(name(), QStringLiteral("Cedar"));
}

TEST_F(RecordsetNavigationTest, EmptyRecordsetIsAtBofAndEof)
{
    auto empty = db.connection.query(QStringLiteral("SELECT * FROM Lea WHERE County_ID = 99"));
    EXPECT_TRUE(empty->bof());
    EXPECT_TRUE(empty->eof());
    EXPECT_EQ(empty->recordCount(), 0);
    EXPECT_EQ(empty->absolutePosition(), Recordset::PositionUnknown);
    // On an empty recordset these moves do nothing and do not throw, unlike moveNext at the end of
    // a filled one.
    empty->moveFirst();
    empty->moveLast();
    EXPECT_TRUE(empty->eof());
    // The fields come from the query itself, so they are known without any row.
    EXPECT_EQ(empty->fieldCount(), 7);
}

TEST_F(RecordsetNavigationTest, DeletedRowStaysUntilTheNextMove)
{
    // The loop "delete, then move next" must visit every row.
    rs->moveNext();
    rs->deleteRecord();
    EXPECT_EQ(rs->rowStatus(), RowStatus::Deleted);
    // The recordset still stands on the deleted row, but its values can no longer be read and it
    // has already left the count.
    EXPECT_THROW(rs->value(0), DbError);
    EXPECT_EQ(rs->recordCount(), 3);
    rs->moveNext();
    EXPECT_EQ(name(), QStringLiteral("Cedar"));
    // Cedar has moved up from 3 to 2. If the delete itself had moved on to Cedar, this moveNext
    // would have skipped it.
    EXPECT_EQ(rs->absolutePosition(), 2);

    rs->deleteRecord();
    rs->movePrevious();
    // Cedar and birch are both deleted, so one step back goes past birch to Alder.
    EXPECT_EQ(name(), QStringLiteral("Alder"));

    rs->moveLast();
    rs->deleteRecord();
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    // Of the four rows birch, Cedar and dogwood are gone.
    EXPECT_EQ(rs->recordCount(), 1);
}

TEST_F(RecordsetNavigationTest, BookmarksSurviveSortFilterAndClone)
{
    rs->moveNext();
    const Bookmark birch = rs->bookmark();
    rs->moveLast();
    const Bookmark dogwood = rs->bookmark();

    rs->setSort(QStringLiteral("Name DESC"));
    rs->setBookmark(birch);
    EXPECT_EQ(name(), QStringLiteral("birch"));
    // By descending name the order is dogwood, Cedar, birch, Alder. The bookmark stands for the
    // row and not for its place, which was 2 when it was taken.
    EXPECT_EQ(rs->absolutePosition(), 3);

    rs->setFilter(QStringLiteral("County_ID = 1"));
    rs->setBookmark(birch);
    EXPECT_EQ(name(), QStringLiteral("birch"));
    EXPECT_THROW(rs->setBookmark(dogwood), DbError); // filtered out
    // A bookmark that cannot be reached leaves the current row as it was.
    EXPECT_EQ(name(), QStringLiteral("birch"));

    auto copy = rs->clone();
    // The clone starts without the filter, so the bookmark from the original finds dogwood there.
    copy->setBookmark(dogwood);
    EXPECT_EQ(copy->value(QStringLiteral("Name")), Value("dogwood"));
}

TEST_F(RecordsetNavigationTest, CloneIsAnIndependentCopy)
{
    rs->setFilter(QStringLiteral("County_ID = 2"));
    auto copy = rs->clone();
    EXPECT_EQ(copy->recordCount(), 4); // no filter on the copy
    EXPECT_EQ(copy->absolutePosition(), 1);
    EXPECT_TRUE(copy->filter().isEmpty());

    copy->find(QStringLiteral("Name = 'dogwood'"));
    copy->setValue(QStringLiteral("Note"), Value("copy"));
    copy->update();
    EXPECT_EQ(name(), QStringLiteral("Cedar")); // the original did not move
    // From Cedar to dogwood, the row the copy has changed; here it still has the note that was
    // read.
    rs->moveNext();
    EXPECT_EQ(rs->value(QStringLiteral("Note")), Value("fourth"));
}

TEST_F(RecordsetNavigationTest, TellsListenersWhenTheCurrentRowChanges)
{
    int changes = 0;
    QObject::connect(rs.get(), &Recordset::currentRowChanged, [&] { ++changes; });
    rs->moveNext();
    EXPECT_EQ(changes, 1);
    // Alder was left for birch, so position 2 is where the recordset already stands, and neither
    // call may send a signal.
    rs->move(0);
    rs->setAbsolutePosition(2);
    EXPECT_EQ(changes, 1); // still the same row
    rs->setValue(QStringLiteral("Note"), Value("x"));
    EXPECT_EQ(changes, 1);
    rs->moveLast();
    // The move past the last row counts as a change too, though it leads to no row: moveLast makes
    // 2 and this makes 3.
    rs->moveNext();
    EXPECT_EQ(changes, 3);
    // The recordset was at the end, and sorting puts it on the first row again, which makes 4.
    rs->setSort(QStringLiteral("Name"));
    EXPECT_EQ(changes, 4);

    auto copy = rs->clone();
    copy->moveLast(); // a search on a clone does not move the original
    EXPECT_EQ(changes, 4);
}

TEST_F(RecordsetNavigationTest, AddNewAppendsAndCancelReturnsToThePreviousRow)
{
    rs->setAbsolutePosition(2);
    rs->addNew();
    EXPECT_EQ(rs->editMode(), EditMode::Adding);
    // The new row is placed after the four others and not beside the current one, and it has a
    // position before update().
    EXPECT_EQ(rs->absolutePosition(), 5);
    EXPECT_TRUE(rs->value(QStringLiteral("Name")).isNull());
    rs->cancelUpdate();
    EXPECT_EQ(rs->recordCount(), 4);
    // Cancelling removes the added row and goes back to where addNew was called, not to the end or
    // the first row.
    EXPECT_EQ(name(), QStringLiteral("birch"));
    EXPECT_FALSE(rs->isDirty());
}

TEST_F(RecordsetNavigationTest, CancelUpdateRestoresTheRow)
{
    rs->setValue(QStringLiteral("Amount"), Value(100.0));
    rs->setValue(QStringLiteral("Name"), Value("Changed"));
    // One call undoes all the fields set since the edit began, and the row no longer counts as
    // changed.
    rs->cancelUpdate();
    EXPECT_EQ(rs->value(QStringLiteral("Amount")), Value(1.5));
    EXPECT_EQ(name(), QStringLiteral("Alder"));
    EXPECT_EQ(rs->rowStatus(), RowStatus::Unchanged);
}

TEST_F(RecordsetNavigationTest, FieldsByNameIgnoreCaseAndHandlesFollowTheCurrentRow)
{
    EXPECT_EQ(rs->fieldIndex(QStringLiteral("county_id")), 0);
    EXPECT_EQ(rs->fieldIndex(QStringLiteral("NAME")), 2);
    // Asking for the index of an unknown name gives -1, while asking for the field itself throws;
    // callers that only want to test for a field use the index.
    EXPECT_EQ(rs->fieldIndex(QStringLiteral("Nope")), -1);
    EXPECT_THROW(rs->field(QStringLiteral("Nope")), DbError);
    EXPECT_THROW(rs->field(7), DbError);

    // The handle reports the spelling of the table, "Note", whatever spelling was used to ask for
    // it.
    Field note = rs->field(QStringLiteral("NOTE"));
    EXPECT_EQ(note.name(), QStringLiteral("Note"));
    EXPECT_EQ(note.baseTable(), QStringLiteral("Lea"));
    EXPECT_EQ(note.baseColumn(), QStringLiteral("Note"));
    EXPECT_EQ(rs->field(QStringLiteral("name")).definedSize(), 30);
    EXPECT_EQ(rs->field(QStringLiteral("Active")).type(), FieldType::Boolean);
    rs->moveNext();
    EXPECT_EQ(note.value(), Value("second"));
    // The handle was taken on Alder but writes into birch, which is now the current row.
    note.setValue(Value("via handle"));
    EXPECT_EQ(rs->value(QStringLiteral("note")), Value("via handle"));
}

// Whatever the spelling asked for, a name gives the first field of that
// name ignoring the case of its ASCII letters, also among names that differ
// only in case; letters beyond ASCII match as they are, as in SQLite.
TEST_F(RecordsetNavigationTest, ANameAskedInAnySpellingGivesTheFirstFieldOfThatName)
{
    const auto fields = db.connection.query(
        QStringLiteral("SELECT 1 AS Total, 2 AS TOTAL, 3 AS total_cb, 4 AS \"Größe\", 5 AS \"ÉTAT\""));
    // "GRößE" finds "Größe" because only its ASCII letters differ, but "GRÖßE" does not, as Ö and
    // ö count as different letters. In the same way "État" finds "ÉTAT" and "état" does not.
    const struct {
        const char* asked;
        int field;
    } cases[] = {{"Total", 0}, {"TOTAL", 0}, {"total", 0}, {"Total_CB", 2}, {"total_cb", 2}, {"Größe", 3},
        {"GRößE", 3}, {"größe", 3}, {"GRÖßE", -1}, {"État", 4}, {"ÉTAT", 4}, {"état", -1}, {"Totals", -1}, {"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(fields->fieldIndex(QString::fromUtf8(c.asked)), c.field) << c.asked;
}

} // namespace platform::db::test

namespace platform::db::test {

// Views read every row by its position while the current row stays where the
// user put it; a deleted current row is no longer among the rows on show.
TEST_F(RecordsetNavigationTest, ValueAtReadsRowsOnShowWithoutMoving)
{
    int moves = 0;
    QObject::connect(rs.get(), &Recordset::currentRowChanged, [&moves] { ++moves; });
    rs->setAbsolutePosition(2);
    // Going to position 2 sent a signal of its own, so the count starts again before the reads
    // under test.
    moves = 0;
    const int nameField = rs->fieldIndex(QStringLiteral("Name"));
    QStringList names;
    for (int position = 1; position <= rs->recordCount(); ++position)
        names.append(rs->valueAt(position, nameField).toString());
    EXPECT_EQ(names, (QStringList{"Alder", "birch", "Cedar", "dogwood"}));
    EXPECT_EQ(rs->absolutePosition(), 2);
    EXPECT_EQ(moves, 0);
    // Positions run from 1 to the record count, so 0 and 5 are both outside; an unknown field
    // index is refused as well.
    EXPECT_THROW(rs->valueAt(0, nameField), DbError);
    EXPECT_THROW(rs->valueAt(5, nameField), DbError);
    EXPECT_THROW(rs->valueAt(1, 99), DbError);

    rs->setSort(QStringLiteral("Name DESC"));
    EXPECT_EQ(rs->valueAt(1, nameField).toString(), QStringLiteral("dogwood"));

    rs->setAbsolutePosition(2); // Cedar
    rs->deleteRecord();
    EXPECT_EQ(rs->recordCount(), 3);
    // The rows were dogwood, Cedar, birch, Alder. With Cedar deleted the later ones close up,
    // although the recordset has not yet moved off the deleted row.
    EXPECT_EQ(rs->valueAt(2, nameField).toString(), QStringLiteral("birch"));
    EXPECT_EQ(rs->valueAt(3, nameField).toString(), QStringLiteral("Alder"));
}

TEST_F(RecordsetNavigationTest, ValueChangesNameTheirRow)
{
    std::vector<int> changed;
    QObject::connect(rs.get(), &Recordset::rowValuesChanged, [&changed](int position) { changed.push_back(position); });
    // Cedar, whose Note was read as null, so the cancel has to bring back a null and not an empty
    // text.
    rs->setAbsolutePosition(3);
    rs->setValue(QStringLiteral("Note"), QStringLiteral("third"));
    rs->cancelUpdate();
    // One signal for setting the value and one for taking it back, both with the position of the
    // row.
    EXPECT_EQ(changed, (std::vector<int>{3, 3}));
    EXPECT_TRUE(rs->value(QStringLiteral("Note")).isNull());
    EXPECT_EQ(rs->editMode(), EditMode::None);
}

} // namespace platform::db::test
