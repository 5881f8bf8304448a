#pragma once

namespace core {
class clsGlobalParam;
}

namespace app::modMain {

// Brings the stored state of an entry screen up to date after its records
// changed, in one transaction on the shared connection: re-keys every row of
// the screen's table (GParam.formname) that the user sees - the rows of
// GetWhereClause, narrowed for a county office or county auditor user to the
// LEA on show - in primary-key order, sets GParam.CertKey to their group
// certificate number and GParam.NumRecord to their count, and writes the
// status row (UpdateFormStatus). Inside a caller's transaction it is a part
// of that one. False when any of it failed (reported to the central error
// handler, module "modMain"): then none of it is written.
bool StoreFormCertKeys(core::clsGlobalParam& GParam);

// Enables the main window and refreshes its entry-screen list: by form
// number for the forms 29, 30 and 31, else by the screen's catalogue
// category ("A" without a catalogue row).
void RefreshFormLists(const core::clsGlobalParam& GParam);

// What a screen's closing does: StoreFormCertKeys, then RefreshFormLists.
void OnFormClose(core::clsGlobalParam& GParam);

} // namespace app::modMain
