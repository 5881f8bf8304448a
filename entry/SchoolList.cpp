/*
 * Joins the LEA directory to a form table chosen by the caller, using the district, year and
 * period of the global context. The table name is checked against the catalog before it enters the
 * statement, and the whole run sits inside the error trap.
 */
#include "entry/SchoolList.h"

#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "entry/SharedConnection.h"
#include "platform/db/Catalog.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"

namespace entry::modCOE {

std::unique_ptr<platform::db::Recordset> getSchoolList(const QString& TableName)
{
    // Declared outside the trap so that the result outlives it; it stays null if the trapped code
    // throws before the assignment.
    std::unique_ptr<platform::db::Recordset> schools;
    platform::errors::trap(QStringLiteral("modCOE"), QStringLiteral("getSchoolList"), [&] {
        platform::db::Connection& connection = sharedConnection();
        // A table name cannot be bound as a parameter, so it must exist in the catalog and is then
        // quoted as an identifier.
        if (!platform::db::Catalog(connection).hasTable(TableName, platform::db::TableKind::Table))
            throw platform::db::DbError(QStringLiteral("\"%1\" is not a table of the database").arg(TableName),
                platform::db::DbError::Misuse);
        const core::clsGlobalParam& global = core::gGlobalParam;
        // There is no DISTINCT: a school with three matching rows in the form table is listed
        // three times.
        schools = core::clsDataAccess().GetRecordset(
            QStringLiteral("SELECT a.school_id, a.school_name FROM KIV_LEAS a, ") + platform::db::quoteIdentifier(TableName)
                + QStringLiteral(" b WHERE a.school_id = b.school_id AND a.fiscal_year = b.fiscal_year "
                                 "AND b.county_id = ? AND b.school_district_id = ? AND b.fiscal_year = ? "
                                 "AND b.period_id = ?"),
            {global.CountyID, global.DistrictID, global.ReportYear, global.ReportPeriod}, core::gConnectionString,
            &connection);
    });
    return schools;
}

} // namespace entry::modCOE
