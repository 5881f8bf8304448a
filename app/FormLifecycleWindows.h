#pragma once

namespace app {

// Makes the dialogs of the form lifecycle the ones the core and the entry
// screens open: frmStatus for Utilities::TransferStatus and
// frmCORRECTION_REASON for the prior-year correction of a save. Start-up
// calls it once.
void installFormLifecycleWindows();

} // namespace app
