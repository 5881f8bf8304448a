#pragma once

#include "app/mainwindow/ApplicabilityTests.h"
#include "app/mainwindow/EntryScreenOpening.h"

namespace app {

class frmMain;

// Opens the entry screen of the entry-screen list's current row: copies the
// row's catalogue and status values and the district's directory values into
// gGlobalParam, runs the screen's applicability tests, and either says why
// the screen does not open or shows it modally and, once it has closed,
// rebuilds both lists with the same LEA highlighted. The main window is
// disabled from the start until one of these ends. Failures from here on are
// passed over: the lists are still rebuilt and the window enabled again.
class EntryScreenOpener {
public:
    explicit EntryScreenOpener(frmMain& window);

    void open();

    // Copies the entry-screen list's current row and the district's directory
    // values into gGlobalParam and runs the screen's applicability tests, as
    // open() does before it shows the screen or says why not. A list without
    // a current row or a row without a screen gives the default verdict.
    OpeningVerdict testCurrentScreen();

    // The window's applicability tests; their two small-school flags live as
    // long as the window.
    ApplicabilityTests& tests() { return m_tests; }

private:
    void showScreen();

    frmMain& m_window;
    ApplicabilityTests m_tests;
};

} // namespace app
