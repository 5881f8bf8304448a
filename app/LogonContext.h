#pragma once

#include "platform/value/Value.h"

#include <QString>

namespace core {
class clsGlobalParam;
}
namespace platform::db {
class Recordset;
}

namespace app {

// Fills the working context from the chosen row of the logon screen's
// contact recordset: the contact's identity, LEA and user group, the facts of
// the SELPA administrative unit, the district name, the period and the copies
// the main window and the dialogs read. Every field that logon sets is reset
// first, so nothing of a contact logged on earlier survives; a step that
// fails is skipped and leaves its fields reset. Lookups on the LEA directory
// read the rows of the context's fiscal year. Also adjusts gPeriodMode: a
// SELPA or county auditor contact in the corrected P-2 mode starts in Annual.
void fillLogonContext(core::clsGlobalParam& context, const platform::db::Recordset& contact);

// The name of the open district with that id in the context's fiscal year
// (the district's own row first); empty when there is none.
QString getDistrictName(const core::clsGlobalParam& context, const platform::Value& distid);

} // namespace app
