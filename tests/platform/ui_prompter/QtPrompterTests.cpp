/*
 * Drives the real Qt dialogs of QtPrompter the way a user would and checks the answers. exec()
 * blocks in its own event loop, so each test queues the user's action on a zero-delay timer first,
 * and the action runs once the dialog's loop is turning. Message boxes are built by
 * createMessageBox(), run, and then read with answerOf() while the box still exists. Where
 * QtPrompter opens the dialog itself, onNextDialog() finds it as the active modal widget.
 * buttonFor() ties buttons to answers through a property, so the tests do not depend on captions.
 */
#include "platform/ui/QtPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

using namespace platform::ui;

namespace {

// Fields not named here keep their defaults, so the box is not topmost and names no default button
// unless a test sets them. Designated initialisers must stay in the order in which Prompt declares
// its members.
Prompt question(PromptKind kind)
{
    return Prompt{.kind = kind, .icon = PromptIcon::Question, .title = QStringLiteral("Delete?"),
        .text = QStringLiteral("Delete the record?")};
}

QStringList buttonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (QAbstractButton* button : box.buttons())
        texts << button->text();
    return texts;
}

TEST(QtPrompter, BuildsTheBoxOfThePrompt)
{
    Prompt prompt = question(PromptKind::YesNoCancel);
    prompt.topMost = true;
    std::unique_ptr<QMessageBox> box = QtPrompter::createMessageBox(prompt);

    EXPECT_EQ(box->windowTitle(), QStringLiteral("Delete?"));
    EXPECT_EQ(box->text(), QStringLiteral("Delete the record?"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(box->buttons().size(), 3);
    // The same question without topMost must lack the flag, which shows that the prompt's setting
    // caused it above.
    EXPECT_FALSE(QtPrompter::createMessageBox(question(PromptKind::YesNo))
                     ->windowFlags()
                     .testFlag(Qt::WindowStaysOnTopHint));
}

TEST(QtPrompter, FourButtonQuestionKeepsItsCaptionsAndOrder)
{
    std::unique_ptr<QMessageBox> box = QtPrompter::createMessageBox(question(PromptKind::YesNoAll));
    // The & marks the Alt shortcut; the four captions use Y, N, A and O, so none clash.
    EXPECT_EQ(buttonTexts(*box), QStringList({"&Yes", "&No", "Yes to &All", "N&o to All"}));
}

// How the user leaves the box.
enum class Leave { CloseWindow, Escape, Enter, Click };

struct LeaveCase {
    PromptKind kind;
    Leave leave;
    Answer clicked; // for Leave::Click
    std::optional<Answer> expected; // none: the box stays open and has no answer
};

class QtPrompterAnswerTest : public ::testing::TestWithParam<LeaveCase> {};

// Finds the button whose "promptAnswer" property holds the answer's number, or null if the box has
// none. A missing property reads as 0, so each button has to carry it for the match to mean
// anything.
QAbstractButton* buttonFor(const QMessageBox& box, Answer answer)
{
    for (QAbstractButton* button : box.buttons())
        if (button->property("promptAnswer").toInt() == static_cast<int>(answer))
            return button;
    return nullptr;
}

TEST_P(QtPrompterAnswerTest, AnswersWhatTheUserDid)
{
    const LeaveCase c = GetParam();
    std::unique_ptr<QMessageBox> box = QtPrompter::createMessageBox(question(c.kind));
    QMessageBox* shown = box.get();
    bool gaveUp = false;
    bool stayedOpen = false;

    // Runs only once exec() below is processing events. With `shown` as context the timer dies
    // with the box, and the locals captured by reference outlive exec().
    QTimer::singleShot(0, shown, [&] {
        switch (c.leave) {
        case Leave::CloseWindow:
            shown->close();
            break;
        case Leave::Escape:
            QTest::keyClick(shown, Qt::Key_Escape);
            break;
        case Leave::Enter:
            QTest::keyClick(shown, Qt::Key_Return);
            break;
        case Leave::Click:
            // A failed ASSERT leaves only this lambda; the box then stays open until the timer
            // below ends it.
            ASSERT_NE(buttonFor(*shown, c.clicked), nullptr);
            buttonFor(*shown, c.clicked)->click();
            break;
        }
        // Where an answer is expected, the action above must have closed the box by itself.
        if (c.expected)
            return;
        // Still open and unanswered: a button answers it, and only that one.
        QCoreApplication::processEvents();
        // Being visible is not enough: a recorded button would mean that Escape or closing had
        // been taken as an answer.
        stayedOpen = shown->isVisible() && shown->clickedButton() == nullptr;
        // Lets exec() return. The cases without an expected answer are YesNo and YesNoAll, and
        // both have a Yes button.
        buttonFor(*shown, Answer::Yes)->click();
    });
    // A box that ignores the user must fail the test, not hang it.
    QTimer::singleShot(3000, shown, [&] {
        gaveUp = true;
        shown->done(-1);
    });
    box->exec();

    EXPECT_FALSE(gaveUp) << "the box did not close";
    if (c.expected) {
        EXPECT_EQ(QtPrompter::answerOf(*box, c.kind), *c.expected);
    } else {
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(QtPrompter::answerOf(*box, c.kind), Answer::Yes);
    }
}

// Builds the suffix of each test name, which must be unique and may hold only letters, digits and
// underscores. A closed YesNo gives "YesNo_Close", and a click on its No gives "YesNo_ClickNo";
// without the answer, the two clicks on YesNo would share a name. The arrays are indexed by enum
// value, so they must keep the enums' order and grow with them. The kinds stop at
// AbortRetryIgnore, so text and file prompts cannot be used as cases.
std::string leaveCaseName(const ::testing::TestParamInfo<LeaveCase>& info)
{
    static const char* const kinds[] = {"Message", "YesNo", "YesNoCancel", "YesNoAll", "OkCancel", "AbortRetryIgnore"};
    static const char* const leaves[] = {"Close", "Escape", "Enter", "Click"};
    static const char* const answers[] = {"Ok", "Cancel", "Yes", "No", "YesToAll", "NoToAll", "Abort", "Retry", "Ignore"};
    std::string name = std::string(kinds[static_cast<int>(info.param.kind)]) + "_" + leaves[static_cast<int>(info.param.leave)];
    if (info.param.leave == Leave::Click)
        name += answers[static_cast<int>(info.param.clicked)];
    return name;
}

// Each row holds the kind, the way of leaving, the button clicked and the expected answer. The
// third field is read only for Click, so {} there has no effect.
INSTANTIATE_TEST_SUITE_P(QtPrompter, QtPrompterAnswerTest,
    ::testing::Values(
        // A question with Yes and No and no Cancel is answered by its buttons only.
        LeaveCase{PromptKind::YesNo, Leave::CloseWindow, {}, std::nullopt},
        LeaveCase{PromptKind::YesNo, Leave::Escape, {}, std::nullopt},
        LeaveCase{PromptKind::YesNoAll, Leave::CloseWindow, {}, std::nullopt},
        LeaveCase{PromptKind::YesNoAll, Leave::Escape, {}, std::nullopt},
        // With a Cancel, or a single OK, Escape and closing answer that button.
        LeaveCase{PromptKind::YesNoCancel, Leave::CloseWindow, {}, Answer::Cancel},
        LeaveCase{PromptKind::YesNoCancel, Leave::Escape, {}, Answer::Cancel},
        LeaveCase{PromptKind::OkCancel, Leave::CloseWindow, {}, Answer::Cancel},
        LeaveCase{PromptKind::OkCancel, Leave::Escape, {}, Answer::Cancel},
        LeaveCase{PromptKind::Message, Leave::CloseWindow, {}, Answer::Ok},
        LeaveCase{PromptKind::Message, Leave::Escape, {}, Answer::Ok},
        // Closing the error box must not end the program.
        LeaveCase{PromptKind::AbortRetryIgnore, Leave::CloseWindow, {}, Answer::Ignore},
        LeaveCase{PromptKind::AbortRetryIgnore, Leave::Escape, {}, Answer::Ignore},
        // Enter answers the default button.
        LeaveCase{PromptKind::YesNo, Leave::Enter, {}, Answer::Yes},
        LeaveCase{PromptKind::YesNoAll, Leave::Enter, {}, Answer::Yes},
        LeaveCase{PromptKind::OkCancel, Leave::Enter, {}, Answer::Ok},
        LeaveCase{PromptKind::AbortRetryIgnore, Leave::Enter, {}, Answer::Retry},
        // Every button answers itself.
        LeaveCase{PromptKind::YesNo, Leave::Click, Answer::Yes, Answer::Yes},
        LeaveCase{PromptKind::YesNo, Leave::Click, Answer::No, Answer::No},
        LeaveCase{PromptKind::YesNoCancel, Leave::Click, Answer::No, Answer::No},
        LeaveCase{PromptKind::YesNoAll, Leave::Click, Answer::YesToAll, Answer::YesToAll},
        LeaveCase{PromptKind::YesNoAll, Leave::Click, Answer::NoToAll, Answer::NoToAll},
        LeaveCase{PromptKind::YesNoAll, Leave::Click, Answer::No, Answer::No},
        LeaveCase{PromptKind::OkCancel, Leave::Click, Answer::Cancel, Answer::Cancel},
        LeaveCase{PromptKind::AbortRetryIgnore, Leave::Click, Answer::Abort, Answer::Abort},
        LeaveCase{PromptKind::AbortRetryIgnore, Leave::Click, Answer::Retry, Answer::Retry}),
    leaveCaseName);

// A question whose prompt names its default: Enter answers that button, and
// a default that is none of the buttons leaves the kind's own.
TEST(QtPrompter, EnterAnswersTheDefaultThePromptNames)
{
    // Ok is not on a YesNo box, so that row expects the kind's own default, Yes. Abort shows that
    // a named default overrides Retry.
    const struct {
        PromptKind kind;
        std::optional<Answer> byDefault;
        Answer expected;
    } cases[] = {
        {PromptKind::YesNo, Answer::No, Answer::No},
        {PromptKind::YesNoCancel, Answer::Cancel, Answer::Cancel},
        {PromptKind::YesNoAll, Answer::NoToAll, Answer::NoToAll},
        {PromptKind::YesNoAll, Answer::Yes, Answer::Yes},
        {PromptKind::YesNo, Answer::Ok, Answer::Yes},
        {PromptKind::AbortRetryIgnore, Answer::Abort, Answer::Abort},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.expected));
        Prompt prompt = question(c.kind);
        prompt.defaultAnswer = c.byDefault;
        std::unique_ptr<QMessageBox> box = QtPrompter::createMessageBox(prompt);
        ASSERT_NE(box->defaultButton(), nullptr);
        // Checks the button Qt marks as default; the key press below then checks that Enter really
        // reaches it.
        EXPECT_EQ(box->defaultButton(), buttonFor(*box, c.expected));
        QMessageBox* shown = box.get();
        QTimer::singleShot(0, shown, [shown] { QTest::keyClick(shown, Qt::Key_Return); });
        QTimer::singleShot(3000, shown, [shown] { shown->done(-1); });
        box->exec();
        EXPECT_EQ(QtPrompter::answerOf(*box, c.kind), c.expected);
    }
}

// Runs `action` on the modal dialog that the prompter opens next.
template <typename Dialog, typename Action>
void onNextDialog(Action action)
{
    // The dialog does not exist yet, so it is looked up when the timer fires. Call this directly
    // before the call that opens the dialog, since the timer fires in the next event loop that
    // runs.
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // A null means that no modal dialog is open or that it is of another type; returning here
        // keeps the action from using it.
        ASSERT_NE(dialog, nullptr);
        action(dialog);
    });
}

// The save question as the program asks it: Escape and closing leave it
// open, so what the user typed is neither thrown away nor saved until a
// button says which.
TEST(QtPrompter, TheSaveQuestionWaitsForItsButtons)
{
    QtPrompter qt;
    bool stayedOpen = false;
    onNextDialog<QMessageBox>([&stayedOpen](QMessageBox* box) {
        // Both ways out are tried on the same open box, and pending events are run before looking,
        // so a close that was merely queued would show up.
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        QCoreApplication::processEvents();
        stayedOpen = box->isVisible();
        buttonFor(*box, Answer::Yes)->click();
    });
    EXPECT_EQ(qt.ask(PromptKind::YesNo, QStringLiteral("Save Data?"), QStringLiteral("Do you want to save the data?")),
        Answer::Yes);
    EXPECT_TRUE(stayedOpen);
}

TEST(QtPrompter, InputBoxReturnsTheTextOrNothing)
{
    QtPrompter qt;
    // The preset must already be in the field, and the edited text must come back, not the preset.
    onNextDialog<QInputDialog>([](QInputDialog* dialog) {
        EXPECT_EQ(dialog->textValue(), QStringLiteral("preset"));
        dialog->setTextValue(QStringLiteral("typed"));
        dialog->accept();
    });
    EXPECT_EQ(qt.inputText("Note", "Reason:", "preset"), std::optional<QString>(QStringLiteral("typed")));

    // Closing discards the preset too: the result is nullopt and not "preset".
    onNextDialog<QInputDialog>([](QInputDialog* dialog) { dialog->close(); });
    EXPECT_EQ(qt.inputText("Note", "Reason:", "preset"), std::nullopt);
}

TEST(QtPrompter, CancelledFileDialogReturnsNoPath)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtPrompter qt;
    // Rejecting without a choice must give an empty string, not the start folder.
    onNextDialog<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(qt.openFileName("Import Data File", folder.path(), "Text (*.txt)"), QString());
}

} // namespace
