/*
 * Turns each kind of prompt into one call of show() and tidies what comes back. A question yields
 * one of its own buttons, and a file or folder dialog yields an empty text unless it ended with
 * Ok. The buttons, the default and the closing answer are all looked up by kind, so a prompter and
 * its callers can share the same rules. prompter() chooses between an installed prompter and the
 * Qt one through a single pointer.
 */
#include "platform/ui/Prompter.h"

#include "platform/ui/QtPrompter.h"

#include <stdexcept>

namespace platform::ui {
namespace {

// Not owned: an installed prompter must outlive its use here, until another one or null takes its
// place.
Prompter* installed = nullptr;

bool isQuestion(PromptKind kind)
{
    switch (kind) {
    case PromptKind::YesNo:
    case PromptKind::YesNoCancel:
    case PromptKind::YesNoAll:
    case PromptKind::OkCancel:
    case PromptKind::AbortRetryIgnore:
        return true;
    default:
        return false;
    }
}

// The text of a dialog's result; an answer other than Ok is a cancel.
QString chosenText(const PromptResult& result)
{
    return result.answer == Answer::Ok ? result.text : QString();
}

// Cancel given to a YesNo question is none of its buttons, so it counts as No.
Answer checked(PromptKind kind, Answer answer)
{
    return answersOf(kind).contains(answer) ? answer : closedAnswer(kind);
}

} // namespace

// The order matters: defaultAnswerOf() takes the first entry as the default for most kinds.
QList<Answer> answersOf(PromptKind kind)
{
    switch (kind) {
    case PromptKind::Message:
        return {Answer::Ok};
    case PromptKind::YesNo:
        return {Answer::Yes, Answer::No};
    case PromptKind::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case PromptKind::YesNoAll:
        return {Answer::Yes, Answer::No, Answer::YesToAll, Answer::NoToAll};
    case PromptKind::AbortRetryIgnore:
        return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case PromptKind::OkCancel:
    case PromptKind::TextInput:
    case PromptKind::OpenFile:
    case PromptKind::SaveFile:
    case PromptKind::Folder:
        return {Answer::Ok, Answer::Cancel};
    }
    return {};
}

Answer defaultAnswerOf(const Prompt& prompt)
{
    const QList<Answer> answers = answersOf(prompt.kind);
    // A default that is no button of the kind is passed over: Ok on a YesNo question gives Yes,
    // its first button.
    if (prompt.defaultAnswer && answers.contains(*prompt.defaultAnswer))
        return *prompt.defaultAnswer;
    if (prompt.kind == PromptKind::AbortRetryIgnore)
        return Answer::Retry;
    return answers.isEmpty() ? Answer::Ok : answers.constFirst();
}

Answer closedAnswer(PromptKind kind)
{
    switch (kind) {
    case PromptKind::Message:
        return Answer::Ok;
    case PromptKind::YesNo:
    case PromptKind::YesNoAll:
        return Answer::No;
    case PromptKind::AbortRetryIgnore:
        // Closing the box must neither end the program nor repeat a step.
        return Answer::Ignore;
    default:
        return Answer::Cancel;
    }
}

std::optional<Answer> escapeAnswer(PromptKind kind)
{
    // closedAnswer() still gives No for these two kinds, for a box that ends some other way than
    // by the user closing it.
    if (kind == PromptKind::YesNo || kind == PromptKind::YesNoAll)
        return std::nullopt;
    return closedAnswer(kind);
}

qint16 yesNoAllResult(Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        return 6;
    case Answer::No:
        return 7;
    case Answer::YesToAll:
        return 1;
    case Answer::NoToAll:
        return 2;
    default:
        return 0;
    }
}

Prompter::~Prompter() = default;

void Prompter::message(const QString& title, const QString& text, PromptIcon icon)
{
    show(Prompt{.kind = PromptKind::Message, .icon = icon, .title = title, .text = text});
}

Answer Prompter::ask(
    PromptKind kind, const QString& title, const QString& text, PromptIcon icon, std::optional<Answer> byDefault)
{
    // Checked before anything is shown; messages, the input box and the dialogs have methods of
    // their own.
    if (!isQuestion(kind))
        throw std::invalid_argument("Prompter::ask needs a question kind");
    return checked(kind,
        show(Prompt{.kind = kind, .icon = icon, .title = title, .text = text, .defaultAnswer = byDefault}).answer);
}

std::optional<QString> Prompter::inputText(const QString& title, const QString& text, const QString& preset)
{
    const PromptResult result
        = show(Prompt{.kind = PromptKind::TextInput, .title = title, .text = text, .value = preset});
    // An empty text confirmed with Ok is returned as an empty string, so the caller can tell it
    // from a cancel; the file and folder methods make no such difference.
    if (result.answer != Answer::Ok)
        return std::nullopt;
    return result.text;
}

QString Prompter::openFileName(const QString& title, const QString& folder, const QString& filter, const QString& preset)
{
    return chosenText(show(Prompt{
        .kind = PromptKind::OpenFile, .title = title, .value = preset, .folder = folder, .filter = filter}));
}

QString Prompter::saveFileName(const QString& title, const QString& folder, const QString& filter, const QString& preset)
{
    return chosenText(show(Prompt{
        .kind = PromptKind::SaveFile, .title = title, .value = preset, .folder = folder, .filter = filter}));
}

QString Prompter::chooseFolder(const QString& title, const QString& folder)
{
    return chosenText(show(Prompt{.kind = PromptKind::Folder, .title = title, .folder = folder}));
}

Prompter& prompter()
{
    // Built on the first call, even while another prompter is installed, and kept until the
    // program ends.
    static QtPrompter qtPrompter;
    return installed != nullptr ? *installed : qtPrompter;
}

Prompter* setPrompter(Prompter* replacement)
{
    // Nested replacements must be put back in reverse order, each with the pointer it got here, or
    // a prompter already gone could be installed again.
    Prompter* previous = installed;
    installed = replacement;
    return previous;
}

} // namespace platform::ui
