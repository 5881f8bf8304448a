#pragma once

namespace core {
class clsGlobalParam;
}

namespace app::modMain {

// Resets the status row of an entry screen left without records: the row of
// aGP's form, LEA, fiscal year and period is replaced by a fresh one holding
// only the key, PY_REASON_CODE 0, no note and PY_FORMS_CORRECTED 'No'; a
// screen never saved (no LAST_MODIFIED_DATE) also loses its table rows for
// the LEA, year and period, except the class size penalty screen (form 24).
// The delete and the insert are one transaction. Without a status row nothing
// is changed there. Then the LEA's PY_LEA_CORRECTED (gGlobalParam's LEA) is
// recomputed and the main window's lists refreshed. Failures go to the central
// error handler (module "modMain", procedure "ValidateDeleteFormStatus").
void ValidateDeleteFormStatus(const core::clsGlobalParam& aGP);

} // namespace app::modMain
