// A unit of work whose transaction the database ends itself (a write that
// fails, a full disk, a conflict resolved by ROLLBACK): nothing written after
// the loss stays, and every later statement, nested guard and commit of the
// unit fails, until its outermost guard ends.

#include "TempDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/TransactionGuard.h"
#include "tests/support/FailingWrites.h"

#include <QFileInfo>

#include <functional>
#include <optional>

namespace platform::db::test {
namespace {

using testsupport::FailingWrites;

class TransactionLoss : public ::testing::Test {
protected:
    TransactionLoss()
    {
        // A page cache of a few pages: the unit's pages reach the WAL long
        // before its commit, as those of a large import do.
        connection().execute(QStringLiteral("PRAGMA cache_size = 8"));
        connection().executeScript(QStringLiteral(
            "CREATE TABLE Row (Id INTEGER PRIMARY KEY, Text TEXT NOT NULL);"
            "INSERT INTO Row VALUES (1, 'stored'), (2, 'stored'), (3, 'stored');"));
    }
    ~TransactionLoss() override { disk.heal(); }

    Connection& connection() { return db.connection; }
    int rows() { return int(connection().scalar(QStringLiteral("SELECT count(*) FROM Row")).toLong()); }
    qint64 walBytes() const { return QFileInfo(db.path() + QStringLiteral("-wal")).size(); }

    // Inserts rows of 400 characters until one fails; the failure.
    DbError insertUntilFailure(int firstId)
    {
        for (int id = firstId; id < firstId + 20000; ++id) {
            try {
                connection().execute(QStringLiteral("INSERT INTO Row VALUES (?, ?)"),
                    {Value(id), Value(QString(400, QLatin1Char('x')))});
            } catch (const DbError& error) {
                return error;
            }
        }
        ADD_FAILURE() << "no write failed";
        return DbError(QStringLiteral("no failure"), DbError::Misuse);
    }

    // Every later step of the lost unit fails as a loss, even with the
    // fault gone: a plain statement, a nested guard and the commit.
    void expectTheUnitRefused(TransactionGuard& outer)
    {
        for (const std::function<void()>& step : std::vector<std::function<void()>>{
                 [&] { connection().execute(QStringLiteral("INSERT INTO Row VALUES (100000, 'after')")); },
                 [&] { connection().scalar(QStringLiteral("SELECT count(*) FROM Row")); },
                 [&] { connection().executeScript(QStringLiteral("INSERT INTO Row VALUES (100001, 'after')")); },
                 [&] { TransactionGuard nested(connection()); },
                 [&] { outer.commit(); }}) {
            try {
                step();
                ADD_FAILURE() << "a step of the lost unit ran";
            } catch (const DbError& error) {
                EXPECT_TRUE(error.endedTransaction()) << error.what();
                EXPECT_TRUE(error.message().startsWith(QStringLiteral("The transaction was rolled back by the database")))
                    << error.what();
            }
        }
        EXPECT_FALSE(connection().transactionLost()); // the commit ended the unit
    }

    // The connection serves the next unit as usual.
    void expectTheNextUnitStored()
    {
        {
            TransactionGuard next(connection());
            connection().execute(QStringLiteral("INSERT INTO Row VALUES (4, 'next')"));
            next.commit();
        }
        EXPECT_EQ(rows(), 4);
        EXPECT_EQ(connection().scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    FailingWrites& disk = FailingWrites::instance(); // before the database opens through it
    TempDatabase db;
};

TEST_F(TransactionLoss, AFailingDiskEndsTheUnitAndNothingAfterTheLossIsStored)
{
    struct Case {
        const char* name;
        FailingWrites::Fault fault;
        FailingWrites::Times times;
        bool diskFull;
    };
    const Case cases[] = {
        {"an I/O error at one write", FailingWrites::Fault::IoError, FailingWrites::Times::Once, false},
        {"a disk that is full from a write on", FailingWrites::Fault::DiskFull, FailingWrites::Times::FromThere, true},
    };
    int nextId = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            TransactionGuard outer(connection());
            disk.failWrite(40, c.fault, c.times);
            const DbError first = insertUntilFailure(nextId);
            EXPECT_GE(disk.failures(), 1);
            disk.heal();
            EXPECT_TRUE(first.endedTransaction()) << first.what();
            EXPECT_EQ(first.isDiskFull(), c.diskFull) << first.what();
            EXPECT_FALSE(first.isConstraint());
            EXPECT_TRUE(connection().transactionLost());
            expectTheUnitRefused(outer);
        }
        EXPECT_EQ(rows(), 3);
        // The pages the lost unit wrote into the WAL give their room back.
        EXPECT_EQ(walBytes(), 0);
        nextId += 20000;
    }
    expectTheNextUnitStored();
}

TEST_F(TransactionLoss, AFailedSyncAtTheCommitEndsTheUnit)
{
    {
        TransactionGuard outer(connection());
        connection().execute(QStringLiteral("INSERT INTO Row VALUES (10, 'unit')"));
        disk.failSync(1);
        try {
            outer.commit();
            ADD_FAILURE() << "the commit passed";
        } catch (const DbError& error) {
            EXPECT_EQ(disk.failures(), 1);
            EXPECT_TRUE(error.endedTransaction()) << error.what();
            EXPECT_TRUE(error.isDatabaseFailure()) << error.what();
            EXPECT_FALSE(error.isRefusal());
        }
        disk.heal();
        EXPECT_TRUE(connection().transactionLost());
    }
    EXPECT_FALSE(connection().transactionLost()); // the guard's end ended the unit
    EXPECT_EQ(connection().scalar(QStringLiteral("SELECT count(*) FROM Row WHERE Id = 10")).toLong(), 0);
    // The frames the failed commit wrote into the WAL give their room back.
    EXPECT_EQ(walBytes(), 0);
    expectTheNextUnitStored();
}

TEST_F(TransactionLoss, AConflictResolvedByRollbackEndsTheUnitUnderANestedGuard)
{
    {
        TransactionGuard outer(connection());
        connection().execute(QStringLiteral("INSERT INTO Row VALUES (10, 'unit')"));
        std::optional<TransactionGuard> inner(std::in_place, connection());
        connection().execute(QStringLiteral("INSERT INTO Row VALUES (11, 'unit')"));
        try {
            connection().execute(QStringLiteral("INSERT OR ROLLBACK INTO Row VALUES (1, 'again')"));
            ADD_FAILURE() << "the conflict passed";
        } catch (const DbError& error) {
            EXPECT_TRUE(error.isConstraint());
            EXPECT_TRUE(error.endedTransaction());
        }
        // The inner guard meets the loss first; a guard opened after it at
        // the same level does not start a transaction of its own.
        try {
            inner->commit();
            ADD_FAILURE() << "the inner commit passed";
        } catch (const DbError& error) {
            EXPECT_TRUE(error.endedTransaction()) << error.what();
            EXPECT_TRUE(error.message().contains(QStringLiteral("UNIQUE constraint failed"))) << error.what();
        }
        inner.reset();
        EXPECT_TRUE(connection().transactionLost());
        // The outer guard reports the loss, not an inner guard left open.
        expectTheUnitRefused(outer);
    }
    EXPECT_EQ(rows(), 3);
    expectTheNextUnitStored();
}

TEST_F(TransactionLoss, AStatementRefusedAloneLeavesTheUnitOpen)
{
    TransactionGuard outer(connection());
    connection().execute(QStringLiteral("INSERT INTO Row VALUES (10, 'unit')"));
    try {
        connection().execute(QStringLiteral("INSERT INTO Row VALUES (1, 'again')"));
        ADD_FAILURE() << "the conflict passed";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.isConstraint());
        EXPECT_FALSE(error.endedTransaction());
    }
    EXPECT_FALSE(connection().transactionLost());
    connection().execute(QStringLiteral("INSERT INTO Row VALUES (11, 'unit')"));
    outer.commit();
    EXPECT_EQ(rows(), 5);
}

} // namespace
} // namespace platform::db::test
