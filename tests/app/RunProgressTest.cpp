#include "app/RunProgress.h"
#include "app/modMainDialogs.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Progress shows from the first step on, not after a second.
class RunProgress : public ::testing::Test {
protected:
    void SetUp() override { m_delay = app::setRunProgressDelay(0); }
    void TearDown() override { app::setRunProgressDelay(m_delay); }

private:
    qint64 m_delay = 0;
};

// A run's progress in the wait window, in either form, goes when the run ends.
TEST_F(RunProgress, TheWaitWindowShowsTheStepsProgressUntilTheRunEnds)
{
    {
        const app::RunScope run;
        app::runStepInWaitWindow(QStringLiteral("Rows written"), 1200, 34000);
        EXPECT_EQ(app::modMain::waitMessage(), QStringLiteral("Rows written: 1200 of 34000"));
        app::runStepShowing([] { return QStringLiteral("Importing certified data: 2 of 9 groups"); });
        EXPECT_EQ(app::modMain::waitMessage(), QStringLiteral("Importing certified data: 2 of 9 groups"));
    }
    EXPECT_TRUE(app::modMain::waitMessage().isEmpty());
    EXPECT_FALSE(app::runGoingOn());
}

// A step at the start of a larger piece lets window messages run although
// the last step was only just now.
TEST(RunProgressEvents, AStepMadeNowLetsWindowMessagesRun)
{
    const app::RunScope run(QEventLoop::ExcludeUserInputEvents);
    bool ran = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
    app::runStepShowing([] { return QString(); }, app::StepEvents::Now);
    EXPECT_TRUE(ran);
}

// A stop asked during a run ends it at its next step; without a run a stop
// asks nothing, and the next run starts unstopped.
TEST_F(RunProgress, AStopEndsTheRunAtItsNextStepAndOnlyThatRun)
{
    app::requestRunStop();
    {
        const app::RunScope run;
        EXPECT_NO_THROW(app::runStep(QStringLiteral("Lines checked"), 1, 2, [](const QString&) {}));
        app::requestRunStop();
        EXPECT_THROW(app::runStep(QStringLiteral("Lines checked"), 2, 2, [](const QString&) {}), app::RunStopped);
    }
    const app::RunScope next;
    EXPECT_NO_THROW(app::runStepInWaitWindow(QStringLiteral("Rows written"), 1, 2));
}

} // namespace
