#pragma once

#include "app/modMainDialogs.h"

#include <QCoreApplication>
#include <QWidget>

#include <exception>

namespace app {

// Lets the window system process what is pending (repaints, posted events)
// in the middle of a long operation of the main window. Input events are left
// for later, so no other handler of the window starts in between.
inline void yieldToWindowSystem(int times = 1)
{
    for (int i = 0; i < times; ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// An operation that disables the window and then fails leaves it usable: when
// the scope is left by an exception, the window is enabled again with the
// normal pointer and the wait window is closed. Keep it on the stack of the
// operation that disables the window.
class EnableWindowOnFailure {
public:
    explicit EnableWindowOnFailure(QWidget* window)
        : m_window(window)
        , m_exceptions(std::uncaught_exceptions())
    {
    }
    EnableWindowOnFailure(const EnableWindowOnFailure&) = delete;
    EnableWindowOnFailure& operator=(const EnableWindowOnFailure&) = delete;
    ~EnableWindowOnFailure()
    {
        if (std::uncaught_exceptions() > m_exceptions) {
            m_window->unsetCursor();
            m_window->setEnabled(true);
            modMain::ShowWaitMsg(QString());
        }
    }

private:
    QWidget* m_window;
    int m_exceptions;
};

} // namespace app
