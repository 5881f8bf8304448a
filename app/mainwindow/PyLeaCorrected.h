#pragma once

#include "app/mainwindow/LeaKindChecks.h"

#include <QtGlobal>

namespace core {
class clsGlobalParam;
}
namespace platform::db {
class Connection;
}

// The LEA directory's correction mark PY_LEA_CORRECTED: 'Yes' for an LEA with
// at least one status row of the period marked PY_FORMS_CORRECTED 'Yes'.
namespace app::PyLeaCorrected {

// The forms whose status rows count for each kind of LEA list.
enum class FormGroup { District, CountyOffice, Tax, Charter, Selpa, AnyForm };

// Recomputes the mark of every LEA the logged-on group's list of the kind on
// show covers (the LEAs of the county, district and school of `own`, the main
// window's copy of the context: those the user logged on for, which no row
// change moves), judged on the status rows of the context's period among the
// forms of the group that the checked LEA-kind item chooses. A charter-school
// user's school counts every form. Runs in one transaction; returns how many
// LEA rows were set.
int recomputeForList(platform::db::Connection& connection, const core::clsGlobalParam& context,
    const core::clsGlobalParam& own, const LeaKindChecks& checks);

// Sets the mark of one LEA from its status rows of the year and period, any
// form. Returns the mark set.
bool recomputeForLea(platform::db::Connection& connection, qint32 fiscalYear, qint32 period, qint32 countyId,
    qint32 districtId, qint32 schoolId);

} // namespace app::PyLeaCorrected
