#pragma once

#include "app/mainwindow/SelectionRows.h"

namespace app {

class frmMain;

// The selection routines of the main window: the ticked LEAs and programs
// (SELECTED "Yes" in any case) or the whole scope of the logged-on group as
// rows of texts with their counts, the check that a run has the ticks it
// needs, and the return of both lists to their saved positions. The walks
// over the lists use a clone, so the highlighted LEA and the working context
// never move while they read.
class SelectionReader {
public:
    explicit SelectionReader(frmMain& window);

    // The ticked LEAs (adds their number to mintLEACount); with none ticked,
    // one row of 5 texts describing the working context (and adds 1).
    TextRows GetSelected();
    // The ticked LEAs; the empty result when none is ticked.
    TextRows GetExportSelected();
    TextRows GetSelectedALL();
    // The ticked programs; sets mintProgramCount to their number.
    TextRows GetSelectedProgram();
    TextRows GetSelectedProgramALL();
    // Whether a run may go on, with the message that says what to tick; each
    // examined list with rows then stands on its first row.
    void CheckSelection(bool bCheckLEAs, bool bCheckPrograms, bool& bSelectionOK);
    bool SyncRS2SavedValues();

private:
    TextRows tickedLeas();

    frmMain& m_window;
};

} // namespace app
