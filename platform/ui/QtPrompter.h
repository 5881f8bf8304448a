#pragma once

#include "platform/ui/Prompter.h"

#include <QMessageBox>
#include <memory>

namespace platform::ui {

// Shows prompts with Qt's message boxes, input dialog and file dialogs,
// parented to the active window.
class QtPrompter final : public Prompter {
public:
    PromptResult show(const Prompt& prompt) override;

    // The box of a message or question, not yet shown: its buttons, default
    // (Enter) and escape (Esc, closing the window) buttons, icon and flags. A
    // question without an escape answer (escapeAnswer) ignores Esc and closing.
    static std::unique_ptr<QMessageBox> createMessageBox(const Prompt& prompt, QWidget* parent = nullptr);
    // What a box made by createMessageBox answered once it has closed.
    static Answer answerOf(const QMessageBox& box, PromptKind kind);
};

} // namespace platform::ui
