#pragma once

#include "platform/ui/DataCombo.h"
#include "platform/ui/Prompter.h"
#include "tests/support/ScriptedPrompter.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace tests {

// Chooses an entry of a list as the user does with the mouse; fails the test
// when the list has no such entry.
inline void choose(platform::ui::DataCombo* list, const QString& text)
{
    const int entry = list->findText(text);
    ASSERT_GE(entry, 0) << text.toStdString();
    list->setCurrentIndex(entry);
    emit list->activated(entry);
}

// The texts a list offers.
inline QStringList entriesOf(const QComboBox* list)
{
    QStringList texts;
    for (int entry = 0; entry < list->count(); ++entry)
        texts << list->itemText(entry);
    return texts;
}

// The messages shown so far, by text.
inline QStringList messagesOf(const platform::ui::ScriptedPrompter& prompter)
{
    QStringList texts;
    for (const platform::ui::Prompt& prompt : prompter.prompts())
        texts << prompt.text;
    return texts;
}

} // namespace tests
