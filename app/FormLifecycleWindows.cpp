/*
 * Connects the status window and the correction reason dialog to the code that opens them.
 */
#include "app/FormLifecycleWindows.h"

#include "app/frmCORRECTION_REASON.h"
#include "app/frmStatus.h"
#include "app/CorrectionReasonDialog.h"

namespace app {

void installFormLifecycleWindows()
{
    installStatusWindow();
    app::setCorrectionReasonDialogOpener(&frmCORRECTION_REASON::showModal);
}

} // namespace app
