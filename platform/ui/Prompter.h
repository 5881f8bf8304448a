#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace platform::ui {

// What a prompt asks for: a message (OK), one of the questions, a line of
// text, a file to open or save, or a folder.
enum class PromptKind {
    Message,
    YesNo,
    YesNoCancel,
    YesNoAll, // "Yes", "No", "Yes to All", "No to All"
    OkCancel,
    AbortRetryIgnore,
    TextInput,
    OpenFile,
    SaveFile,
    Folder,
};

enum class PromptIcon { None, Critical, Warning, Information, Question };

enum class Answer { Ok, Cancel, Yes, No, YesToAll, NoToAll, Abort, Retry, Ignore };

struct Prompt {
    PromptKind kind = PromptKind::Message;
    PromptIcon icon = PromptIcon::None;
    QString title{};
    QString text{};   // the message, question or input label
    QString value{};  // input box: preset text; file dialogs: preset file name
    QString folder{}; // file and folder dialogs: the folder they start in
    QString filter{}; // file dialogs: a Qt name filter such as "Text (*.txt)"
    QString details{}; // message boxes: technical details, shown on request below the text
    bool topMost = false;
    // Messages and questions: the button that Enter presses. Unset, or not
    // one of the kind's buttons: the kind's own default (defaultAnswerOf).
    std::optional<Answer> defaultAnswer{};
};

struct PromptResult {
    Answer answer = Answer::Cancel;
    QString text{}; // input box and dialogs: what was typed or chosen (answer Ok)
};

// The answers a prompt of this kind can give: its buttons, or Ok and Cancel
// for the input box and the dialogs.
QList<Answer> answersOf(PromptKind kind);
// The button that Enter presses in a message or question: the prompt's own
// default when it is one of its buttons, else the first button, except on
// Abort/Retry/Ignore, where Enter must not end the program: there Retry.
Answer defaultAnswerOf(const Prompt& prompt);
// What Escape and closing its window answer on a message or question: Cancel
// where there is one, Ignore for Abort/Retry/Ignore, Ok for a message. A
// question with Yes and No and no Cancel has none: only its buttons answer
// it, and Escape and closing its window leave it open.
std::optional<Answer> escapeAnswer(PromptKind kind);
// What a prompt counts as answered when it ends without one of its buttons
// (a prompter's answer that is none of them, an input box or dialog closed, a
// box the program ends): No, or Cancel where there is one, Ignore for
// Abort/Retry/Ignore, Ok for a message.
Answer closedAnswer(PromptKind kind);
// The number the program keeps for an answer of the four-button question:
// 6 Yes, 7 No, 1 Yes to All, 2 No to All (0 for any other answer).
qint16 yesNoAllResult(Answer answer);

// Every message box, question, input box and file or folder dialog of the
// program goes through this interface, so tests can answer them. Call only
// from the user-interface thread.
class Prompter {
public:
    virtual ~Prompter();

    // Shows one prompt modally and returns the user's answer.
    virtual PromptResult show(const Prompt& prompt) = 0;

    void message(const QString& title, const QString& text, PromptIcon icon = PromptIcon::Information);
    // A question of one of the question kinds; any answer that is not one of
    // its buttons counts as closing it. byDefault: the button Enter presses,
    // when it is not the kind's own default.
    Answer ask(PromptKind kind, const QString& title, const QString& text, PromptIcon icon = PromptIcon::Question,
        std::optional<Answer> byDefault = std::nullopt);
    // The text typed, or nothing when the box was cancelled.
    std::optional<QString> inputText(const QString& title, const QString& text, const QString& preset = QString());
    // The chosen path, or an empty text when the dialog was cancelled.
    QString openFileName(const QString& title, const QString& folder, const QString& filter,
        const QString& preset = QString());
    QString saveFileName(const QString& title, const QString& folder, const QString& filter,
        const QString& preset = QString());
    QString chooseFolder(const QString& title, const QString& folder);
};

// The prompter in use: the one last installed, else the Qt prompter.
Prompter& prompter();
// Installs a prompter (not owned; null restores the Qt prompter) and returns
// the one installed before, so a caller can put it back.
Prompter* setPrompter(Prompter* replacement);

} // namespace platform::ui
