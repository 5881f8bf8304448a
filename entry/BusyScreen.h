#pragma once

#include "core/Utilities.h"

#include <QWidget>

namespace entry {

// The hourglass and a disabled window for the life of a command; both are
// put back however the command ends.
class BusyScreen {
public:
    explicit BusyScreen(QWidget& screen)
        : m_screen(screen)
    {
        core::Utilities::ScreenMouseEnabled(false);
        m_screen.setEnabled(false);
    }
    ~BusyScreen()
    {
        m_screen.setEnabled(true);
        core::Utilities::ScreenMouseEnabled(true);
    }
    BusyScreen(const BusyScreen&) = delete;
    BusyScreen& operator=(const BusyScreen&) = delete;

private:
    QWidget& m_screen;
};

} // namespace entry
