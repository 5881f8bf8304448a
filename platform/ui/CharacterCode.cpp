/*
 * Tests the key before the text, so that Enter, Backspace, Escape and Tab give fixed codes
 * whatever text their event carries; other keys go by their text.
 */
#include "platform/ui/CharacterCode.h"

#include <QKeyEvent>

namespace platform::ui {

int characterCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
        return 9;
    default:
        break;
    }
    const QString text = event.text();
    return text.isEmpty() ? -1 : text.at(0).unicode();
}

} // namespace platform::ui
