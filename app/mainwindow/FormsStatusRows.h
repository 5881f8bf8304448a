#pragma once

#include <QtGlobal>

namespace core {
class clsGlobalParam;
}
namespace platform::db {
class Connection;
}

namespace app {

// Initialize_Forms_status: adds the missing LEA_FORMS_STATUS rows of the
// context's LEA (CountyID, DistrictID, SchoolId), fiscal year and period for
// every catalogue screen that applies to the logged-on group in the period
// (its pairs of category and flag), with PY_FORMS_CORRECTED "No" and
// PY_REASON_CODE 0 and every other column empty. Rows that exist are never
// changed. A charter-school user gets rows only while the charter kind is
// checked. All rows are added in one transaction; returns how many.
int initializeFormsStatus(platform::db::Connection& connection, const core::clsGlobalParam& context,
    bool charterKindChecked);

} // namespace app
