#include "app/FormLifecycleWindows.h"

#include "app/frmCORRECTION_REASON.h"
#include "app/frmStatus.h"
#include "entry/CorrectionReasonDialog.h"

namespace app {

void installFormLifecycleWindows()
{
    installStatusWindow();
    entry::setCorrectionReasonDialogOpener(&frmCORRECTION_REASON::showModal);
}

} // namespace app
