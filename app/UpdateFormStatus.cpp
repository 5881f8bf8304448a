/*
 * Stores the counts, certificate number and dates of a context in its form status row. It builds a
 * query for the row's key, reads the row through a recordset, adds one when nothing is found, sets
 * the values and submits the recordset on the shared connection. All of it runs inside one trap,
 * whose result is returned to the caller.
 */
#include "app/UpdateFormStatus.h"

#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"

#include <vector>

namespace app::modMain {

bool UpdateFormStatus(const core::clsGlobalParam& GParam)
{
    return platform::errors::trap(QStringLiteral("modMain"), QStringLiteral("UpdateFormStatus"), [&GParam] {
        // The necessary small school screen keeps one row per district.
        const bool smallSchool = GParam.FormNo == 115;
        // The placeholders are filled by position, so each piece of SQL and its parameters must be
        // added in step. The optional school condition falls between the district and the period
        // in both lists.
        QString sql = QStringLiteral("SELECT * FROM LEA_FORMS_STATUS WHERE FORM_NO = ? AND COUNTY_ID = ? "
                                     "AND SCHOOL_DISTRICT_ID = ?");
        std::vector<platform::Value> params{GParam.FormNo, GParam.CountyID, GParam.DistrictID};
        if (!smallSchool) {
            sql += QStringLiteral(" AND SCHOOL_ID = ?");
            params.emplace_back(GParam.SchoolId);
        }
        sql += QStringLiteral(" AND PERIOD_ID = ? AND FISCAL_YEAR = ?");
        params.emplace_back(GParam.ReportPeriod);
        params.emplace_back(GParam.ReportYear);

        core::clsDataAccess access;
        platform::db::Connection& connection = core::gAdoUtils->Conn();
        const auto status = access.GetRecordset(sql, params, core::gConnectionString, &connection);
        // The key columns are set on a new row only; an existing row already matches them through
        // the query. For form 115 the school of an existing row is left as found.
        if (status->eof()) {
            status->addNew();
            status->setValue(QStringLiteral("FORM_NO"), GParam.FormNo);
            status->setValue(QStringLiteral("COUNTY_ID"), GParam.CountyID);
            status->setValue(QStringLiteral("SCHOOL_DISTRICT_ID"), GParam.DistrictID);
            status->setValue(QStringLiteral("SCHOOL_ID"), smallSchool ? 0 : GParam.SchoolId);
            status->setValue(QStringLiteral("PERIOD_ID"), GParam.ReportPeriod);
            status->setValue(QStringLiteral("FISCAL_YEAR"), GParam.ReportYear);
        }
        status->setValue(QStringLiteral("NUM_RECORD"), qint32(GParam.NumRecord));
        status->setValue(QStringLiteral("NUM_ERROR"), qint32(GParam.NumError));
        status->setValue(QStringLiteral("NUM_WARNING"), qint32(GParam.NumWarning));
        status->setValue(QStringLiteral("CERTIFICATE_NUMBER"), GParam.CertKey);
        if (GParam.EditCheckDate.isValid())
            status->setValue(QStringLiteral("LAST_EDIT_CHECK_DATE"), GParam.EditCheckDate);
        if (GParam.LastModifiedDate.isValid())
            status->setValue(QStringLiteral("LAST_MODIFIED_DATE"), GParam.LastModifiedDate);
        status->update();
        // update() completes the edit of the row in the recordset, and the submit then sends it to
        // the database, so this order matters.
        access.SubmitRecordset(*status, core::gConnectionString, &connection);
    });
}

} // namespace app::modMain
