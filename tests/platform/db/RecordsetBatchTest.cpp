/*
 * Tests how a recordset gathers edits, inserts and deletes in memory and writes them together in
 * updateBatch. Most tests change rows through the fixture's recordset, call updateBatch on its
 * connection, and compare the table, read afresh by storedRows, with the expected texts. Rows are
 * matched by the key they had when first read, and only differing columns are written. A batch
 * that fails must leave the table as it was and the recordset still dirty, so its changes can be
 * corrected and written again.
 */
#include "TempDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"

#include <gtest/gtest.h>

namespace platform::db::test {

namespace {

// Rows of Lea as "county/district/name/amount/note" texts, in key order,
// read on a connection of its own so nothing of the recordset is seen.
QStringList storedRows(const QString& path)
{
    Connection reader;
    reader.open(path);
    auto rs = reader.query(QStringLiteral("SELECT * FROM Lea ORDER BY County_ID, District_ID"));
    QStringList rows;
    for (; !rs->eof(); rs->moveNext()) {
        rows << QStringLiteral("%1/%2/%3/%4/%5")
                    .arg(rs->value(QStringLiteral("County_ID")).keyText(), rs->value(QStringLiteral("District_ID")).keyText(),
                         rs->value(QStringLiteral("Name")).keyText(), rs->value(QStringLiteral("Amount")).keyText(),
                         rs->value(QStringLiteral("Note")).keyText());
    }
    return rows;
}

// The table as each test finds it. Cedar has a null Amount and a null Note, and a null becomes an
// empty part, hence the two closing slashes.
const QStringList initialRows = {
    QStringLiteral("1/10/Alder/1.5/first"),
    QStringLiteral("1/20/birch/2.5/second"),
    QStringLiteral("2/10/Cedar//"),
    QStringLiteral("2/20/dogwood/4.5/fourth"),
};

} // namespace

// Every test starts with a fresh table and a recordset standing on its first row, Alder, which is
// why many tests edit without moving first.
class RecordsetBatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.createLeaTable();
        rs = db.connection.query(QStringLiteral("SELECT * FROM Lea ORDER BY County_ID, District_ID"));
    }

    // Declared before the recordset so that it is destroyed after it, and the connection outlives
    // the rows read through it.
    TempDatabase db;
    std::unique_ptr<Recordset> rs;
};

TEST_F(RecordsetBatchTest, ChangesStayLocalUntilUpdateBatch)
{
    rs->setValue(QStringLiteral("Amount"), Value(9.0));
    rs->update();
    // From Alder to birch, which is the row deleted next.
    rs->moveNext();
    rs->deleteRecord();
    rs->addNew();
    rs->setValue(QStringLiteral("County_ID"), Value(3));
    rs->setValue(QStringLiteral("District_ID"), Value(30));
    rs->setValue(QStringLiteral("Name"), Value("Elm"));
    rs->update();
    EXPECT_TRUE(rs->isDirty());
    // The reader has its own connection, so it would see any change that had already reached the
    // file.
    EXPECT_EQ(storedRows(db.path()), initialRows);

    rs->updateBatch(db.connection);
    EXPECT_FALSE(rs->isDirty());
    EXPECT_EQ(storedRows(db.path()), QStringList({
        QStringLiteral("1/10/Alder/9/first"),
        QStringLiteral("2/10/Cedar//"),
        QStringLiteral("2/20/dogwood/4.5/fourth"),
        QStringLiteral("3/30/Elm//"),
    }));

    // Nothing pending any more: a second batch writes nothing.
    db.connection.execute(QStringLiteral("UPDATE Lea SET Amount = 7 WHERE Name = 'Alder'"));
    // The recordset still holds 9 for Alder while the table now says 7. Had the first batch left
    // the row marked as changed, this call would put the 9 back.
    rs->updateBatch(db.connection);
    EXPECT_EQ(storedRows(db.path()).first(), QStringLiteral("1/10/Alder/7/first"));
}

// One way to break the third row: the field to set and the value the table refuses. The label
// becomes the last part of the test's name.
struct FailingChange {
    const char* label;
    const char* field;
    Value value;
    // Found by GoogleTest through argument lookup, so a failure shows the label and not the bytes
    // of the struct.
    friend void PrintTo(const FailingChange& c, std::ostream* out) { *out << c.label; }
};

class BatchAtomicityTest : public RecordsetBatchTest, public ::testing::WithParamInterface<FailingChange> {};

// Three rows change; the third breaks a constraint. Nothing may be written,
// the failure must reach the caller, and the recordset must keep every change
// so that the caller can mend the row and write again.
TEST_P(BatchAtomicityTest, FailingThirdRowRollsBackAllAndKeepsChanges)
{
    rs->setValue(QStringLiteral("Amount"), Value(11.0));
    rs->moveNext();
    rs->setValue(QStringLiteral("Note"), Value("changed"));
    rs->moveNext();
    rs->setValue(QString::fromLatin1(GetParam().field), GetParam().value);
    // Completes the edit of Cedar and returns to Alder, so the checks after the failure also show
    // that the current row was not moved by it.
    rs->moveFirst();

    EXPECT_THROW(rs->updateBatch(db.connection), DbError);
    EXPECT_FALSE(db.connection.inTransaction());
    EXPECT_EQ(storedRows(db.path()), initialRows);
    EXPECT_TRUE(rs->isDirty());
    // The first row's write was rolled back with the rest, so it must still count as Modified; if
    // it were taken as written, the next batch would leave it out and 11 would be lost.
    EXPECT_EQ(rs->value(QStringLiteral("Amount")), Value(11.0));
    EXPECT_EQ(rs->rowStatus(), RowStatus::Modified);

    // Two rows on from Alder is Cedar, the row that failed.
    rs->move(2);
    // Both parameter sets break Name, so one valid name mends either case. The other two rows are
    // not set again, yet the second batch must write them.
    rs->setValue(QString::fromLatin1(GetParam().field), Value("Cypress"));
    rs->updateBatch(db.connection);
    EXPECT_EQ(storedRows(db.path()), QStringList({
        QStringLiteral("1/10/Alder/11/first"),
        QStringLiteral("1/20/birch/2.5/changed"),
        QStringLiteral("2/10/Cypress//"),
        QStringLiteral("2/20/dogwood/4.5/fourth"),
    }));
    EXPECT_FALSE(rs->isDirty());
}

// "ALDER" collides with the first row's "Alder" only because the table's unique rule on Name
// ignores case.
INSTANTIATE_TEST_SUITE_P(Constraints, BatchAtomicityTest, ::testing::Values(
    FailingChange{"NotNull", "Name", Value::null()},
    FailingChange{"UniqueIgnoringCase", "Name", Value("ALDER")}),
    [](const ::testing::TestParamInfo<FailingChange>& info) { return std::string(info.param.label); });

TEST_F(RecordsetBatchTest, FailingInsertAfterDeleteAndUpdateRollsBackAll)
{
    rs->deleteRecord();
    // Leaves the deleted Alder for birch, so the batch holds a delete, an update and an insert, of
    // which only the insert can fail.
    rs->moveNext();
    rs->setValue(QStringLiteral("Amount"), Value(5.0));
    rs->addNew();
    rs->setValue(QStringLiteral("County_ID"), Value(2));
    rs->setValue(QStringLiteral("District_ID"), Value(20)); // key of dogwood
    rs->setValue(QStringLiteral("Name"), Value("Fir"));
    // The added row is still pending here; updateBatch has to complete it before writing.
    EXPECT_THROW(rs->updateBatch(db.connection), DbError);
    EXPECT_EQ(storedRows(db.path()), initialRows);
    // Four rows read, less the deleted one, plus the added one: the failed batch has not thrown
    // away the recordset's own changes.
    EXPECT_EQ(rs->recordCount(), 4);
}

TEST_F(RecordsetBatchTest, WritesOnlyChangedRowsAndChangedColumns)
{
    // Someone else changes an untouched row, and another column of the row we change.
    Connection other;
    other.open(db.path());
    // The recordset was read before this and still holds 2.5 for birch, so writing that row's
    // Amount would wipe out the 99.
    other.execute(QStringLiteral("UPDATE Lea SET Amount = 99 WHERE Name = 'birch'"));
    other.execute(QStringLiteral("UPDATE Lea SET Note = 'theirs' WHERE Name = 'Alder'"));

    rs->setValue(QStringLiteral("Amount"), Value(8.0)); // Alder
    // Setting the same value twice must not cancel the change: what counts is the difference from
    // the value first read, 1.5.
    rs->setValue(QStringLiteral("Amount"), Value(8.0));
    rs->moveNext();
    rs->setValue(QStringLiteral("Amount"), Value(2.5)); // birch, set to what it was read as: no change
    rs->updateBatch(db.connection);

    // "theirs" survives beside the new 8 because Note was not among the columns written for Alder.
    EXPECT_EQ(storedRows(db.path()), QStringList({
        QStringLiteral("1/10/Alder/8/theirs"),
        QStringLiteral("1/20/birch/99/second"),
        QStringLiteral("2/10/Cedar//"),
        QStringLiteral("2/20/dogwood/4.5/fourth"),
    }));
}

// Rows that set the same fields in different orders share one statement per set
// of columns; each still writes every field it set, with its own value.
TEST_F(RecordsetBatchTest, RowsSettingFieldsInAnyOrderWriteThemAll)
{
    // One order of fields for each of the four rows; the loop below uses the row number as the
    // index, so the table may not have more rows than there are orders.
    const char* orders[] = {"Name Amount Note", "Note Amount Name", "Amount Note Name", "Note Name Amount"};
    int row = 0;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext(), ++row) {
        for (const QString& field : QString::fromLatin1(orders[row]).split(u' ')) {
            if (field == QLatin1String("Name"))
                rs->setValue(field, Value(QStringLiteral("N%1").arg(row)));
            else if (field == QLatin1String("Amount"))
                rs->setValue(field, Value(10.0 + row));
            else
                rs->setValue(field, Value(QStringLiteral("n%1").arg(row)));
        }
    }
    rs->updateBatch(db.connection);

    // Every value carries its row number, for instance N2, 12 and n2 for the third row, so a value
    // bound to the wrong column or row would show.
    EXPECT_EQ(storedRows(db.path()), QStringList({
        QStringLiteral("1/10/N0/10/n0"),
        QStringLiteral("1/20/N1/11/n1"),
        QStringLiteral("2/10/N2/12/n2"),
        QStringLiteral("2/20/N3/13/n3"),
    }));
}

TEST_F(RecordsetBatchTest, FindsRowsByTheirKeyAsReadWhenTheKeyChanged)
{
    rs->setValue(QStringLiteral("District_ID"), Value(15)); // Alder 1/10 -> 1/15
    rs->setValue(QStringLiteral("Note"), Value("moved"));
    rs->moveNext();
    rs->setValue(QStringLiteral("County_ID"), Value(5)); // birch 1/20 -> 5/20
    rs->moveNext();
    rs->setValue(QStringLiteral("District_ID"), Value(99));
    // Completes the key change before the delete. The row now reads 2/99, a key the table has
    // never held, so a delete by the current key would find nothing.
    rs->update();
    rs->deleteRecord(); // Cedar: deleted after a key change, found by its old key
    rs->updateBatch(db.connection);

    // The rows come back in order of their new keys, so birch, now in county 5, is last.
    EXPECT_EQ(storedRows(db.path()), QStringList({
        QStringLiteral("1/15/Alder/1.5/moved"),
        QStringLiteral("2/20/dogwood/4.5/fourth"),
        QStringLiteral("5/20/birch/2.5/second"),
    }));
}

// A row edited several times before the batch is still found by its key as
// first read, writes what differs from that reading, and counts as unchanged
// once every change is undone, whatever the edits in between.
TEST_F(RecordsetBatchTest, EditsOverSeveralVisitsCompareWithTheRowAsFirstRead)
{
    Connection other;
    other.open(db.path());
    // Nothing in the recordset touches birch's Note, so this text must still be there after the
    // batch.
    other.execute(QStringLiteral("UPDATE Lea SET Note = 'theirs' WHERE Name = 'birch'"));

    rs->setValue(QStringLiteral("District_ID"), Value(15)); // Alder 1/10 -> 1/15
    // Moving completes the edit, which makes 1/15 part of the row's pending changes and puts it
    // out of reach of the cancelUpdate further down.
    rs->moveNext();
    rs->setValue(QStringLiteral("Amount"), Value(7.0)); // birch
    rs->moveFirst();
    rs->setValue(QStringLiteral("District_ID"), Value(16)); // Alder -> 1/16, still found as 1/10
    rs->setValue(QStringLiteral("Name"), Value("Aspen"));
    rs->cancelUpdate(); // drops only this visit's edit: Alder stays 1/15
    rs->setValue(QStringLiteral("Note"), Value("kept"));
    rs->moveNext();
    rs->setValue(QStringLiteral("Amount"), Value(2.5)); // birch back to what was read
    // The comparison is with the 2.5 first read and not with the 7 of the earlier visit, so the
    // row is Unchanged again and drops out of the batch.
    rs->update();
    EXPECT_EQ(rs->rowStatus(), RowStatus::Unchanged);
    rs->moveFirst();
    EXPECT_EQ(rs->value(QStringLiteral("Name")), Value("Alder"));
    EXPECT_EQ(rs->rowStatus(), RowStatus::Modified);

    rs->updateBatch(db.connection);
    EXPECT_EQ(storedRows(db.path()), QStringList({
        QStringLiteral("1/15/Alder/1.5/kept"),
        QStringLiteral("1/20/birch/2.5/theirs"),
        QStringLiteral("2/10/Cedar//"),
        QStringLiteral("2/20/dogwood/4.5/fourth"),
    }));
    EXPECT_FALSE(rs->isDirty());
}

// Rows are stored in blocks of whole rows: a recordset of many rows, read,
// added to, cloned, sorted and written, keeps every row's values apart.
TEST_F(RecordsetBatchTest, ManyRowsKeepTheirValuesAcrossStorageBlocks)
{
    // 700 rows come from the query and 300 from addNew, so both ways of filling the storage are
    // covered.
    constexpr int Read = 700;
    constexpr int Added = 300;
    db.connection.execute(QStringLiteral(
        "CREATE TABLE Many (Id INTEGER PRIMARY KEY, Label TEXT COLLATE NOCASE, Amount DOUBLE)"));
    // The recursive query counts from 1 to the bound value, and row i starts with the amount i *
    // 1.5.
    db.connection.execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
        " INSERT INTO Many SELECT i, 'row ' || i, i * 1.5 FROM n"), {Value(Read)});
    auto many = db.connection.query(QStringLiteral("SELECT * FROM Many ORDER BY Id"));
    // Doubles the Id into Amount, so row 10 goes from 15 to 20. Each amount then follows from its
    // own Id, and values mixed up between rows can be told.
    for (many->moveFirst(); !many->eof(); many->moveNext())
        many->setValue(QStringLiteral("Amount"), Value(many->value(QStringLiteral("Id")).toDouble() * 2));
    for (int i = Read + 1; i <= Read + Added; ++i) {
        many->addNew();
        many->setValue(QStringLiteral("Id"), Value(i));
        many->setValue(QStringLiteral("Label"), Value(QStringLiteral("row %1").arg(i)));
        many->setValue(QStringLiteral("Amount"), Value(i * 2.0));
    }
    // The last added row has not been completed by update() or a move, yet the copy must contain
    // it.
    auto copy = many->clone();
    // Sorting puts the copy on its first row, here Id 1000, so the loop below starts without
    // moveFirst.
    copy->setSort(QStringLiteral("Id DESC"));
    EXPECT_EQ(copy->recordCount(), Read + Added);
    for (int i = Read + Added; i >= 1; --i, copy->moveNext()) {
        // ASSERT and not EXPECT: after one mismatch the later rows would most likely only repeat
        // it, up to a thousand times.
        ASSERT_EQ(copy->value(QStringLiteral("Id")), Value(i));
        ASSERT_EQ(copy->value(QStringLiteral("Label")), Value(QStringLiteral("row %1").arg(i)));
        ASSERT_EQ(copy->value(QStringLiteral("Amount")), Value(i * 2.0));
    }

    many->updateBatch(db.connection);
    // The database compares each row with its own Id, so a single misplaced value brings the count
    // below 1000.
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT COUNT(*) FROM Many WHERE Amount = Id * 2 AND Label = 'row ' || Id")),
              Value(Read + Added));
}

TEST_F(RecordsetBatchTest, RowGoneMeanwhileIsAConflictNotASilentSkip)
{
    Connection other;
    other.open(db.path());
    other.execute(QStringLiteral("DELETE FROM Lea WHERE Name = 'birch'"));

    // A valid change to Alder goes with the doomed one, to show that it is rolled back too.
    rs->setValue(QStringLiteral("Amount"), Value(3.0));
    rs->moveNext();
    rs->setValue(QStringLiteral("Amount"), Value(4.0)); // birch, deleted by the other
    try {
        rs->updateBatch(db.connection);
        FAIL() << "the lost update must be reported";
    } catch (const DbError& error) {
        // The code tells a row that has vanished from other database errors, so a caller can react
        // to it differently.
        EXPECT_EQ(error.code(), DbError::Conflict);
    }
    EXPECT_EQ(storedRows(other.path()).first(), QStringLiteral("1/10/Alder/1.5/first"));
    EXPECT_TRUE(rs->isDirty());
}

// The delete has to reach the table before the insert, or the new row would collide with the old
// one on key 1/10.
TEST_F(RecordsetBatchTest, DeletedAndAddedAgainUnderTheSameKey)
{
    rs->deleteRecord();
    rs->addNew();
    rs->setValue(QStringLiteral("County_ID"), Value(1));
    rs->setValue(QStringLiteral("District_ID"), Value(10));
    rs->setValue(QStringLiteral("Name"), Value("Alder"));
    rs->setValue(QStringLiteral("Note"), Value("again"));
    rs->updateBatch(db.connection);
    // Amount is empty: the new row did not set it, and the 1.5 of the deleted row must not carry
    // over.
    EXPECT_EQ(storedRows(db.path()).first(), QStringLiteral("1/10/Alder//again"));
}

TEST_F(RecordsetBatchTest, AddedRowDeletedBeforeWritingIsNeverWritten)
{
    rs->addNew();
    rs->setValue(QStringLiteral("Name"), Value("Ghost")); // would violate NOT NULL of the key
    rs->update();
    rs->deleteRecord();
    // Adding and then deleting cancel out, leaving nothing to write, neither an insert nor a
    // delete.
    EXPECT_FALSE(rs->isDirty());
    rs->updateBatch(db.connection);
    EXPECT_EQ(storedRows(db.path()), initialRows);
}

TEST_F(RecordsetBatchTest, InsertLeavesDefaultsToTheDatabaseAndTakesGeneratedKey)
{
    db.connection.execute(QStringLiteral(
        "CREATE TABLE Note (Id INTEGER PRIMARY KEY, Body TEXT COLLATE NOCASE, Kind TEXT DEFAULT 'plain' NOT NULL)"));
    auto notes = db.connection.query(QStringLiteral("SELECT * FROM Note"));
    // Id and Kind are left unset on purpose. The insert must leave Kind out, since an explicit
    // null would bypass the default and break NOT NULL.
    notes->addNew();
    notes->setValue(QStringLiteral("Body"), Value("hello"));
    notes->addNew();
    notes->setValue(QStringLiteral("Body"), Value("world"));
    notes->updateBatch(db.connection);

    // The current row is still the second one added. SQLite numbered the rows 1 and 2 as they were
    // inserted, and each row must have received its own number.
    EXPECT_EQ(notes->value(QStringLiteral("Id")), Value(2));
    notes->moveFirst();
    EXPECT_EQ(notes->value(QStringLiteral("Id")), Value(1));
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT Kind FROM Note WHERE Id = 2")), Value("plain"));
}

TEST_F(RecordsetBatchTest, RefusesToWriteWithoutTheFullKey)
{
    // Without District_ID a row cannot be told apart: County_ID = 1 alone fits both Alder and
    // birch, so an update by it would rename two rows.
    auto partial = db.connection.query(QStringLiteral("SELECT County_ID, Name FROM Lea"));
    partial->setValue(QStringLiteral("Name"), Value("Aspen"));
    EXPECT_THROW(partial->updateBatch(db.connection), DbError);
    EXPECT_TRUE(partial->isDirty());
    EXPECT_EQ(storedRows(db.path()), initialRows);
}

TEST_F(RecordsetBatchTest, RefusesToWriteRowsOfSeveralTables)
{
    db.connection.executeScript(QStringLiteral(
        "CREATE TABLE County (County_ID INTEGER PRIMARY KEY, Title TEXT);"
        "INSERT INTO County VALUES (1, 'One');"));
    auto joined = db.connection.query(QStringLiteral(
        "SELECT Lea.*, County.Title FROM Lea JOIN County ON County.County_ID = Lea.County_ID"));
    // Title belongs to County while the other columns come from Lea, so there is no single table
    // to write the row to.
    joined->setValue(QStringLiteral("Title"), Value("Uno"));
    EXPECT_THROW(joined->updateBatch(db.connection), DbError);
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT Title FROM County")), Value("One"));
}

TEST_F(RecordsetBatchTest, BatchInsideCallersTransactionIsUndoneWithIt)
{
    {
        // The guard leaves its block without a commit and so rolls back. The batch must work
        // inside this transaction, as SQLite does not allow a second BEGIN, and its writes go with
        // it.
        TransactionGuard outer(db.connection);
        rs->setValue(QStringLiteral("Amount"), Value(6.0));
        rs->updateBatch(db.connection);
    }
    EXPECT_EQ(storedRows(db.path()), initialRows);
}

} // namespace platform::db::test
