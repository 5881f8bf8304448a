/*
 * Closes the program's visible windows in one pass and brings the current one to the front. A flag
 * is set for the length of the pass, so that code run by a closing window can ask whether
 * everything is being unloaded.
 */
#include "app/Windows.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace app {

namespace {

bool g_unloading = false;

} // namespace

bool unloadingAllWindows()
{
    return g_unloading;
}

void unloadAllWindows()
{
    // The former value is kept and put back at the end, so a nested call does not clear the flag
    // while the outer one is still closing windows.
    const bool wasUnloading = std::exchange(g_unloading, true);
    // Closing one window may delete another in the list; its QPointer then turns null and is
    // skipped.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isWindow() && window->isVisible())
            windows.append(window);
    }
    // Modal windows first, as they stand in front of the others.
    std::stable_sort(windows.begin(), windows.end(), [](const QPointer<QWidget>& a, const QPointer<QWidget>& b) {
        return a->isModal() && !b->isModal();
    });
    for (const QPointer<QWidget>& window : windows) {
        if (window) {
            window->close();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    g_unloading = wasUnloading;
}

void bringProgramToFront()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    if (!window) {
        for (QWidget* candidate : QApplication::topLevelWidgets()) {
            if (candidate->isWindow() && candidate->isVisible()) {
                window = candidate;
                break;
            }
        }
    }
    if (!window)
        return;
    // Clears just the minimized bit, so a maximized window comes back maximized.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
}

} // namespace app
