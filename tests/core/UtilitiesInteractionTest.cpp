#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/report/PrinterService.h"
#include "core/StatusWindow.h"
#include "core/Utilities.h"
#include "core/modWinHelp.h"
#include "platform/instance/SingleInstance.h"
#include "platform/ui/Hourglass.h"

#include "tests/core/CoreTestDatabase.h"
#include "tests/support/ScriptedPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace Utilities = core::Utilities;
using platform::ui::Answer;
using platform::ui::PromptKind;
using platform::ui::ScriptedPrompter;

namespace {

TEST(UtilitiesMessageBox, AnswersTheButtonsCodes)
{
    const struct {
        Answer answer;
        qint16 result;
    } cases[] = {
        {Answer::Yes, 6},
        {Answer::No, 7},
        {Answer::YesToAll, 1},
        {Answer::NoToAll, 2},
    };
    for (const auto& c : cases) {
        // A new prompter for each case starts with an empty list of prompts, so the size of 1
        // below counts this call alone.
        ScriptedPrompter prompter;
        prompter.expect(PromptKind::YesNoAll, c.answer);
        EXPECT_EQ(Utilities::MessageBox("Overwrite the rows of ATT_SD?", "Import"), c.result);
        EXPECT_EQ(core::gMessageBoxResult, c.result);
        ASSERT_EQ(prompter.prompts().size(), 1u);
        EXPECT_EQ(prompter.prompts()[0].text, "Overwrite the rows of ATT_SD?");
        EXPECT_EQ(prompter.prompts()[0].title, "Import");
        EXPECT_EQ(prompter.prompts()[0].defaultAnswer, Answer::Yes);
    }
}

// A box ended without a button must not repeat an earlier "Yes to All".
TEST(UtilitiesMessageBox, EndedWithoutAButtonAnswersNo)
{
    // A box the program ends (the user cannot close it) answers none of its buttons.
    class ClosingPrompter final : public platform::ui::Prompter {
    public:
        // Installing returns the prompter that was active, and the destructor puts that one back.
        // Such objects must therefore end in the reverse order of their creation.
        ClosingPrompter() : m_previous(platform::ui::setPrompter(this)) {}
        ~ClosingPrompter() override { platform::ui::setPrompter(m_previous); }
        platform::ui::PromptResult show(const platform::ui::Prompt&) override { return {Answer::Cancel, {}}; }

    private:
        platform::ui::Prompter* m_previous;
    };

    {
        // The scope ends the scripted prompter before the closing one is installed. It leaves 1,
        // "Yes to All", as the last result, so the 7 expected below cannot be a leftover.
        ScriptedPrompter prompter;
        prompter.expect(PromptKind::YesNoAll, Answer::YesToAll);
        EXPECT_EQ(Utilities::MessageBox("First?", "Import"), 1);
    }
    ClosingPrompter closing;
    EXPECT_EQ(Utilities::MessageBox("Second?", "Import"), 7);
    EXPECT_EQ(core::gMessageBoxResult, 7);
}

TEST(UtilitiesMessageBox, EmptyMessageAsksNothing)
{
    ScriptedPrompter prompter; // any prompt would fail the test
    // A value set beforehand shows that the call leaves the global alone: the return value is 0
    // while the global stays 6.
    core::gMessageBoxResult = 6;
    EXPECT_EQ(Utilities::MessageBox("", "Import"), 0);
    EXPECT_EQ(core::gMessageBoxResult, 6);
}

TEST(UtilitiesStatusWindow, TextGoesToTheInstalledWindow)
{
    std::optional<QString> shown;
    // The handler refers to a local variable, so it must be taken out before this test returns.
    // That happens ahead of the ASSERT, which would leave the function early on failure.
    const core::StatusWindowHandler previous
        = core::setStatusWindowHandler([&shown](const QString& text) { shown = text; });
    Utilities::TransferStatus("Export completed.\r\nOperation Completed.");
    core::setStatusWindowHandler(previous);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, "Export completed.\r\nOperation Completed.");
}

TEST(UtilitiesStatusWindow, PlainWindowShowsTheTextModally)
{
    QString seen;
    bool wasModal = false;
    // TransferStatus does not return while its window is open, so the timer is queued first and
    // fires inside the window's own event loop. Its reject() closes the window; without it the
    // call below would keep waiting.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        wasModal = window->isModal();
        if (auto* box = window->findChild<QPlainTextEdit*>("txtStatus"))
            seen = box->toPlainText();
        window->reject();
    });
    Utilities::TransferStatus("Line one\nLine two");
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(seen, "Line one\nLine two");
}

// A shown window with three line edits in a row. They are created in the order of the array, which
// is also their tab order, so moving to the next field means moving to the next index.
class UtilitiesFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (auto& box : boxes)
            box = new QLineEdit(&window); // owned by the window
        window.show();
        window.activateWindow();
        // A widget reports focus only while its window is the active one, so the window must be
        // active before the first field is given the focus and checked.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        boxes[0]->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(boxes[0]->hasFocus());
    }

    QWidget window;
    std::array<QLineEdit*, 3> boxes{};
};

TEST_F(UtilitiesFocus, EnterMovesToTheNextFieldAndOtherKeysDoNot)
{
    // The focus goes from field to field: 'A' leaves it on 0, 13 moves it to 1, the call without a
    // widget moves it to 2, and MySendKeyForm wraps from the last field to 0.
    Utilities::MySendKey('A', boxes[0]);
    EXPECT_TRUE(boxes[0]->hasFocus());
    Utilities::MySendKey(13, boxes[0]);
    EXPECT_TRUE(boxes[1]->hasFocus());
    Utilities::MySendKey(13); // from the focused field
    EXPECT_TRUE(boxes[2]->hasFocus());
    Utilities::MySendKeyForm();
    EXPECT_TRUE(boxes[0]->hasFocus());
}

TEST(UtilitiesPointer, ScreenMouseEnabledSwitchesTheHourglass)
{
    Utilities::ScreenMouseEnabled(false);
    EXPECT_FALSE(platform::ui::screenMouseEnabled());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    // The override cursor belongs to the application, so this second half also leaves the normal
    // pointer for the tests that follow.
    Utilities::ScreenMouseEnabled(true);
    EXPECT_TRUE(platform::ui::screenMouseEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(UtilitiesPause, TimeProcessHandlesEventsWhileItWaits)
{
    bool handled = false;
    // The timer is due after 20 ms, well within the wait of more than 1000 ms. It can fire only if
    // the wait processes events, since nothing else here runs an event loop.
    QTimer::singleShot(20, [&handled] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    Utilities::Time_Process();
    EXPECT_GT(clock.elapsed(), 1000);
    EXPECT_TRUE(handled);
}

TEST(UtilitiesPrinter, OrientationIsSetOnTheProgramsOwnPrinter)
{
    EXPECT_TRUE(Utilities::SetPrinterOrientation(2));
    EXPECT_EQ(platform::report::printerService().orientation(), 2);
    // 3 is refused and must leave the stored 2 in place. Starting with 2 and finishing with 1
    // makes both accepted calls visible in the service.
    EXPECT_FALSE(Utilities::SetPrinterOrientation(3));
    EXPECT_EQ(platform::report::printerService().orientation(), 2);
    EXPECT_TRUE(Utilities::SetPrinterOrientation(1));
    EXPECT_EQ(platform::report::printerService().orientation(), 1);
}

TEST(UtilitiesProcess, GetProcessIDIsThisProcess)
{
    EXPECT_EQ(Utilities::GetProcessID(), qint32(QCoreApplication::applicationPid()));
}

// The single-instance mark lives in the user's runtime folder: point it at a
// folder of this test.
class UtilitiesInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        // The optional tells a variable that was not set from one that was set but empty, so that
        // TearDown can unset the first and restore the second.
        if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
            m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    void TearDown() override
    {
        // The mark is given up while the variable still names the test's folder. EndApp must
        // accept being called with no mark held, as when a test has already ended it or never took
        // one.
        Utilities::EndApp();
        if (m_savedRuntime)
            qputenv("XDG_RUNTIME_DIR", *m_savedRuntime);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

private:
    QTemporaryDir m_runtime;
    std::optional<QByteArray> m_savedRuntime;
};

TEST_F(UtilitiesInstance, MarkNameCarriesTitleAndVersion)
{
    EXPECT_EQ(Utilities::appMutexName(), "TQ Gatherix-17.0.0");
}

TEST_F(UtilitiesInstance, FirstCopyHoldsTheMarkUntilEndApp)
{
    // False means that no other copy was found; the call also takes the mark and keeps it, as the
    // next check shows.
    EXPECT_FALSE(Utilities::IsAppInstance());
    ASSERT_NE(Utilities::appInstance(), nullptr);

    // A second object with the same full name plays the part of another copy. It is refused while
    // the first holds the mark and, after EndApp, an object made the same way succeeds.
    platform::SingleInstance second(Utilities::appMutexName() + "_APPLICATION_MUTEX");
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_TRUE(Utilities::SetFocusToApplication());

    Utilities::EndApp();
    EXPECT_EQ(Utilities::appInstance(), nullptr);
    platform::SingleInstance afterEnd(Utilities::appMutexName() + "_APPLICATION_MUTEX");
    EXPECT_TRUE(afterEnd.tryAcquire());
}

TEST_F(UtilitiesInstance, AMarkTakenElsewhereIsRefused)
{
    // A random name keeps this test clear of marks held by other runs. A refused attempt must
    // leave no instance behind, and the same name must work once the other holder releases it.
    const QString name = "Test-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    platform::SingleInstance other(name);
    ASSERT_TRUE(other.tryAcquire());
    EXPECT_FALSE(Utilities::WeAreAlone(name));
    EXPECT_EQ(Utilities::appInstance(), nullptr);
    other.release();
    EXPECT_TRUE(Utilities::WeAreAlone(name));
    EXPECT_NE(Utilities::appInstance(), nullptr);
}

TEST(modWinHelp, OnlyHelpFileOneHasAPath)
{
    EXPECT_EQ(core::modWinHelp::GetHelpFilePath(1), core::programFolder() + "/help/dunvick.hlp");
    EXPECT_EQ(core::modWinHelp::GetHelpFilePath(2), "");
    // Topic 157 is asked of file 2, which has no path, so the call reports false.
    EXPECT_FALSE(core::modWinHelp::ShowHelpTopic(2, 157));
}

} // namespace
