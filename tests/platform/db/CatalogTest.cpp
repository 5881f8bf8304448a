/*
 * Checks how identifiers are quoted and compared, and how Catalog reports tables, views, columns
 * and keys. Apart from the plain quoting test, the tests work on a real SQLite database: they
 * build a schema with SQL through a TempDatabase's connection and then question a Catalog on that
 * same connection. The CatalogTest fixture supplies a small schema of two tables and a view, which
 * some tests extend or alter. The last test changes a table step by step through two connections,
 * to show that answers follow the current schema and not an earlier reading.
 */
#include "TempDatabase.h"

#include "platform/db/Catalog.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"

#include <gtest/gtest.h>

namespace platform::db::test {

TEST(IdentifierTest, QuotesAndDoublesInnerQuotes)
{
    // A name is wrapped in double quotes and each quote inside it is doubled, so a"b becomes
    // "a""b". In the last case the leading quote is doubled as well and cannot end the identifier,
    // which keeps the rest of the text part of the name.
    const std::pair<const char*, const char*> cases[] = {
        {"Lea", "\"Lea\""},
        {"", "\"\""},
        {"My Table", "\"My Table\""},
        {"a\"b", "\"a\"\"b\""},
        {"\"; DROP TABLE Lea; --", "\"\"\"; DROP TABLE Lea; --\""},
    };
    for (const auto& [name, quoted] : cases)
        EXPECT_EQ(quoteIdentifier(QString::fromLatin1(name)), QString::fromLatin1(quoted)) << name;
}

TEST(IdentifierTest, QuotedOddNamesWorkInSql)
{
    TempDatabase db;
    // The name holds a quote, a semicolon and a space, and serves as table and column name alike.
    const QString odd = QStringLiteral("we\"ird; name");
    db.connection.execute(QStringLiteral("CREATE TABLE %1 (%2 INTEGER)").arg(quoteIdentifier(odd), quoteIdentifier(odd)));
    Catalog catalog(db.connection);
    // Catalog is given the bare name, not the quoted one, so dropTable has to do its own quoting.
    EXPECT_TRUE(catalog.hasTable(odd));
    EXPECT_TRUE(catalog.hasColumn(odd, odd));
    catalog.dropTable(odd);
    EXPECT_FALSE(catalog.hasTable(odd));
}

// A name asked for matches a column exactly where SQLite finds that column
// by it: ASCII letters in any case, every other character as it is (the long
// s, the dotless i and the Kelvin sign are not the letters they fold to by
// Unicode rules). The catalog, a recordset's fields and the names' own
// comparison all answer as SQLite does.
TEST(IdentifierTest, NamesMatchAsSqliteFindsColumns)
{
    // The table lists no expected answers, as SQLite supplies them below. For example, ÉTAT is
    // found as État, where only ASCII letters differ in case, but not as état, where É differs
    // too.
    const struct {
        const char* column;
        const char* asked;
    } cases[] = {
        {"EdCodeNSES", "EdCodeNSES"},
        {"EdCodeNSES", "edcodenses"},
        {"EdCodeNSES", "EdCodeNſES"},
        {"CYOrPYFundingNSES", "CYOrPYFundıngNSES"},
        {"CYOrPYFundingNSES", "CYORPYFUNDINGNSES"},
        {"CERT_KEY", "CERT_KEY"},
        {"CERT_KEY", "cert_key"},
        {"Größe", "GRößE"},
        {"Größe", "GRÖSSE"},
        {"ÉTAT", "État"},
        {"ÉTAT", "état"},
        {"Total", "Totals"},
    };
    for (const auto& c : cases) {
        const QString column = QString::fromUtf8(c.column);
        const QString asked = QString::fromUtf8(c.asked);
        SCOPED_TRACE(std::string(c.column) + " asked as " + c.asked);
        TempDatabase db;
        db.connection.execute(QStringLiteral("CREATE TABLE T (%1 INTEGER)").arg(quoteIdentifier(column)));
        // A qualified name is never read as a text: SQLite's own answer.
        bool sqliteFinds = true;
        // The table is empty, so what counts is whether the statement is accepted: an unknown
        // column makes it throw.
        try {
            db.connection.scalar(QStringLiteral("SELECT T.%1 FROM T").arg(quoteIdentifier(asked)));
        } catch (const DbError&) {
            sqliteFinds = false;
        }
        // Four separate ways to match a name are held to the same answer, so a change to one of
        // them alone shows up here.
        EXPECT_EQ(sameIdentifier(column, asked), sqliteFinds);
        EXPECT_EQ(foldedIdentifier(column) == foldedIdentifier(asked), sqliteFinds);
        EXPECT_EQ(Catalog(db.connection).hasColumn(QStringLiteral("T"), asked), sqliteFinds);
        // T has a single column, so index 0 means found and any other result means not found.
        EXPECT_EQ(db.connection.query(QStringLiteral("SELECT * FROM T"))->fieldIndex(asked) == 0, sqliteFinds);
    }
}

class CatalogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The key order E, A, D, C, B differs from the column order A, C, B, D, E, so code that
        // mixes up the two fails the tests below.
        db.connection.executeScript(QStringLiteral(
            "CREATE TABLE Wide (A INTEGER NOT NULL, C TEXT(30) COLLATE NOCASE DEFAULT 'none', B DOUBLE,"
            "  D BOOLEAN, E DATETIME, PRIMARY KEY (E, A, D, C, B));"
            "CREATE TABLE NoKey (X TEXT);"
            "CREATE VIEW WideView AS SELECT A, C FROM Wide;"));
    }

    TempDatabase db;
    // Must stay declared after db, since members are initialised in order of declaration and this
    // one takes db's connection.
    Catalog catalog{db.connection};
};

TEST_F(CatalogTest, ListsTablesAndViewsWithoutSqliteOwn)
{
    db.connection.execute(QStringLiteral("CREATE TABLE Auto (Id INTEGER PRIMARY KEY AUTOINCREMENT)")); // adds sqlite_sequence
    const std::vector<TableInfo> tables = catalog.tables();
    // Three entries come from the fixture and one is Auto; sqlite_sequence must not appear. The
    // order is by name, not by creation, as Wide was created first.
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(tables[0].name, QStringLiteral("Auto"));
    EXPECT_EQ(tables[1].name, QStringLiteral("NoKey"));
    EXPECT_EQ(tables[2].name, QStringLiteral("Wide"));
    EXPECT_EQ(tables[3].name, QStringLiteral("WideView"));
    EXPECT_EQ(tables[3].kind, TableKind::View);
    EXPECT_EQ(tables[2].kind, TableKind::Table);
}

// SQLite builds its schema from each row's text and takes the row's type in
// any letter case: a view whose row says 'View' is a view all the same.
TEST_F(CatalogTest, ListsTablesAndViewsWhateverTheLetterCaseOfTheirSchemaRowsType)
{
    // SQLite refuses direct updates of its schema table unless writable_schema is on.
    db.connection.executeScript(QStringLiteral("PRAGMA writable_schema = ON;"
                                               "UPDATE sqlite_schema SET type = 'View' WHERE name = 'WideView';"
                                               "UPDATE sqlite_schema SET type = 'TABLE' WHERE name = 'NoKey';"
                                               "PRAGMA writable_schema = OFF;"));
    // An open connection goes on using the schema it has already parsed, so only reopening makes
    // SQLite read the altered rows.
    db.connection.close();
    db.connection.open(db.path());
    Catalog reopened(db.connection);
    const std::vector<TableInfo> tables = reopened.tables();
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].name, QStringLiteral("NoKey"));
    EXPECT_EQ(tables[0].kind, TableKind::Table);
    EXPECT_EQ(tables[2].name, QStringLiteral("WideView"));
    EXPECT_EQ(tables[2].kind, TableKind::View);
    EXPECT_TRUE(reopened.hasTable(QStringLiteral("wideview"), TableKind::View));
    EXPECT_EQ(reopened.columns(QStringLiteral("NoKey")).size(), 1u);
}

TEST_F(CatalogTest, LookupsIgnoreCase)
{
    EXPECT_TRUE(catalog.hasTable(QStringLiteral("wIDE")));
    // The result carries the name as the schema spells it, not as it was asked for.
    EXPECT_EQ(catalog.table(QStringLiteral("wide"))->name, QStringLiteral("Wide"));
    EXPECT_TRUE(catalog.hasTable(QStringLiteral("wideview"), TableKind::View));
    // A given kind narrows the lookup: the name exists, but as a view.
    EXPECT_FALSE(catalog.hasTable(QStringLiteral("wideview"), TableKind::Table));
    EXPECT_FALSE(catalog.hasTable(QStringLiteral("Wide2")));
    EXPECT_TRUE(catalog.hasColumn(QStringLiteral("WIDE"), QStringLiteral("c")));
    EXPECT_FALSE(catalog.hasColumn(QStringLiteral("Wide"), QStringLiteral("Z")));
}

TEST_F(CatalogTest, ColumnsInDefinedOrderWithTypesSizesAndDefaults)
{
    const std::vector<ColumnInfo> columns = catalog.columns(QStringLiteral("wide"));
    ASSERT_EQ(columns.size(), 5u);
    QStringList names;
    for (const ColumnInfo& column : columns)
        names << column.name;
    EXPECT_EQ(names, QStringList({"A", "C", "B", "D", "E"}));
    // Ordinals count from 1, so the column at index 1 has ordinal 2.
    EXPECT_EQ(columns[1].ordinal, 2);
    EXPECT_EQ(columns[1].declaredType, QStringLiteral("TEXT(30)"));
    EXPECT_EQ(columns[1].type, FieldType::Text);
    // The size is the number in the declared type: TEXT(30) gives 30.
    EXPECT_EQ(columns[1].size, 30);
    // The default is kept as SQL text, so the quotes belong to the value.
    EXPECT_EQ(columns[1].defaultValue, QStringLiteral("'none'"));
    // C is part of the primary key and still nullable: in an ordinary table SQLite lets such a key
    // column hold NULL unless it is declared NOT NULL.
    EXPECT_TRUE(columns[1].nullable);
    EXPECT_FALSE(columns[0].nullable);
    EXPECT_EQ(columns[3].type, FieldType::Boolean);
    EXPECT_EQ(columns[4].type, FieldType::Date);
}

// The collation a column's values are compared by, as its table declares it
// (SQLite's default where it names none), and whether SQLite computes it.
TEST_F(CatalogTest, ColumnsTellTheirCollationAndWhetherTheyAreGenerated)
{
    // B copies the values of A but not its collation, so it is expected to report BINARY. VIRTUAL
    // and STORED columns both count as generated.
    db.connection.execute(QStringLiteral("CREATE TABLE Computed (A TEXT COLLATE rtrim, B TEXT GENERATED ALWAYS AS (A) VIRTUAL, "
                                         "C INTEGER GENERATED ALWAYS AS (length(A)) STORED, D TEXT)"));
    // Collations are expected as the table spells them, hence the lower-case rtrim. A view's
    // column reports an empty one, even where the column beneath it is NOCASE.
    const struct {
        const char* table;
        int column;
        const char* collation;
        bool generated;
    } cases[] = {
        {"Wide", 0, "BINARY", false},
        {"Wide", 1, "NOCASE", false},
        {"Computed", 0, "rtrim", false},
        {"Computed", 1, "BINARY", true},
        {"Computed", 2, "BINARY", true},
        {"Computed", 3, "BINARY", false},
        {"WideView", 1, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.column));
        const std::vector<ColumnInfo> columns = catalog.columns(QLatin1String(c.table));
        // Ends the test before an index past the end is used.
        ASSERT_GT(columns.size(), std::size_t(c.column));
        EXPECT_EQ(columns[std::size_t(c.column)].collation, QLatin1String(c.collation));
        EXPECT_EQ(columns[std::size_t(c.column)].generated, c.generated);
    }
}

TEST_F(CatalogTest, PrimaryKeyInKeyOrder)
{
    // Columns come in the order of the PRIMARY KEY clause, not in that of the table.
    EXPECT_EQ(catalog.primaryKey(QStringLiteral("Wide")), QStringList({"E", "A", "D", "C", "B"}));
    EXPECT_TRUE(catalog.primaryKey(QStringLiteral("NoKey")).isEmpty());
    // A missing table gives empty lists and no error, so an empty key does not tell whether the
    // table exists.
    EXPECT_TRUE(catalog.primaryKey(QStringLiteral("Missing")).isEmpty());
    EXPECT_TRUE(catalog.columns(QStringLiteral("Missing")).empty());
}

TEST_F(CatalogTest, DropsOnlyWhatIsOfTheAskedKind)
{
    // A wrong kind or a missing name throws. The drops further down succeed on the same view and
    // table, which shows that the refused calls left both in place.
    EXPECT_THROW(catalog.dropTable(QStringLiteral("WideView")), DbError);
    EXPECT_THROW(catalog.dropView(QStringLiteral("Wide")), DbError);
    EXPECT_THROW(catalog.dropTable(QStringLiteral("Missing")), DbError);
    catalog.dropView(QStringLiteral("wideVIEW"));
    EXPECT_FALSE(catalog.hasTable(QStringLiteral("WideView")));
    catalog.dropTable(QStringLiteral("wide"));
    EXPECT_FALSE(catalog.hasTable(QStringLiteral("Wide")));
}

// Columns are kept with the connection: every change of the schema it sees,
// made by itself or another connection or in a temporary table shadowing the
// table, is read afresh; a rolled-back one too.
TEST(CatalogColumnsTest, FollowEverySchemaChange)
{
    TempDatabase db;
    // A second connection to the same file, whose changes db.connection has to notice by itself.
    Connection other;
    other.open(db.path());
    db.connection.execute(QStringLiteral("CREATE TABLE Grown (A INTEGER PRIMARY KEY)"));
    // Builds a new Catalog on every call, so anything remembered between steps can only be kept
    // with the connection.
    const auto names = [&] {
        QStringList result;
        for (const ColumnInfo& column : Catalog(db.connection).columns(QStringLiteral("Grown")))
            result << column.name;
        return result.join(QLatin1Char(','));
    };
    // A null connection means that nothing is changed and the table is only read. Columns and key
    // are the expected names joined by commas, the key in key order.
    struct Step {
        Connection* on;
        const char* sql;
        const char* columns;
        const char* key;
    };
    // Each step builds on the one before, so their order matters. The temporary table hides the
    // main one only from its own connection: the columns read T,U until it is dropped, and then
    // A,B,C again, including the C added by the other connection.
    const Step steps[] = {
        {nullptr, "", "A", "A"},
        {&db.connection, "ALTER TABLE Grown ADD COLUMN B", "A,B", "A"},
        {&other, "ALTER TABLE Grown ADD COLUMN C", "A,B,C", "A"},
        {&db.connection, "CREATE TEMP TABLE Grown (T TEXT, U TEXT, PRIMARY KEY (U, T))", "T,U", "U,T"},
        {&db.connection, "DROP TABLE temp.Grown", "A,B,C", "A"},
        {&other, "DROP TABLE Grown; CREATE TABLE Grown (Z INTEGER PRIMARY KEY)", "Z", "Z"},
        {&other, "DROP TABLE Grown", "", ""},
        {&other, "CREATE TABLE Grown (Y TEXT)", "Y", ""},
    };
    for (const Step& step : steps) {
        if (step.on)
            step.on->executeScript(QString::fromLatin1(step.sql));
        EXPECT_EQ(names(), QString::fromLatin1(step.columns)) << step.sql;
        EXPECT_EQ(Catalog(db.connection).primaryKey(QStringLiteral("Grown")).join(QLatin1Char(',')),
            QString::fromLatin1(step.key))
            << step.sql;
    }
    {
        // The transaction is not committed, so it is rolled back when the guard goes out of scope.
        // Column D is seen inside the block and must be gone after it.
        TransactionGuard transaction(db.connection);
        db.connection.execute(QStringLiteral("ALTER TABLE Grown ADD COLUMN D"));
        EXPECT_EQ(names(), QStringLiteral("Y,D"));
    }
    EXPECT_EQ(names(), QStringLiteral("Y"));
}

} // namespace platform::db::test
