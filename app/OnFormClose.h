#pragma once

namespace core {
class clsGlobalParam;
}

namespace app::modMain {

// Brings the stored state of an entry screen up to date after its records
// changed: re-keys every row of the screen's table (GParam.formname) that
// the user sees - the rows of GetWhereClause, narrowed for a county office or
// county auditor user to the LEA on show - in primary-key order, sets
// GParam.CertKey to their group certificate number and GParam.NumRecord to
// their count, writes the status row (UpdateFormStatus), enables the main
// window and refreshes its entry-screen list: by form number for the forms
// 29, 30 and 31, else by the screen's catalogue category ("A" without a
// catalogue row). A re-keying that failed leaves the status row as it was.
// Failures go to the central error handler (module "modMain").
void OnFormClose(core::clsGlobalParam& GParam);

} // namespace app::modMain
