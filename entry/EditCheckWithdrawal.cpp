/*
 * Clears the edit-check result of one form by updates alone, so a form without a status row stays
 * without one.
 */
#include "entry/EditCheckWithdrawal.h"

#include "core/clsGlobalParam.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"

namespace entry {

void withdrawEditCheck(const core::clsGlobalParam& GParam, qint32 formNo, WithdrawnCounts counts)
{
    // The order follows the question marks in the condition below, which all the updates share.
    const std::vector<platform::Value> key{platform::Value(formNo), platform::Value(GParam.ReportYear),
        platform::Value(GParam.ReportPeriod), platform::Value(GParam.CountyID), platform::Value(GParam.DistrictID)};
    const QString where = QStringLiteral(" WHERE FORM_NO = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ?"
                                         " AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0");
    platform::db::Connection& connection = sharedConnection();
    // The two updates divide the rows by NUM_RECORD and leave that column alone, so the second
    // cannot undo the first: 12 records give counts of 0, while 0 or NULL gives NULL counts. NULL
    // needs its own test because no comparison with it is true.
    if (counts == WithdrawnCounts::ZeroWhileRecords) {
        connection.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 0, NUM_WARNING = 0, "
                                          "LAST_EDIT_CHECK_DATE = NULL")
                + where + QStringLiteral(" AND NUM_RECORD > 0"),
            key);
        connection.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = NULL, NUM_WARNING = NULL, "
                                          "LAST_EDIT_CHECK_DATE = NULL")
                + where + QStringLiteral(" AND (NUM_RECORD = 0 OR NUM_RECORD IS NULL)"),
            key);
        return;
    }
    connection.execute(
        QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = NULL, NUM_WARNING = NULL, LAST_EDIT_CHECK_DATE = NULL")
            + where,
        key);
}

} // namespace entry
