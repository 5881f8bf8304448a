#pragma once

#include <QtGlobal>

class QAction;

namespace app {
class frmMain;
}

namespace printing {

// Opens the calculation report chooser ("frmRevReport" of the chooser
// registry) modally with the main window's working context and the report
// family, the menu item that asked (if any) checked exactly while it is open.
// Without a printer it shows only the printer set-up message and gives the
// main window the focus. No menu item starts it in this build.
void OpenRevReport(app::frmMain& window, qint16 family, QAction* item = nullptr);

} // namespace printing
