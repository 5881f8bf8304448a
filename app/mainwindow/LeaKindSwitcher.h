#pragma once

#include <QtGlobal>

namespace app {

class frmMain;

// The LEA menu of the main window: the kind of LEA the LEA list shows
// (2 COE, 3 School District, 4 Charter School, 5 SELPA, 7 County Auditor).
// SELPA and County Auditor are refused in corrected P-2 ("Corrections not
// applicable for this Period"). After a switch the entry-screen grid stays
// disabled until an LEA's row selector is clicked.
class LeaKindSwitcher {
public:
    explicit LeaKindSwitcher(frmMain& window);

    void switchTo(qint32 userGroup);

private:
    frmMain& m_window;
};

} // namespace app
