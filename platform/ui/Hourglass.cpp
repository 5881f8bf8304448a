#include "platform/ui/Hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform::ui {

namespace {

// Whether this module has pushed its wait cursor onto Qt's override stack.
bool hourglassShown = false;

} // namespace

void setScreenMouseEnabled(bool enabled)
{
    if (!enabled && !hourglassShown) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        hourglassShown = true;
    } else if (enabled && hourglassShown) {
        QGuiApplication::restoreOverrideCursor();
        hourglassShown = false;
    }
}

bool screenMouseEnabled() { return !hourglassShown; }

Hourglass::Hourglass()
    : m_wasEnabled(screenMouseEnabled())
{
    setScreenMouseEnabled(false);
}

Hourglass::~Hourglass() { setScreenMouseEnabled(m_wasEnabled); }

} // namespace platform::ui
