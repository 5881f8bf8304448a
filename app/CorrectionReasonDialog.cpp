/*
 * Keeps one process-wide opener in a function-local static, so code that needs the dialog does not
 * depend on the form that shows it. An opener must be installed before the dialog is asked for.
 */
#include "app/CorrectionReasonDialog.h"

#include "platform/errors/AppError.h"

#include <utility>

namespace app {

namespace {

CorrectionReasonDialogOpener& installedOpener()
{
    static CorrectionReasonDialogOpener opener;
    return opener;
}

} // namespace

CorrectionReasonDialogOpener setCorrectionReasonDialogOpener(CorrectionReasonDialogOpener opener)
{
    return std::exchange(installedOpener(), std::move(opener));
}

void showCorrectionReasonDialog()
{
    const CorrectionReasonDialogOpener& opener = installedOpener();
    if (!opener)
        throw platform::errors::AppError(429, QStringLiteral("The correction reason dialog is not available"));
    opener();
}

} // namespace app
