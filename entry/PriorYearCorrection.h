#pragma once

#include <QtGlobal>

namespace entry::modCOE {

// Raises gPYCorrectionMode when the period mode (gPeriodMode) is a correction
// mode ("PY_P2", "PY_ANNUAL"), clears it otherwise. The last step of every
// entry screen's save.
void SetPYCorrectionMode();

// Asks for the correction reason of one screen and recomputes the LEA's
// correction mark (KIV_LEAS.PY_LEA_CORRECTED). Does nothing and returns false
// when Ask is false or the screen has no records. Otherwise it presets the
// dialog with the reason recorded earlier (a status row marked "Yes"), shows
// the correction reason dialog with gPYReasonRequired set, and sets the mark
// to "Yes" when any status row of the LEA in that fiscal year and period is
// marked "Yes", else "No"; returns true. RestorePointer shows the normal mouse
// pointer while the dialog is open. Errors (a missing status row among them)
// are thrown to the caller.
bool RecordPYCorrection(qint16 RecordCount, qint32 FiscalYear, qint32 Period, qint32 County, qint32 District,
    qint32 School, qint16 FormNo, bool Ask = true, bool RestorePointer = true);

} // namespace entry::modCOE
