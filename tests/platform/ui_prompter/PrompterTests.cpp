/*
 * Checks how a Prompter turns calls such as ask() and inputText() into a Prompt, hands it to
 * show() and maps the result back to an answer. ScriptedPrompter becomes the one that prompter()
 * returns for as long as it lives, and plays back answers queued beforehand in the order of the
 * calls. FixedPrompter is called directly and gives the same result to every prompt, so it can
 * return answers the question does not offer. Tables check the free functions for escaping,
 * closing and numbering, and the last tests check that ScriptedPrompter itself reports a wrong
 * script.
 */
#include "platform/ui/Prompter.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

TEST(Prompter, ConveniencesShowTheirPromptAndReturnTheAnswer)
{
    ScriptedPrompter prompts;
    // The queue must follow the order of the calls below, since each prompt is checked against the
    // next expected kind.
    prompts.expect(PromptKind::YesNo, Answer::No)
        .expect(PromptKind::Message)
        .expect(PromptKind::TextInput, Answer::Ok, QStringLiteral("typed"))
        .expect(PromptKind::TextInput, Answer::Cancel)
        .expect(PromptKind::OpenFile, Answer::Ok, QStringLiteral("/data/QLDXSV17_00_2.mdb"))
        .expect(PromptKind::SaveFile, Answer::Cancel)
        .expect(PromptKind::Folder, Answer::Ok, QStringLiteral("/data"));

    EXPECT_EQ(prompter().ask(PromptKind::YesNo, QStringLiteral("Save Data?"), QStringLiteral("Do you want to save the data?")),
        Answer::No);
    prompter().message(QStringLiteral("TQ Gatherix"), QStringLiteral("No records to print"), PromptIcon::Warning);
    EXPECT_EQ(prompter().inputText(QStringLiteral("Note"), QStringLiteral("Reason:"), QStringLiteral("preset")),
        std::optional<QString>(QStringLiteral("typed")));
    // Cancelled text input gives nullopt, so it differs from an empty text that was confirmed. The
    // file dialogs give an empty string instead.
    EXPECT_EQ(prompter().inputText(QStringLiteral("Note"), QStringLiteral("Reason:")), std::nullopt);
    EXPECT_EQ(prompter().openFileName(QStringLiteral("Import Data File"), QStringLiteral("/data"), QString()),
        QStringLiteral("/data/QLDXSV17_00_2.mdb"));
    EXPECT_EQ(prompter().saveFileName(QStringLiteral("Export"), QString(), QStringLiteral("Text (*.txt)")), QString());
    EXPECT_EQ(prompter().chooseFolder(QStringLiteral("Folder"), QString()), QStringLiteral("/data"));

    // Must be fatal: the lines below index into the list.
    ASSERT_EQ(prompts.prompts().size(), 7u);
    const Prompt& question = prompts.prompts()[0];
    EXPECT_EQ(question.title, QStringLiteral("Save Data?"));
    EXPECT_EQ(question.text, QStringLiteral("Do you want to save the data?"));
    // The call named no icon, so this is the one ask() uses by default.
    EXPECT_EQ(question.icon, PromptIcon::Question);
    EXPECT_EQ(prompts.prompts()[1].icon, PromptIcon::Warning);
    // The preset travels in the prompt, apart from the answer "typed" that came back.
    EXPECT_EQ(prompts.prompts()[2].value, QStringLiteral("preset"));
    EXPECT_EQ(prompts.prompts()[5].filter, QStringLiteral("Text (*.txt)"));
}

// A prompter that answers whatever it was built to answer, right or wrong.
class FixedPrompter final : public Prompter {
public:
    explicit FixedPrompter(PromptResult result)
        : m_result(std::move(result))
    {
    }
    // Ignores the prompt, so the checking of answers has to happen in the methods that call
    // show().
    PromptResult show(const Prompt&) override { return m_result; }

private:
    PromptResult m_result;
};

TEST(Prompter, AnAnswerThatIsNoButtonOfTheQuestionCountsAsClosingIt)
{
    // Yes is on neither question, so each falls back to its closed answer: Cancel for OkCancel,
    // Ignore for AbortRetryIgnore.
    FixedPrompter yes({Answer::Yes, QString()});
    EXPECT_EQ(yes.ask(PromptKind::OkCancel, "t", "q"), Answer::Cancel);
    EXPECT_EQ(yes.ask(PromptKind::AbortRetryIgnore, "t", "q"), Answer::Ignore);
    // The same answer is replaced or kept depending on the kind: YesNo has no YesToAll and gives
    // No, while YesNoAll has it and passes it through.
    FixedPrompter yesToAll({Answer::YesToAll, QString()});
    EXPECT_EQ(yesToAll.ask(PromptKind::YesNo, "t", "q"), Answer::No);
    EXPECT_EQ(yesToAll.ask(PromptKind::YesNoAll, "t", "q"), Answer::YesToAll);
    // A dialog's text counts only when it answered Ok.
    FixedPrompter cancelledWithText({Answer::Cancel, QStringLiteral("/stale/path")});
    EXPECT_EQ(cancelledWithText.openFileName("t", QString(), QString()), QString());
    EXPECT_EQ(cancelledWithText.inputText("t", "q"), std::nullopt);
    // ask() is for questions with buttons; a kind that returns text is refused with an exception,
    // whatever show() would answer.
    EXPECT_THROW(yes.ask(PromptKind::TextInput, "t", "q"), std::invalid_argument);
}

// Escape and closing answer Cancel where there is one and Ok on a message; a
// question with Yes and No and no Cancel has no such answer. A prompt ended
// without a button counts as No, or Cancel where there is one.
TEST(Prompter, EscapeAndClosingAnswerCancelOrOkAndNeverYesOrNo)
{
    // onEscape is empty where Escape must do nothing, yet closed still has a value, because a
    // caller needs some answer if the prompt ends without a button. For YesNo that is nullopt
    // against No.
    const struct {
        PromptKind kind;
        std::optional<Answer> onEscape;
        Answer closed;
    } cases[] = {
        {PromptKind::Message, Answer::Ok, Answer::Ok},
        {PromptKind::YesNo, std::nullopt, Answer::No},
        {PromptKind::YesNoCancel, Answer::Cancel, Answer::Cancel},
        {PromptKind::YesNoAll, std::nullopt, Answer::No},
        {PromptKind::OkCancel, Answer::Cancel, Answer::Cancel},
        {PromptKind::AbortRetryIgnore, Answer::Ignore, Answer::Ignore},
        {PromptKind::TextInput, Answer::Cancel, Answer::Cancel},
        {PromptKind::OpenFile, Answer::Cancel, Answer::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(escapeAnswer(c.kind), c.onEscape);
        EXPECT_EQ(closedAnswer(c.kind), c.closed);
        // A fallback must itself be a button of the kind, or callers would get an answer the
        // question never offered.
        EXPECT_TRUE(answersOf(c.kind).contains(c.closed));
    }
}

// The numbers come from a mapping and do not follow the order of the buttons. Cancel is not on the
// four-button question and gives 0.
TEST(Prompter, FourButtonAnswersAsTheProgramNumbersThem)
{
    EXPECT_EQ(yesNoAllResult(Answer::Yes), 6);
    EXPECT_EQ(yesNoAllResult(Answer::No), 7);
    EXPECT_EQ(yesNoAllResult(Answer::YesToAll), 1);
    EXPECT_EQ(yesNoAllResult(Answer::NoToAll), 2);
    EXPECT_EQ(yesNoAllResult(Answer::Cancel), 0);
}

// Installation nests: the destructor puts back the prompter found at construction, so the scopes
// must end in reverse order, as they do here.
TEST(Prompter, AnInstalledPrompterIsReplacedAndPutBack)
{
    ScriptedPrompter outer;
    {
        ScriptedPrompter inner;
        EXPECT_EQ(&prompter(), &inner);
    }
    EXPECT_EQ(&prompter(), &outer);
}

TEST(ScriptedPrompter, RecordsWhichButtonWasTheDefault)
{
    ScriptedPrompter prompts;
    prompts.expect(PromptKind::YesNo, Answer::Yes)
        .expect(PromptKind::YesNo, Answer::Yes)
        .expect(PromptKind::AbortRetryIgnore, Answer::Ignore)
        .expect(PromptKind::Message)
        .expect(PromptKind::TextInput, Answer::Cancel);
    // The question's own default is recorded, and the answer is the script's.
    EXPECT_EQ(prompter().ask(PromptKind::YesNo, "Delete?", "Delete the notes?", PromptIcon::Information, Answer::No),
        Answer::Yes);
    // No default is named from here on, so the recorded one is the kind's own: Yes for YesNo,
    // Retry for AbortRetryIgnore, Ok for a message.
    prompter().ask(PromptKind::YesNo, "Save Data?", "Do you want to save the data?");
    prompter().ask(PromptKind::AbortRetryIgnore, "Exception", "Error 3021");
    prompter().message("TQ Gatherix", "Notes saved");
    prompter().inputText("Note", "Reason:");
    ASSERT_EQ(prompts.prompts().size(), 5u);
    EXPECT_EQ(prompts.prompts()[0].defaultAnswer, Answer::No);
    EXPECT_EQ(prompts.prompts()[1].defaultAnswer, Answer::Yes);
    EXPECT_EQ(prompts.prompts()[2].defaultAnswer, Answer::Retry);
    EXPECT_EQ(prompts.prompts()[3].defaultAnswer, Answer::Ok);
    EXPECT_EQ(prompts.prompts()[4].defaultAnswer, std::nullopt); // an input box has no such button

    // The macro demands exactly one non-fatal failure containing the text. The inner braces
    // destroy the inner prompter within the macro, so failures from its destructor count too, and
    // `prompts` is installed again afterwards.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter wrong;
            wrong.expect(PromptKind::YesNo, Answer::No);
            prompter().ask(PromptKind::YesNo, "t", "q", PromptIcon::Question, Answer::Cancel);
        },
        "is none of its buttons");
}

TEST(ScriptedPrompter, FailsTheTestOnAPromptNobodyScripted)
{
    // The inner EXPECT_EQ must pass, or there would be two failures: an unscripted prompt is
    // reported once and then answered with its closed answer, Cancel.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompts;
            EXPECT_EQ(prompter().ask(PromptKind::YesNoCancel, "Delete?", "Delete the record?"), Answer::Cancel);
        },
        "Unexpected prompt: YesNoCancel \"Delete?\": \"Delete the record?\"");
    // The YesNo entry was never answered, yet only the mismatch may be reported; a second
    // complaint about an unshown prompt would break the count of one.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompts;
            prompts.expect(PromptKind::YesNo, Answer::Yes);
            prompter().message("TQ Gatherix", "The data has passed the edit check process");
        },
        "Expected a YesNo prompt, got Message");
    // Nothing is asked here, so the failure can only come from the destructor at the closing
    // brace.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompts;
            prompts.expect(PromptKind::Message);
        },
        "Scripted Message prompt was never shown");
    // The kind matches but Cancel is no button of YesNo, so the script itself is at fault.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompts;
            prompts.expect(PromptKind::YesNo, Answer::Cancel);
            prompter().ask(PromptKind::YesNo, "t", "q");
        },
        "cannot give answer");
}

} // namespace
