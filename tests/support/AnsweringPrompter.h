#pragma once

#include "platform/ui/Prompter.h"

#include <QStringList>

namespace testsupport {

// A prompter for tests whose prompts depend on where a fault falls: while it
// lives it is the installed prompter, answers every message Ok and every
// question `answer`, and keeps the text of each prompt shown.
class AnsweringPrompter final : public platform::ui::Prompter {
public:
    AnsweringPrompter()
        : m_previous(platform::ui::setPrompter(this))
    {
    }
    ~AnsweringPrompter() override { platform::ui::setPrompter(m_previous); }
    AnsweringPrompter(const AnsweringPrompter&) = delete;
    AnsweringPrompter& operator=(const AnsweringPrompter&) = delete;

    platform::ui::PromptResult show(const platform::ui::Prompt& prompt) override
    {
        texts << prompt.text;
        return {prompt.kind == platform::ui::PromptKind::Message ? platform::ui::Answer::Ok : answer, QString()};
    }

    platform::ui::Answer answer = platform::ui::Answer::Yes;
    QStringList texts;

private:
    platform::ui::Prompter* m_previous;
};

} // namespace testsupport
