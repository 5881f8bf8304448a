// The edit check on a failing disk: each write and each sync of the check,
// one at a time, fails as an I/O error or a full disk would. A check whose
// results could not be written has not passed: no "passed" message, no
// counts or dates, Error_Log as it was, and the user is told.
#include "app/modValidationCalculation.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Hourglass.h"
#include "tests/app/EditCheckFixture.h"
#include "tests/support/AnsweringErrorHandler.h"
#include "tests/support/AnsweringPrompter.h"
#include "tests/support/FailingWrites.h"

#include <QDateTime>

namespace {

using app::modValidationCalculation::EditCheckOutcome;
using platform::errors::ErrorAction;
using testsupport::AnsweringErrorHandler;
using testsupport::AnsweringPrompter;
using testsupport::FailingWrites;
using tests::Failure;

const QString NotCompleted = QStringLiteral("The edit check could not be completed. The data has not been checked.");
const QString Passed = QStringLiteral("The data has passed the edit check process");

// Runs the edit check against a disk whose writes or syncs can be made to fail at a chosen point.
// The faults belong to a single shared instance, so they must be healed before anything else
// writes.
class EditCheckOnFailingDisk : public tests::EditCheckFixture {
protected:
    void SetUp() override
    {
        FailingWrites::instance(); // before the program's connections open
        EditCheckFixture::SetUp();
    }
    void TearDown() override
    {
        // Healed first, so that the base class tears down on a working disk.
        FailingWrites::instance().heal();
        // The mouse state is global to the program and is put back on for the next test.
        platform::ui::setScreenMouseEnabled(true);
        EditCheckFixture::TearDown();
    }

    std::unique_ptr<platform::db::Recordset> records = platform::db::Recordset::createInMemory({{"CERT_KEY"}});
};

// Lets the check fail at its first write, then at its second, and so on, for each kind of fault
// and with or without findings. The round in which the check runs through without a failure ends
// the count.
TEST_F(EditCheckOnFailingDisk, ACheckWhoseResultsCannotBeWrittenHasNotPassedAndChangesNothing)
{
    const struct {
        const char* name;
        std::vector<Failure> failures;
    } findings[] = {
        {"nothing found", {}},
        {"an error and a warning found",
            {{"RegularADA_Total", "E", "Too high"}, {"ADA_TransK_GradesTKTO3", "W", "Looks high", "B-5"}}},
    };
    // `Once` fails a single operation, while `FromThere` keeps failing from that point on, as a
    // full disk does.
    const struct {
        const char* name;
        bool sync;
        FailingWrites::Fault fault;
        FailingWrites::Times times;
    } faults[] = {
        {"a write failing", false, FailingWrites::Fault::IoError, FailingWrites::Times::Once},
        {"the disk full", false, FailingWrites::Fault::DiskFull, FailingWrites::Times::FromThere},
        {"a sync failing", true, FailingWrites::Fault::IoError, FailingWrites::Times::Once},
    };
    const QDateTime earlier(QDate(2017, 11, 2), QTime(9, 30));
    for (const auto& found : findings) {
        execute("DELETE FROM BridgeFailures");
        for (const Failure& failure : found.failures)
            addFailure(failure);
        for (const auto& fault : faults) {
            // There is no upper limit. If a check wrote five times, rounds 1 to 5 would each hit a
            // fault, and round 6 would find none and leave the loop.
            for (int n = 1;; ++n) {
                SCOPED_TRACE(testing::Message() << found.name << ", " << fault.name << " at " << n);
                // Seeded before the fault is armed, so these writes neither fail nor count towards
                // n. The stale row shows whether a failed check has emptied or replaced the log.
                execute("DELETE FROM Error_Log");
                execute("INSERT INTO Error_Log (FieldName, ErrorMsg) VALUES ('Stale', 'From the check before')");
                const QStringList logBefore = errorLog();
                // Values that a check with these findings would not produce, so any change made by
                // a failed run shows.
                screen.NumError = 3;
                screen.NumWarning = 4;
                screen.EditCheckDate = earlier;
                screen.LastModifiedDate = earlier;
                shownReports.clear();

                AnsweringPrompter prompts;
                // Answers each error with Ignore and reads Error_Log at that moment, which shows
                // what was stored while the user was being asked.
                AnsweringErrorHandler handler(ErrorAction::Ignore, [this] { return errorLog(); });
                FailingWrites& disk = FailingWrites::instance();
                if (fault.sync)
                    disk.failSync(n, fault.fault, fault.times);
                else
                    disk.failWrite(n, fault.fault, fault.times);
                const EditCheckOutcome outcome = app::modValidationCalculation::RunEditCheck(
                    QStringLiteral("ATT_SD"), *records, screen, false);
                // A failure counts if it was reported or if the disk refused an operation, since
                // not every refused operation leads to a report.
                const bool failed = !handler.reports.empty() || disk.failures() > 0;
                // Healed before the checks, because the next round writes its seed rows again.
                disk.heal();
                if (!failed) {
                    // If round 1 met no fault, the check would never have written, and the whole
                    // test would prove nothing.
                    EXPECT_GT(n, 1) << "the check writes";
                    EXPECT_NE(outcome, EditCheckOutcome::NotCompleted);
                    break;
                }
                if (handler.reports.empty())
                    continue; // a failure SQLite overcame by itself: the check completed
                // The log must already read as before when the user is asked, not only after the
                // answer.
                for (const QStringList& whenAsked : handler.storedWhenAsked)
                    EXPECT_EQ(whenAsked, logBefore);
                EXPECT_EQ(outcome, EditCheckOutcome::NotCompleted);
                // Comparing the whole list also rules out a second message, such as one saying
                // that the check passed.
                EXPECT_EQ(prompts.texts, QStringList{NotCompleted});
                EXPECT_TRUE(shownReports.empty());
                EXPECT_EQ(errorLog(), logBefore);
                EXPECT_EQ(screen.NumError, 3);
                EXPECT_EQ(screen.NumWarning, 4);
                EXPECT_EQ(screen.EditCheckDate, earlier);
                EXPECT_EQ(screen.LastModifiedDate, earlier);
            }
        }
    }
}

// Retry, once the fault is gone, writes the check's results whole.
TEST_F(EditCheckOnFailingDisk, RetryWritesTheResultsOnceTheFaultIsGone)
{
    addFailure({"RegularADA_Total", "E", "Too high"});
    execute("INSERT INTO Error_Log (FieldName, ErrorMsg) VALUES ('Stale', 'From the check before')");
    AnsweringPrompter prompts;
    AnsweringErrorHandler handler(ErrorAction::Retry, [this] { return errorLog(); });
    // Armed after the rows are inserted, so the first write to fail is one of the check's own.
    FailingWrites::instance().failWrite(1);
    EXPECT_EQ(app::modValidationCalculation::RunEditCheck(QStringLiteral("ATT_SD"), *records, screen, false),
        EditCheckOutcome::ErrorsFound);
    // One report means that the first retry was enough.
    EXPECT_EQ(handler.reports.size(), 1u);
    EXPECT_TRUE(prompts.texts.isEmpty());
    // The stale row is gone and the finding is there once, so the failed attempt left no
    // duplicate. A-1 is the default line of a Failure, and the unset county and district read as
    // Null.
    EXPECT_EQ(errorLog(), QStringList{"RegularADA_Total|A-1|E|Too high|<null>|<null>"});
    // One failure of type E gives a count of one error.
    EXPECT_EQ(screen.NumError, 1);
    EXPECT_EQ(shownReports.size(), 1u);
}

} // namespace
