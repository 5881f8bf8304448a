#pragma once

#include <functional>

namespace app {

// Shows the correction reason dialog (frmCORRECTION_REASON) modally and
// returns once it has closed. The dialog belongs to the form lifecycle, which
// installs the opener; tests install their own.
using CorrectionReasonDialogOpener = std::function<void()>;

// Installs an opener (an empty one removes it) and returns the one installed before.
CorrectionReasonDialogOpener setCorrectionReasonDialogOpener(CorrectionReasonDialogOpener opener);

// Runs the installed opener; throws AppError when none is installed.
void showCorrectionReasonDialog();

} // namespace app
