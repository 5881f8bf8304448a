#pragma once

class QAction;

namespace app {
class frmMain;
}

namespace printing {

// Opens the calculation report chooser ("frmRevReport" of the chooser
// registry) modally with the main window's working context, the menu item
// that asked checked exactly while it is open. Without a printer it shows
// only the printer set-up message and gives the main window the focus. No
// menu item starts it in this build.
void OpenRevReport(app::frmMain& window, QAction& item);

} // namespace printing
