#pragma once

#include "core/Utilities.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace entry {

// The hourglass and a disabled window for the life of a command; both are
// put back however the command ends. Disabling the window takes the focus
// from its box: the box gets it back (when it is still open and nothing of
// the window took the focus meanwhile), so that typing goes on after Ctrl+S.
class BusyScreen {
public:
    explicit BusyScreen(QWidget& screen)
        : m_screen(screen)
    {
        QWidget* focus = QApplication::focusWidget();
        if (focus && m_screen.isAncestorOf(focus))
            m_focus = focus;
        core::Utilities::ScreenMouseEnabled(false);
        m_screen.setEnabled(false);
    }
    ~BusyScreen()
    {
        m_screen.setEnabled(true);
        core::Utilities::ScreenMouseEnabled(true);
        QWidget* focus = m_screen.focusWidget();
        if (m_focus && m_focus->isEnabled() && m_focus->isVisible() && !(focus && focus->hasFocus()))
            m_focus->setFocus(Qt::OtherFocusReason);
    }
    BusyScreen(const BusyScreen&) = delete;
    BusyScreen& operator=(const BusyScreen&) = delete;

private:
    QWidget& m_screen;
    QPointer<QWidget> m_focus;
};

} // namespace entry
