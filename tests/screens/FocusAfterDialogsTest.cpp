/*
 * Opens the district attendance screen, presses a shortcut in one box that brings up a modal
 * report window, and checks that the box has the focus again once the window is gone. Each case
 * then presses Ctrl+P in the same box, so the focus must also be good enough for the next
 * shortcut.
 */
#include "app/modValidationCalculation.h"
#include "platform/report/Report.h"
#include "screens/district/ATT_SD/frmATT_SD.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using screens::district::frmATT_SD;

// Closes the next report window that opens, counting it.
void closeNextReportWindow(int& closed)
{
    // Must be started before the shortcut: the key press does not return until the modal window
    // closes, so only a timer running inside that window's event loop can close it. The counter is
    // held by reference and has to outlive the timer.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, &closed] {
        auto* window = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        // Stopped before the window is rejected, so one call closes one window. The timer is
        // deleted later because its own signal is still being delivered.
        timer->stop();
        timer->deleteLater();
        ++closed;
        window->reject();
    });
    timer->start();
}

struct Case {
    const char* name;
    Qt::Key shortcut; // with Ctrl, pressed in the box
};

// Quarry Hill Unified's attendance at P-2, with a figure the edit check reports.
class FocusAfterDialogsTest : public tests::ProgramFixture, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("ATT_SD"), {51, 61040, 0});
        // The edit-check report in its own window, as the user sees it.
        app::modValidationCalculation::setErrorReportViewer([](platform::report::Report& report) { report.show(); });
    }
};

TEST_P(FocusAfterDialogsTest, TheBoxHasTheFocusAgainAndTheNextShortcutWorks)
{
    auto screen = openScreen<frmATT_SD>();
    ASSERT_TRUE(screen);
    tests::typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("1"));
    tests::typeInto(*screen, QStringLiteral("ADA_TransK_GradesTKTO3"), QStringLiteral("5"));
    screen->cmdRecalculate->click();
    QWidget* box = tests::boxOf(*screen, QStringLiteral("RegularADA_Grades4TO6"));
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);

    int windows = 0;
    closeNextReportWindow(windows);
    QTest::keyClick(box, GetParam().shortcut, Qt::ControlModifier);
    ASSERT_EQ(windows, 1);
    // The window system hands activation back in its own time, so the focus is read only after the
    // screen is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    ASSERT_EQ(QApplication::focusWidget(), box);

    closeNextReportWindow(windows);
    QTest::keyClick(box, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(windows, 2);
    EXPECT_EQ(QApplication::focusWidget(), box);
}

INSTANTIATE_TEST_SUITE_P(Windows, FocusAfterDialogsTest,
    testing::Values(Case{"EditCheckReport", Qt::Key_K}, Case{"PrintedReport", Qt::Key_P}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
