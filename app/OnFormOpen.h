#pragma once

namespace core {
class clsGlobalParam;
}

namespace app::modMain {

// Prepares a window that opens: copies the counts and dates of the
// context's status row (LEA_FORMS_STATUS of its fiscal year, period, LEA and
// FormNo; zero counts and no dates without a row) into the context, then acts
// on gCurrentFormName: "New User" and "Update User" fill the contact dialog's
// user-group list; "frmMain" leaves the main window's lists disabled until an
// LEA is chosen (MainWindowServices) and puts the main window in its opening
// state (the LEA list's selection buttons shown, the entry-screen grid and all
// four selection buttons disabled, the window enabled); any other name but
// "New User" disables the main window, which the caller enables again when it
// closes. Failures go to the central error handler.
void OnFormOpen(core::clsGlobalParam& GParam);

} // namespace app::modMain
