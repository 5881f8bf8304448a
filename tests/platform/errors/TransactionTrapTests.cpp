// A unit of work in one transaction under the central error handler: where
// the database ended the transaction under a trapped step, the handler is
// asked once and Retry runs the whole unit again from its start.

#include "platform/db/TransactionGuard.h"
#include "platform/errors/TransactionTrap.h"
#include "platform/errors/Trap.h"
#include "tests/platform/db/TempDatabase.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/ScriptedErrorHandler.h"

namespace {

using platform::Value;
using platform::errors::ErrorAction;
using platform::errors::trap;
using platform::errors::trapTransaction;
using testsupport::FailingWrites;

// While it lives, lets the disk's fault go before the scripted handler
// answers: the user answers once the disk works again.
class HealingFirst final : public platform::errors::ErrorHandler {
public:
    explicit HealingFirst(platform::errors::ErrorHandler& answering)
        : m_answering(answering)
        , m_previous(platform::errors::setErrorHandler(this))
    {
    }
    ~HealingFirst() override { platform::errors::setErrorHandler(m_previous); }
    HealingFirst(const HealingFirst&) = delete;
    HealingFirst& operator=(const HealingFirst&) = delete;

    ErrorAction handle(const platform::errors::ErrorReport& report) override
    {
        FailingWrites::instance().heal();
        return m_answering.handle(report);
    }

private:
    platform::errors::ErrorHandler& m_answering;
    platform::errors::ErrorHandler* m_previous;
};

class TransactionTrap : public ::testing::Test {
protected:
    TransactionTrap()
    {
        // A page cache of a few pages: the unit's pages reach the WAL before
        // its commit, so a failing write falls in the middle of the unit.
        connection().execute(QStringLiteral("PRAGMA cache_size = 8"));
        connection().executeScript(QStringLiteral("CREATE TABLE Row (Id INTEGER PRIMARY KEY, Text TEXT NOT NULL);"));
    }
    ~TransactionTrap() override { disk.heal(); }

    platform::db::Connection& connection() { return db.connection; }
    int rows() { return int(connection().scalar(QStringLiteral("SELECT count(*) FROM Row")).toLong()); }

    // The unit: many rows in trapped steps of a hundred, then one more step
    // that reads them. Counts its attempts.
    bool runUnit()
    {
        return trapTransaction(QStringLiteral("modTest"), QStringLiteral("SaveRows"), connection(), [this] {
            ++attempts;
            for (int block = 0; block < 40; ++block) {
                const bool written = trap(QStringLiteral("modTest"), QStringLiteral("WriteBlock"), [&] {
                    for (int i = 0; i < 100; ++i) {
                        connection().execute(QStringLiteral("INSERT INTO Row VALUES (?, ?)"),
                            {Value(block * 100 + i), Value(QString(400, QLatin1Char('x')))});
                    }
                });
                if (!written)
                    return false;
            }
            return trap(QStringLiteral("modTest"), QStringLiteral("CountRows"), [this] { rows(); });
        });
    }

    FailingWrites& disk = FailingWrites::instance(); // before the database opens through it
    platform::db::test::TempDatabase db;
    platform::errors::ScriptedErrorHandler handler;
    int attempts = 0;
};

TEST_F(TransactionTrap, RetryWhereTheDatabaseEndedTheUnitRunsItAgainFromItsStart)
{
    const struct {
        const char* name;
        FailingWrites::Fault fault;
        FailingWrites::Times times;
    } cases[] = {
        {"an I/O error at one write", FailingWrites::Fault::IoError, FailingWrites::Times::Once},
        {"a disk full from a write on", FailingWrites::Fault::DiskFull, FailingWrites::Times::FromThere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        connection().execute(QStringLiteral("DELETE FROM Row"));
        attempts = 0;
        const size_t reportsBefore = handler.reports().size();
        disk.failWrite(40, c.fault, c.times);
        // The handler is asked once, with the failed step's report.
        handler.expect(ErrorAction::Retry);
        bool stored = false;
        {
            const HealingFirst healing(handler);
            stored = runUnit();
        }

        EXPECT_TRUE(stored);
        EXPECT_EQ(attempts, 2);
        ASSERT_EQ(handler.reports().size(), reportsBefore + 1);
        EXPECT_EQ(handler.reports().back().procedure, u"WriteBlock");
        EXPECT_EQ(rows(), 4000) << "stored whole, once";
    }
}

TEST_F(TransactionTrap, IgnoreWhereTheDatabaseEndedTheUnitLeavesNothingOfIt)
{
    disk.failWrite(40);
    handler.expect(ErrorAction::Ignore);
    EXPECT_FALSE(runUnit());
    disk.heal();
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(handler.reports().size(), 1u);
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(connection().inTransaction());
}

// A failure that leaves the transaction standing keeps Retry's usual
// meaning: the step runs again, the unit goes on.
TEST_F(TransactionTrap, AFailureThatLeavesTheTransactionStandingRetriesTheStep)
{
    int runs = 0;
    handler.expect(ErrorAction::Retry);
    const bool stored = trapTransaction(QStringLiteral("modTest"), QStringLiteral("SaveRows"), connection(), [&] {
        ++attempts;
        connection().execute(QStringLiteral("INSERT INTO Row VALUES (1, 'kept')"));
        return trap(QStringLiteral("modTest"), QStringLiteral("Second"), [&] {
            if (++runs == 1)
                connection().execute(QStringLiteral("INSERT INTO Row VALUES (1, 'duplicate')"));
            connection().execute(QStringLiteral("INSERT INTO Row VALUES (2, 'second')"));
        });
    });
    EXPECT_TRUE(stored);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(rows(), 2);
}

// A unit inside another on the same connection hands the loss on: the
// outer one, whose transaction it was, asks and runs again.
TEST_F(TransactionTrap, ANestedUnitHandsTheLossToTheOutermost)
{
    int outerAttempts = 0;
    disk.failWrite(40);
    handler.expect(ErrorAction::Retry);
    const HealingFirst healing(handler);
    const bool stored = trapTransaction(QStringLiteral("modTest"), QStringLiteral("Outer"), connection(), [&] {
        ++outerAttempts;
        return runUnit();
    });
    EXPECT_TRUE(stored);
    EXPECT_EQ(outerAttempts, 2);
    EXPECT_EQ(handler.reports().size(), 1u);
    EXPECT_EQ(rows(), 4000);
}

} // namespace
