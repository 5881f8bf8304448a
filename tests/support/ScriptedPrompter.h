#pragma once

#include "platform/ui/Prompter.h"

#include <deque>
#include <vector>

namespace platform::ui {

// A prompter for tests. While it lives it is the installed prompter. Each
// prompt takes the next scripted answer, which must be for a prompt of the
// same kind; a prompt nobody scripted, a kind that does not match, and an
// answer left over at the end each fail the running test. Every prompt shown
// is recorded, so tests can check exact titles, texts and icons, and which
// button was the default: a recorded message or question always holds it in
// defaultAnswer (defaultAnswerOf the prompt as shown). A default that is none
// of the prompt's buttons fails the running test.
class ScriptedPrompter final : public Prompter {
public:
    ScriptedPrompter();
    ~ScriptedPrompter() override;
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

    // Scripts the answer to the next prompt; text is what an input box or a
    // dialog answering Ok returns.
    ScriptedPrompter& expect(PromptKind kind, Answer answer = Answer::Ok, const QString& text = QString());

    const std::vector<Prompt>& prompts() const { return m_prompts; }
    bool scriptDone() const { return m_script.empty(); }

    PromptResult show(const Prompt& prompt) override;

    static QString describe(const Prompt& prompt);

private:
    struct Step {
        PromptKind kind;
        PromptResult result;
    };
    std::deque<Step> m_script;
    std::vector<Prompt> m_prompts;
    Prompter* m_previous = nullptr;
};

} // namespace platform::ui
