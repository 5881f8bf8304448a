#include "screens/charter/CS_BA/CharterAttendanceGate.h"

#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"

namespace screens::charter {

namespace {

constexpr qint32 CharterAttendanceFormNo = 507;

const QString CannotCheck = QStringLiteral("\r\nCannot process edit check(s) now.");
const QString NoAttendanceRecords = QStringLiteral("No records in Attendance Charter School.") + CannotCheck;
const QString AttendanceNotPassed
    = QStringLiteral("Attendance Charter School has not passed the edit check process.") + CannotCheck;

} // namespace

std::optional<QString> charterAttendanceRefusal(const core::clsGlobalParam& GParam)
{
    const auto status = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT A.LAST_EDIT_CHECK_DATE, A.NUM_ERROR, A.NUM_RECORD, A.LAST_MODIFIED_DATE "
                       "FROM LEA_FORMS_STATUS AS A INNER JOIN AttCs AS B ON A.FISCAL_YEAR = B.FISCAL_YEAR "
                       "AND A.PERIOD_ID = B.PERIOD_ID AND A.COUNTY_ID = B.COUNTY_ID "
                       "AND A.SCHOOL_DISTRICT_ID = B.SCHOOL_DISTRICT_ID AND A.SCHOOL_ID = B.SCHOOL_ID "
                       "WHERE A.FORM_NO = ? AND A.FISCAL_YEAR = ? AND A.PERIOD_ID = ? AND A.COUNTY_ID = ? "
                       "AND A.SCHOOL_DISTRICT_ID = ? AND A.SCHOOL_ID = ?"),
        {CharterAttendanceFormNo, GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, GParam.DistrictID,
            GParam.SchoolId});
    if (status->eof())
        return NoAttendanceRecords;
    status->moveFirst();
    const platform::Value records = status->value(QStringLiteral("NUM_RECORD"));
    if (records.isEmptyOrNull() || records.toDouble() <= 0)
        return std::nullopt;
    const platform::Value checked = status->value(QStringLiteral("LAST_EDIT_CHECK_DATE"));
    const platform::Value errors = status->value(QStringLiteral("NUM_ERROR"));
    const platform::Value modified = status->value(QStringLiteral("LAST_MODIFIED_DATE"));
    if (checked.isEmptyOrNull() || errors.isEmptyOrNull() || errors.toDouble() > 0
        || (!modified.isEmptyOrNull() && checked.toDateTime() < modified.toDateTime()))
        return AttendanceNotPassed;
    return std::nullopt;
}

} // namespace screens::charter
