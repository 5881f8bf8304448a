#include "exchange/import/AttachedGroupCopy.h"
#include "platform/db/Connection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A table whose rows face every question asked before they copy as a set: a
// key column that may be null, a text column of numeric affinity and a date
// column. Each case adds its rows to the file's table.
struct CopyCase {
    const char* name;
    std::vector<const char*> rows; // value lists of (K1, K2, M, D)
    bool copies;
};

TEST(AttachedGroupCopyTest, ATableCopiesAsASetOnlyWhenNoRowLacksAKeyOrReadsBackChanged)
{
    const CopyCase cases[] = {
        {"clean rows", {"1, 'a', 'x', '2017-11-30T08:00:00'", "2, 'b', NULL, ''"}, true},
        {"no rows", {}, true},
        {"a row without its key", {"1, 'a', 'x', NULL", "2, NULL, 'y', NULL"}, false},
        {"a number in the text column", {"1, 'a', 12, NULL"}, false},
        {"a date in another form", {"1, 'a', 'x', '2017-11-30'"}, false},
        {"a date text that reads as no date", {"1, 'a', 'x', 'soon'"}, true},
        {"no date, then a row without its key", {"1, 'a', 'x', 'soon'", "2, NULL, 'y', 'later'"}, false},
        {"no date, then a number in the text column", {"1, 'a', 'x', 'soon'", "2, 'b', 7.5, NULL"}, false},
    };
    const QString schema = QStringLiteral(
        "CREATE TABLE T (K1 INTEGER, K2 VARCHAR(10), M MEMO, D DATETIME, PRIMARY KEY (K1, K2))");
    for (const CopyCase& test : cases) {
        SCOPED_TRACE(test.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        platform::db::Connection local;
        local.open(folder.filePath(QStringLiteral("local.db")), platform::db::OpenMode::CreateIfMissing);
        local.execute(schema);
        platform::db::Connection file;
        file.open(folder.filePath(QStringLiteral("file.db")), platform::db::OpenMode::CreateIfMissing);
        file.execute(schema);
        for (const char* row : test.rows)
            file.execute(QStringLiteral("INSERT INTO T VALUES (") + QLatin1String(row) + QLatin1Char(')'));

        exchange::AttachedGroupCopy copy(local, file);
        ASSERT_TRUE(copy.attached());
        const QStringList columns{QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("M"), QStringLiteral("D")};
        EXPECT_EQ(copy.copiesTable(QStringLiteral("T"), columns, {QStringLiteral("K1"), QStringLiteral("K2")}, false),
            test.copies);
    }
}

// Whether table T of a file of `fileSchema`, after `statements`, copies as
// a set into a local database of `localSchema`.
bool copiesT(const QString& localSchema, const QString& fileSchema, const QStringList& statements,
    const QStringList& columns, const QStringList& key)
{
    QTemporaryDir folder;
    EXPECT_TRUE(folder.isValid());
    platform::db::Connection local;
    local.open(folder.filePath(QStringLiteral("local.db")), platform::db::OpenMode::CreateIfMissing);
    local.execute(localSchema);
    platform::db::Connection file;
    file.open(folder.filePath(QStringLiteral("file.db")), platform::db::OpenMode::CreateIfMissing);
    file.execute(fileSchema);
    for (const QString& statement : statements)
        file.execute(statement);
    exchange::AttachedGroupCopy copy(local, file);
    EXPECT_TRUE(copy.attached());
    return copy.copiesTable(QStringLiteral("T"), columns, key, false);
}

// The values each question's test meets besides those above: a key column
// that may be null and is a date (two questions of one column), a text
// column of numeric affinity and one of text affinity holding blobs, and the
// date texts a recordset reads as a date or not.
TEST(AttachedGroupCopyTest, EachStoredFormOfADateOrTextCopiesAsWhenReadAndBoundBack)
{
    const CopyCase cases[] = {
        {"blobs in the text columns", {"1, '2017-11-30T08:00:00', X'41', X'42', NULL"}, true},
        {"a blob in the date column", {"1, '2017-11-30T08:00:00', 'x', 'y', X'41'"}, false},
        {"a number in the date column", {"1, '2017-11-30T08:00:00', 'x', 'y', 43069.5"}, true},
        {"a date text of the stored form that is no date", {"1, '2017-11-30T08:00:00', 'x', 'y', '2017-13-45T99:99:99'"}, true},
        {"a date text with its time after a space", {"1, '2017-11-30T08:00:00', 'x', 'y', '2017-11-30 08:00:00'"}, false},
        {"a date text with parts of a second", {"1, '2017-11-30T08:00:00', 'x', 'y', '2017-11-30T08:00:00.25'"}, false},
        {"a date text with a space before it", {"1, '2017-11-30T08:00:00', 'x', 'y', ' 2017-11-30T08:00:00'"}, false},
        {"a date text with more after the stored form", {"1, '2017-11-30T08:00:00', 'x', 'y', '2017-11-30T08:00:00Z'"}, true},
        {"the stored form, a zero byte and more",
            {"1, '2017-11-30T08:00:00', 'x', 'y', CAST(X'323031372D31312D33305430383A30303A303000782D' AS TEXT)"}, true},
        {"a key date in another form", {"1, '2017-11-30', 'x', 'y', NULL"}, false},
        {"a key date that is no date", {"1, 'soon', 'x', 'y', NULL"}, true},
        {"a row without its key date", {"1, '2017-11-30T08:00:00', 'x', 'y', NULL", "2, NULL, 'x', 'y', NULL"}, false},
    };
    const QString schema = QStringLiteral(
        "CREATE TABLE T (K1 INTEGER, K2 DATETIME, M MEMO, X TEXT, D DATETIME, PRIMARY KEY (K1, K2))");
    const QStringList columns{QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("M"), QStringLiteral("X"),
        QStringLiteral("D")};
    for (const CopyCase& test : cases) {
        SCOPED_TRACE(test.name);
        QStringList inserts;
        for (const char* row : test.rows)
            inserts << QStringLiteral("INSERT INTO T VALUES (") + QLatin1String(row) + QLatin1Char(')');
        EXPECT_EQ(copiesT(schema, schema, inserts, columns, {QStringLiteral("K1"), QStringLiteral("K2")}), test.copies);
    }
}

// A table with more date columns than one test call takes: a date in
// another form in any of them keeps the table from copying as a set.
TEST(AttachedGroupCopyTest, ADateInAnotherFormInAnyOfManyColumnsKeepsTheTableFromCopying)
{
    constexpr int dates = 250;
    QStringList columns{QStringLiteral("K")};
    QStringList declared{QStringLiteral("K INTEGER NOT NULL PRIMARY KEY")};
    for (int i = 1; i <= dates; ++i) {
        columns << QStringLiteral("D%1").arg(i);
        declared << columns.last() + QStringLiteral(" DATETIME");
    }
    const QString schema = QStringLiteral("CREATE TABLE T (%1)").arg(declared.join(QStringLiteral(", ")));
    for (const int odd : {0, 1, 99, 100, 198, 199, dates}) {
        SCOPED_TRACE(odd);
        QStringList statements{QStringLiteral("INSERT INTO T (K) VALUES (1), (2)")};
        if (odd > 0)
            statements << QStringLiteral("UPDATE T SET D%1 = '2017-11-30' WHERE K = 2").arg(odd);
        EXPECT_EQ(copiesT(schema, schema, statements, columns, {QStringLiteral("K")}), odd == 0);
    }
}

// Every row is looked at: a file whose date column compares texts without
// case tells '2017-11-30t08:00' (no date) and '2017-11-30T08:00' (a date
// read and bound back as 2017-11-30T08:00:00) apart, in either order.
TEST(AttachedGroupCopyTest, EachRowsDateTextIsLookedAtWhateverTheFileColumnsCollation)
{
    for (const char* rows : {"(1, '2017-11-30t08:00'), (2, '2017-11-30T08:00')", "(1, '2017-11-30T08:00'), (2, '2017-11-30t08:00')"}) {
        SCOPED_TRACE(rows);
        EXPECT_FALSE(copiesT(QStringLiteral("CREATE TABLE T (K INTEGER NOT NULL PRIMARY KEY, D DATETIME)"),
            QStringLiteral("CREATE TABLE T (K INTEGER NOT NULL PRIMARY KEY, D DATETIME COLLATE NOCASE)"),
            {QStringLiteral("INSERT INTO T VALUES ") + QLatin1String(rows)}, {QStringLiteral("K"), QStringLiteral("D")},
            {QStringLiteral("K")}));
    }
}

} // namespace
