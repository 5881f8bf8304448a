/*
 * Checks when lentConnectionFor hands out a connection that a LentConnection has lent for its
 * scope: the path must name the same database file, and no transaction may be open on it.
 * Otherwise the answer is null.
 */
#include "TempDatabase.h"

#include "platform/db/LentConnection.h"
#include "platform/db/TransactionGuard.h"

#include <QDir>

#include <gtest/gtest.h>

namespace platform::db::test {

TEST(LentConnectionTest, LendsOnlyWhileLentOpenOnTheFileAndOutsideATransaction)
{
    TempDatabase db;
    TempDatabase elsewhere;
    EXPECT_EQ(lentConnectionFor(db.path()), nullptr);
    {
        LentConnection lent(db.connection);
        EXPECT_EQ(lentConnectionFor(db.path()), &db.connection);
        // The same file by another name.
        const QString relative = QDir::current().relativeFilePath(db.path());
        EXPECT_EQ(lentConnectionFor(relative), &db.connection);
        EXPECT_EQ(lentConnectionFor(elsewhere.path()), nullptr);
        EXPECT_EQ(lentConnectionFor(QString()), nullptr);
        {
            // A second loan on another file must neither hide the outer one nor outlive its own
            // block.
            LentConnection inner(elsewhere.connection);
            EXPECT_EQ(lentConnectionFor(elsewhere.path()), &elsewhere.connection);
            EXPECT_EQ(lentConnectionFor(db.path()), &db.connection);
        }
        EXPECT_EQ(lentConnectionFor(elsewhere.path()), nullptr);
        {
            // The loan is only suspended while the transaction lasts; once the guard is gone the
            // same connection is offered again.
            TransactionGuard transaction(db.connection);
            EXPECT_EQ(lentConnectionFor(db.path()), nullptr);
        }
        EXPECT_EQ(lentConnectionFor(db.path()), &db.connection);
    }
    EXPECT_EQ(lentConnectionFor(db.path()), nullptr);
}

} // namespace platform::db::test
