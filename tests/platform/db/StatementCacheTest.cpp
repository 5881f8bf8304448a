#include "TempDatabase.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/StatementCache.h"

#include <QFile>

#include <gtest/gtest.h>

namespace platform::db::test {

namespace {

void createNumbers(Connection& connection, int rows)
{
    connection.execute(QStringLiteral("CREATE TABLE Numbers (N INTEGER PRIMARY KEY, Label TEXT UNIQUE)"));
    for (int n = 1; n <= rows; ++n)
        connection.execute(QStringLiteral("INSERT INTO Numbers (N, Label) VALUES (?, ?)"), {n, QString::number(n)});
}

} // namespace

// A scalar reads one row of many: its kept statement must not go on
// reading, or the table could not be dropped nor the file detached.
TEST(StatementCacheTest, AKeptStatementHoldsNoReadOfTheTableOrAttachedFile)
{
    TempDatabase db;
    TempDatabase other;
    createNumbers(other.connection, 5);
    other.connection.close();

    db.connection.execute(QStringLiteral("ATTACH DATABASE ? AS other"), {other.path()});
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT N FROM other.Numbers ORDER BY N")).toLong(), 1);
    EXPECT_NO_THROW(db.connection.execute(QStringLiteral("DETACH DATABASE other")));
    EXPECT_THROW(db.connection.scalar(QStringLiteral("SELECT N FROM other.Numbers ORDER BY N")), DbError);

    createNumbers(db.connection, 5);
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT N FROM Numbers ORDER BY N")).toLong(), 1);
    EXPECT_NO_THROW(db.connection.execute(QStringLiteral("DROP TABLE Numbers")));
}

// The same text run after the schema changed reads the table as it is now.
TEST(StatementCacheTest, AKeptStatementFollowsTheSchema)
{
    TempDatabase db;
    createNumbers(db.connection, 3);
    const QString count = QStringLiteral("SELECT count(*) FROM Numbers");
    const QString last = QStringLiteral("SELECT * FROM Numbers ORDER BY N DESC");
    EXPECT_EQ(db.connection.scalar(count).toLong(), 3);
    EXPECT_EQ(db.connection.scalar(last).toLong(), 3);

    db.connection.execute(QStringLiteral("DROP TABLE Numbers"));
    EXPECT_THROW(db.connection.scalar(count), DbError);
    db.connection.execute(QStringLiteral("CREATE TABLE Numbers (Label TEXT, N INTEGER)"));
    db.connection.execute(QStringLiteral("INSERT INTO Numbers (Label, N) VALUES ('seven', 7)"));
    EXPECT_EQ(db.connection.scalar(count).toLong(), 1);
    EXPECT_EQ(db.connection.scalar(last).toString(), QStringLiteral("seven"));
}

// A statement the database refused runs again with other values, and the
// values of one call never reach the next.
TEST(StatementCacheTest, AKeptStatementRunsAgainAfterAFailureWithFreshValues)
{
    TempDatabase db;
    createNumbers(db.connection, 2);
    const QString insert = QStringLiteral("INSERT INTO Numbers (N, Label) VALUES (?, ?)");
    EXPECT_THROW(db.connection.execute(insert, {3, QStringLiteral("1")}), DbError); // Label is unique
    EXPECT_EQ(db.connection.execute(insert, {3, QStringLiteral("3")}), 1);
    EXPECT_THROW(db.connection.execute(insert, {4}), DbError); // one value short
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT count(*) FROM Numbers")).toLong(), 3);
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT Label FROM Numbers WHERE N = ?"), {3}).toString(),
              QStringLiteral("3"));
    EXPECT_TRUE(db.connection.scalar(QStringLiteral("SELECT Label FROM Numbers WHERE N = ?"), {4}).isNull());
}

// More texts than the cache keeps: each still runs as written.
TEST(StatementCacheTest, TextsBeyondTheCapacityStillRunRight)
{
    TempDatabase db;
    const int texts = int(StatementCache::Capacity) + 20;
    for (int round = 0; round < 2; ++round) {
        for (int n = 0; n < texts; ++n)
            EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT %1 + ?").arg(n), {round}).toLong(), n + round);
    }
}

// Closing finalizes the kept statements, so the file is really closed: the
// last connection's close checkpoints and removes the write-ahead log.
TEST(StatementCacheTest, ClosingReleasesTheFile)
{
    TempDatabase db;
    createNumbers(db.connection, 3);
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT count(*) FROM Numbers")).toLong(), 3);
    ASSERT_TRUE(QFile::exists(db.path() + QStringLiteral("-wal")));
    db.connection.close();
    EXPECT_FALSE(QFile::exists(db.path() + QStringLiteral("-wal")));
}

// A query's recordset is read through a kept statement, its fields kept
// with it: after the table changed, the same query gives the table's
// columns as they are now, with their values.
TEST(StatementCacheTest, ARecordsetOfAKeptQueryFollowsTheSchema)
{
    TempDatabase db;
    createNumbers(db.connection, 2);
    const QString all = QStringLiteral("SELECT * FROM Numbers ORDER BY N");
    const auto fieldNames = [](const Recordset& rows) {
        QStringList names;
        for (int i = 0; i < rows.fieldCount(); ++i)
            names << rows.fieldDefinition(i).name;
        return names;
    };
    EXPECT_EQ(fieldNames(*db.connection.query(all)), (QStringList{"N", "Label"}));
    EXPECT_EQ(fieldNames(*db.connection.query(all)), (QStringList{"N", "Label"}));

    db.connection.execute(QStringLiteral("ALTER TABLE Numbers ADD COLUMN Share DOUBLE DEFAULT 0.5"));
    const auto rows = db.connection.query(all);
    EXPECT_EQ(fieldNames(*rows), (QStringList{"N", "Label", "Share"}));
    ASSERT_EQ(rows->recordCount(), 2);
    rows->moveFirst();
    EXPECT_EQ(rows->value(QStringLiteral("share")).toDouble(), 0.5);
    EXPECT_EQ(rows->fieldDefinition(2).type, FieldType::Double);

    // A table dropped and made again with other columns, no row yet.
    db.connection.execute(QStringLiteral("DROP TABLE Numbers"));
    db.connection.execute(QStringLiteral("CREATE TABLE Numbers (Code TEXT, N INTEGER)"));
    EXPECT_EQ(fieldNames(*db.connection.query(all)), (QStringList{"Code", "N"}));
}

} // namespace platform::db::test
