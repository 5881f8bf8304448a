#include "platform/ui/HeldButtons.h"

#include <QAbstractButton>
#include <QWidget>

namespace platform::ui {

bool HeldButtons::hold(QWidget& window)
{
    if (m_held)
        return false;
    m_held = true;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // A button held by someone else already stays theirs to release.
        if (button->window() != &window || button->isCheckable() || button->signalsBlocked())
            continue;
        button->blockSignals(true);
        m_buttons.emplace_back(button);
    }
    return true;
}

void HeldButtons::release()
{
    for (const QPointer<QAbstractButton>& button : m_buttons) {
        if (button)
            button->blockSignals(false);
    }
    m_buttons.clear();
    m_held = false;
}

bool HeldButtons::throughClose(QWidget& window, const std::function<bool()>& closes)
{
    // A close begun inside another one (its question shows) leaves the
    // buttons to the outer close to give back.
    const bool held = hold(window);
    const bool closing = closes();
    if (!closing && held)
        release();
    return closing;
}

} // namespace platform::ui
