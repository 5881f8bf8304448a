/*
 * Tests how a recordset narrows, orders and searches the rows it has already read, without asking
 * the database again. Filter and sort are given as text, or for a filter also as field and value
 * pairs, and namesOnShow turns the visible rows into a list to compare. Comparisons of text ignore
 * case, and criteria that cannot be read are refused with a DbError. Both settings act together,
 * and clearing one leaves the other in place.
 */
#include "TempDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

namespace platform::db::test {

namespace {

// Walks the rows on show from the first one, so the caller's current row is lost; the recordset is
// left on the first row, not at the end.
QStringList namesOnShow(Recordset& rs)
{
    QStringList names;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        names << rs.value(QStringLiteral("Name")).toString();
    rs.moveFirst();
    return names;
}

} // namespace

class RecordsetFilterSortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.createLeaTable();
        // These rows add what the forms below need: a quote inside a name, a note that differs
        // from birch's only in case, and amounts equal to those of Alder and birch. They go in out
        // of key order, so the read order comes from ORDER BY.
        db.connection.executeScript(QStringLiteral(
            "INSERT INTO Lea VALUES (3, 11, 'O''Brien', 2.5, 0, NULL, 'SECOND');"
            "INSERT INTO Lea VALUES (3, 1, 'alder2', 1.5, -1, NULL, 'First');"));
        rs = db.connection.query(QStringLiteral("SELECT * FROM Lea ORDER BY County_ID, District_ID"));
    }

    TempDatabase db;
    std::unique_ptr<Recordset> rs;
};

// Rows in read order: Alder 1/10, birch 1/20, Cedar 2/10, dogwood 2/20, alder2 3/1, O'Brien 3/11.
struct FilterCase {
    const char* criteria;
    QStringList names;
    friend void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.criteria; }
};

// Takes the six rows of the fixture and one criteria text per test.
class FilterFormsTest : public RecordsetFilterSortTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterFormsTest, ShowsTheMatchingRows)
{
    rs->setFilter(QString::fromUtf8(GetParam().criteria));
    EXPECT_EQ(namesOnShow(*rs), GetParam().names) << GetParam().criteria;
    // The count must follow the filter too, not stay at the six rows read.
    EXPECT_EQ(rs->recordCount(), GetParam().names.size());
}

// AND binds tighter than OR: without brackets both rows of county 1 pass and the amount only
// narrows county 3, so birch is in; with brackets the amount applies to both counties and birch
// drops out. Unlike SQL, "= Null" matches null values, here Cedar's amount. True matches the
// stored -1.
INSTANTIATE_TEST_SUITE_P(Forms, FilterFormsTest, ::testing::Values(
    FilterCase{"Name='BIRCH'", {"birch"}},
    FilterCase{"name = 'birch' ", {"birch"}},
    FilterCase{"note = 'second'", {"birch", "O'Brien"}},
    FilterCase{"Name = 'O''Brien'", {"O'Brien"}},
    FilterCase{"County_ID = 1 AND District_ID = 20", {"birch"}},
    FilterCase{"District_ID =10 and County_ID=2", {"Cedar"}},
    FilterCase{"District_ID= 1 or District_ID= 11 or District_ID= 20", {"birch", "dogwood", "alder2", "O'Brien"}},
    FilterCase{"(County_ID = 1 OR County_ID = 3) AND Amount = 1.5", {"Alder", "alder2"}},
    FilterCase{"County_ID = 1 OR County_ID = 3 AND Amount = 1.5", {"Alder", "birch", "alder2"}},
    FilterCase{"District_ID <> 10", {"birch", "dogwood", "alder2", "O'Brien"}},
    FilterCase{"Amount >= 2.5 AND Amount < 4.5", {"birch", "O'Brien"}},
    FilterCase{"Amount = Null", {"Cedar"}},
    FilterCase{"Note <> NULL AND Active = True", {"Alder", "alder2"}},
    FilterCase{"Active = -1", {"Alder", "Cedar", "alder2"}},
    FilterCase{"Checked > #1/1/2024#", {"Alder"}},
    FilterCase{"Checked = #2024-01-31 08:15:00#", {"Alder"}},
    FilterCase{"[Name] = 'cedar'", {"Cedar"}},
    FilterCase{"Name = 'nobody'", {}}));

TEST_F(RecordsetFilterSortTest, BadCriteriaAreRefusedAndTheFilterStays)
{
    rs->setFilter(QStringLiteral("County_ID = 1"));
    // In turn: an open quote, no operator, an unknown field, nothing after AND, an open bracket, a
    // bare word as value, and two conditions with nothing between them.
    for (const char* bad : {"Name = 'open", "Name 'x'", "Nope = 1", "County_ID = 1 AND", "(County_ID = 1",
                            "Name = x", "County_ID = 1 County_ID = 2"}) {
        EXPECT_THROW(rs->setFilter(QString::fromLatin1(bad)), DbError) << bad;
    }
    // The two rows of county 1 are still on show, so a refused text did not replace or clear the
    // filter.
    EXPECT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->filter(), QStringLiteral("County_ID = 1"));
}

TEST_F(RecordsetFilterSortTest, TypedValuesCannotBreakOutOfTheFilter)
{
    // The safe form for a code the user typed.
    rs->setFilter(RecordFilter::allEqual({{QStringLiteral("name"), Value("x' OR Name <> '")}}));
    // Pasted between quotes, the typed text would read name = 'x' OR Name <> '' and let the rows
    // through. As a value it is compared whole, and no row has that name.
    EXPECT_EQ(rs->recordCount(), 0);
    rs->setFilter(RecordFilter::allEqual({{QStringLiteral("name"), Value("o'brien")}, {QStringLiteral("County_ID"), Value(3)}}));
    EXPECT_EQ(namesOnShow(*rs), QStringList({"O'Brien"}));
    // The text form puts names in brackets, doubles the quote inside a value and leaves numbers
    // bare.
    EXPECT_EQ(rs->filter(), QStringLiteral("[name] = 'o''brien' AND [County_ID] = 3"));

    // Its text reads back as the same filter.
    rs->setFilter(rs->filter());
    EXPECT_EQ(namesOnShow(*rs), QStringList({"O'Brien"}));
}

TEST_F(RecordsetFilterSortTest, ClearingTheFilterShowsAllRowsAgain)
{
    rs->setFilter(QStringLiteral("County_ID = 3"));
    EXPECT_EQ(rs->recordCount(), 2);
    rs->setFilter(QString());
    EXPECT_EQ(rs->recordCount(), 6);
    rs->setFilter(QStringLiteral("County_ID = 3"));
    rs->clearFilter();
    EXPECT_EQ(rs->recordCount(), 6);
    // Removing the filter also returns to the first row.
    EXPECT_EQ(rs->absolutePosition(), 1);
}

TEST_F(RecordsetFilterSortTest, SortIgnoresCaseIsStableAndPutsNullFirst)
{
    rs->setSort(QStringLiteral("Name"));
    // An order by character code would put "Cedar" and "O'Brien" before "alder2", since capitals
    // come first there.
    EXPECT_EQ(namesOnShow(*rs), QStringList({"Alder", "alder2", "birch", "Cedar", "dogwood", "O'Brien"}));

    // Ties keep the order in which the rows were read.
    rs->setSort(QStringLiteral("Amount"));
    // Null comes before 1.5, and the pairs at 1.5 and 2.5 stay as read: Alder before alder2, birch
    // before O'Brien.
    EXPECT_EQ(namesOnShow(*rs), QStringList({"Cedar", "Alder", "alder2", "birch", "O'Brien", "dogwood"}));

    rs->setSort(QStringLiteral("note DESC,  County_ID desc"));
    // "SECOND" and "second" tie, so the second key decides: county 3 before county 1. "First" and
    // "first" go the same way. Descending order moves the null to the end.
    EXPECT_EQ(namesOnShow(*rs), QStringList({"O'Brien", "birch", "dogwood", "alder2", "Alder", "Cedar"}));

    rs->setSort(QStringLiteral("Amount DESC,Name "));
    EXPECT_EQ(namesOnShow(*rs), QStringList({"dogwood", "birch", "O'Brien", "Alder", "alder2", "Cedar"}));
}

TEST_F(RecordsetFilterSortTest, ClearingTheSortRestoresTheReadOrderAndKeepsTheFilter)
{
    rs->setFilter(QStringLiteral("County_ID <> 2"));
    rs->setSort(QStringLiteral("Name DESC"));
    EXPECT_EQ(namesOnShow(*rs), QStringList({"O'Brien", "birch", "alder2", "Alder"}));
    rs->setSort(QString());
    // The rows of county 2 are still missing, so only the order was reset.
    EXPECT_EQ(namesOnShow(*rs), QStringList({"Alder", "birch", "alder2", "O'Brien"}));
    EXPECT_TRUE(rs->sort().isEmpty());
    EXPECT_THROW(rs->setSort(QStringLiteral("Name SIDEWAYS")), DbError);
    EXPECT_THROW(rs->setSort(QStringLiteral("Unknown")), DbError);
}

TEST_F(RecordsetFilterSortTest, SortedRowsKeepTheirChanges)
{
    rs->setSort(QStringLiteral("Name DESC"));
    rs->setValue(QStringLiteral("Amount"), Value(9.0)); // O'Brien
    // The edit is still pending when the rows are put in order again. O'Brien comes first only if
    // its new 9 is what gets compared.
    rs->setSort(QStringLiteral("Amount DESC"));
    EXPECT_EQ(rs->value(QStringLiteral("Name")), Value("O'Brien"));
    // The row is written by its key, so its place in the sorted view does not matter.
    rs->updateBatch(db.connection);
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT Amount FROM Lea WHERE County_ID = 3 AND District_ID = 11")),
              Value(9.0));
}

TEST_F(RecordsetFilterSortTest, FindSearchesOnwardFromTheCurrentRow)
{
    EXPECT_TRUE(rs->find(QStringLiteral("Amount = 1.5")));
    EXPECT_EQ(rs->value(QStringLiteral("Name")), Value("Alder")); // the current row counts
    // Needed to get past the match: a second search from Alder would find Alder again.
    rs->moveNext();
    EXPECT_TRUE(rs->find(QStringLiteral("amount = 1.5")));
    EXPECT_EQ(rs->value(QStringLiteral("Name")), Value("alder2"));
    rs->moveNext();
    EXPECT_FALSE(rs->find(QStringLiteral("Amount = 1.5")));
    // A search without a match runs off the end and leaves no current row, so the caller has to
    // move before reading values.
    EXPECT_TRUE(rs->eof());

    rs->moveFirst();
    EXPECT_TRUE(rs->find(QStringLiteral("NAME = 'CEDAR'")));
    EXPECT_EQ(rs->absolutePosition(), 3);
    EXPECT_THROW(rs->find(QStringLiteral("Name =")), DbError);
}

} // namespace platform::db::test
