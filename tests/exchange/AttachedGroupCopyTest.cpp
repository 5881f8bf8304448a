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

} // namespace
