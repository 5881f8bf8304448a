/*
 * Reads one status row of another screen and turns it into either nothing or a finished refusal
 * text. The tests run in a fixed order, first whether records exist and then whether the check is
 * current, and the first that fails decides the message. Nothing is written here.
 */
#include "entry/PrecedingScreenCheck.h"

#include "core/Globals.h"
#include "platform/db/Recordset.h"

namespace entry::modCOE {

std::optional<QString> precedingScreenRefusal(
    const core::clsGlobalParam& GParam, qint32 formNo, const QString& screenName)
{
    const QString cannotCheck = QStringLiteral("\r\nCannot process edit check(s) now.");
    const QString noRecords = QStringLiteral("No records in ") + screenName + QStringLiteral(".") + cannotCheck;
    // Values bind by position, so the form number must stay before the district, as in the
    // statement.
    const auto status = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT LAST_EDIT_CHECK_DATE, NUM_ERROR, NUM_RECORD, LAST_MODIFIED_DATE FROM LEA_FORMS_STATUS "
                       "WHERE FISCAL_YEAR = ? AND SCHOOL_ID = 0 AND PERIOD_ID = ? AND COUNTY_ID = ? AND FORM_NO = ? "
                       "AND SCHOOL_DISTRICT_ID = ?"),
        {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, formNo, GParam.DistrictID});
    if (status->eof())
        return noRecords;
    status->moveFirst();
    const platform::Value records = status->value(QStringLiteral("NUM_RECORD"));
    if (records.isEmptyOrNull() || records.toDouble() <= 0)
        return noRecords;
    const platform::Value checked = status->value(QStringLiteral("LAST_EDIT_CHECK_DATE"));
    const platform::Value errors = status->value(QStringLiteral("NUM_ERROR"));
    const platform::Value modified = status->value(QStringLiteral("LAST_MODIFIED_DATE"));
    // The empty tests come first so that no missing value is converted. The comparison is strict:
    // checked at 10:00 and modified at 10:00 passes, modified at 10:05 refuses.
    if (checked.isEmptyOrNull() || errors.isEmptyOrNull() || errors.toDouble() > 0
        || (!modified.isEmptyOrNull() && checked.toDateTime() < modified.toDateTime()))
        return screenName + QStringLiteral(" has not passed the edit check process.") + cannotCheck;
    return std::nullopt;
}

} // namespace entry::modCOE
