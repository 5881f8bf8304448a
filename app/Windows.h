#pragma once

#include <QWidget>

#include <utility>

// The program's top-level windows: how they are made and unloaded.
namespace app {

// Creates a top-level window that deletes itself once it is closed
// (Qt::WA_DeleteOnClose): closing it is unloading it. Qt owns it from then on;
// keep a QPointer to it, never a plain pointer.
template <typename Window, typename... Args>
Window* createWindow(Args&&... args)
{
    auto* window = new Window(std::forward<Args>(args)...);
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

// Closes every visible top-level window of the program, modal ones first,
// handling window events after each. Windows made by createWindow are then
// deleted once control returns to the event loop.
void unloadAllWindows();

// True while unloadAllWindows runs: a window that opens another one when it
// closes (the contact dialog opens a new logon screen) does not do so then.
bool unloadingAllWindows();

// Brings the window the user works in to the front: the open modal window,
// else the active or the first visible top-level window.
void bringProgramToFront();

} // namespace app
