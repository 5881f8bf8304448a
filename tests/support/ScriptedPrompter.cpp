/*
 * Takes over as the installed prompter and answers prompts from a queue that expect() fills in
 * order. show() records the prompt, takes the front step and returns its result if the kinds
 * agree; otherwise it fails the test and returns closedAnswer() of the kind shown, so the caller
 * still gets a reply. Steps left in the queue fail the test on destruction.
 */
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

const char* kindName(PromptKind kind)
{
    switch (kind) {
    case PromptKind::Message:
        return "Message";
    case PromptKind::YesNo:
        return "YesNo";
    case PromptKind::YesNoCancel:
        return "YesNoCancel";
    case PromptKind::YesNoAll:
        return "YesNoAll";
    case PromptKind::OkCancel:
        return "OkCancel";
    case PromptKind::AbortRetryIgnore:
        return "AbortRetryIgnore";
    case PromptKind::TextInput:
        return "TextInput";
    case PromptKind::OpenFile:
        return "OpenFile";
    case PromptKind::SaveFile:
        return "SaveFile";
    case PromptKind::Folder:
        return "Folder";
    }
    return "?";
}

// Messages and questions: the prompts whose answer is one of their buttons.
bool isMessageBox(PromptKind kind)
{
    switch (kind) {
    case PromptKind::TextInput:
    case PromptKind::OpenFile:
    case PromptKind::SaveFile:
    case PromptKind::Folder:
        return false;
    default:
        return true;
    }
}

} // namespace

ScriptedPrompter::ScriptedPrompter()
    : m_previous(setPrompter(this))
{
}

ScriptedPrompter::~ScriptedPrompter()
{
    setPrompter(m_previous);
    for (const Step& step : m_script)
        ADD_FAILURE() << "Scripted " << kindName(step.kind) << " prompt was never shown";
}

ScriptedPrompter& ScriptedPrompter::expect(PromptKind kind, Answer answer, const QString& text)
{
    // ADD_FAILURE does not return, so a step whose answer does not suit its kind is still queued
    // and show() can hand it out.
    if (!answersOf(kind).contains(answer))
        ADD_FAILURE() << "A " << kindName(kind) << " prompt cannot give answer " << static_cast<int>(answer);
    m_script.push_back({kind, {answer, text}});
    return *this;
}

PromptResult ScriptedPrompter::show(const Prompt& prompt)
{
    // The copy is what gets recorded; only message boxes have their default filled in, while
    // input, file and folder prompts keep the one they came with.
    Prompt shown = prompt;
    if (isMessageBox(prompt.kind)) {
        if (prompt.defaultAnswer && !answersOf(prompt.kind).contains(*prompt.defaultAnswer))
            ADD_FAILURE() << "The default of " << describe(prompt).toStdString() << " is none of its buttons";
        shown.defaultAnswer = defaultAnswerOf(prompt);
    }
    m_prompts.push_back(shown);
    if (m_script.empty()) {
        ADD_FAILURE() << "Unexpected prompt: " << describe(prompt).toStdString();
        return {closedAnswer(prompt.kind), QString()};
    }
    const Step step = m_script.front();
    m_script.pop_front();
    // The step has already left the queue, so a mismatch uses it up: with YesNo then Message
    // scripted, a Folder prompt takes the YesNo and the next prompt is held against Message.
    if (step.kind != prompt.kind) {
        ADD_FAILURE() << "Expected a " << kindName(step.kind) << " prompt, got " << describe(prompt).toStdString();
        return {closedAnswer(prompt.kind), QString()};
    }
    return step.result;
}

QString ScriptedPrompter::describe(const Prompt& prompt)
{
    return QStringLiteral("%1 \"%2\": \"%3\"").arg(QLatin1String(kindName(prompt.kind)), prompt.title, prompt.text);
}

} // namespace platform::ui
