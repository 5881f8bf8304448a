#pragma once

namespace platform::ui {

// From the first call on, whenever a modal window (a message, a dialog, a
// report window) closes, the window that was active when it opened becomes
// active again and its focus goes back to the box that had it. Without this
// a closed dialog may leave no window active (no window manager, or one that
// activates another window), so that the screen's shortcuts do nothing until
// it is clicked. Further calls change nothing. Use from the user-interface
// thread once a QApplication exists.
void returnFocusAfterDialogs();

} // namespace platform::ui
