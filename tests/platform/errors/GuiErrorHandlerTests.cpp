/*
 * Checks that the standard error handler shows a report as one Abort, Retry, Ignore box and
 * returns the button pressed as the action. A ScriptedPrompter plays the user: answers are queued
 * with expect() before the box is asked for, and the boxes shown are read from prompts()
 * afterwards. It is never handed to the handler, so it has to be alive whenever handle() or trap()
 * runs.
 */
#include "platform/errors/AppError.h"
#include "platform/errors/GuiErrorHandler.h"
#include "platform/errors/Trap.h"
#include "tests/support/ScriptedPrompter.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace platform::errors;
using platform::ui::Answer;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;
using platform::ui::ScriptedPrompter;

namespace {

// Sets no project, though the box has a row for one. The source line set here doesn't appear in
// the expected text.
ErrorReport typeMismatch()
{
    return ErrorReport{.number = 13,
        .description = QStringLiteral("Type mismatch"),
        .module = QStringLiteral("modCOE"),
        .procedure = QStringLiteral("SetValuesFromRs"),
        .line = 120};
}

TEST(GuiErrorHandler, ShowsTheExceptionBox)
{
    ScriptedPrompter prompts;
    prompts.expect(PromptKind::AbortRetryIgnore, Answer::Ignore);
    GuiErrorHandler handler(QStringLiteral("17.00"));

    handler.handle(typeMismatch());

    // ASSERT, since front() on an empty list would be undefined.
    ASSERT_EQ(prompts.prompts().size(), 1u);
    const platform::ui::Prompt& box = prompts.prompts().front();
    EXPECT_EQ(box.title, QStringLiteral("Exception"));
    EXPECT_EQ(box.text,
        QStringLiteral("Error No: 13\n"
                       "Description: Type mismatch\n"
                       "Project: Gatherix\n"
                       "Source: modCOE\n"
                       "Procedure: SetValuesFromRs\n"
                       "Version: 17.00"));
    EXPECT_EQ(box.icon, PromptIcon::Warning);
    EXPECT_TRUE(box.topMost);
}

TEST(GuiErrorHandler, TheButtonChosenIsTheAction)
{
    const std::pair<Answer, ErrorAction> cases[] = {
        {Answer::Abort, ErrorAction::Abort},
        {Answer::Retry, ErrorAction::Retry},
        {Answer::Ignore, ErrorAction::Ignore},
    };
    GuiErrorHandler handler;
    for (const auto& [answer, action] : cases) {
        // A new prompter for each answer while the handler stays the same: the handler has to find
        // the current one at each call.
        ScriptedPrompter prompts;
        prompts.expect(PromptKind::AbortRetryIgnore, answer);
        EXPECT_EQ(handler.handle(typeMismatch()), action);
    }
}

// This test installs no handler, so trap() has to fall back on the one with the box. The answers
// Retry and then Ignore make the step run twice and trap() return false.
TEST(GuiErrorHandler, IsTheHandlerWhenNoneIsInstalled)
{
    ScriptedPrompter prompts;
    prompts.expect(PromptKind::AbortRetryIgnore, Answer::Retry).expect(PromptKind::AbortRetryIgnore, Answer::Ignore);
    int runs = 0;

    EXPECT_FALSE(trap("frmLogon", "cmdOK_Click", [&] {
        ++runs;
        throw AppError(-2147467259, QStringLiteral("Unspecified error"));
    }));

    EXPECT_EQ(runs, 2);
    ASSERT_EQ(prompts.prompts().size(), 2u);
    const QString text = prompts.prompts().back().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Error No: -2147467259\nDescription: Unspecified error\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nSource: frmLogon\nProcedure: cmdOK_Click\n")));
    // No version is given here, so only its form is checked, digits, a dot and digits, and that
    // nothing follows it.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\nVersion: \\d+\\.\\d+$")).match(text).hasMatch()) << text.toStdString();
}

} // namespace
