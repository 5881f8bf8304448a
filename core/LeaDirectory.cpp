#include "core/LeaDirectory.h"

#include "platform/db/Connection.h"

namespace core::LeaDirectory {

qint16 lowestGrade(const platform::Value& lowestGradeColumn)
{
    return lowestGradeColumn.isEmptyOrNull() ? qint16(0) : qint16(lowestGradeColumn.toLong());
}

qint16 highestGrade(const platform::Value& highestGradeColumn)
{
    return highestGradeColumn.isEmptyOrNull() ? qint16(12) : qint16(highestGradeColumn.toLong());
}

void setPyLeaCorrected(platform::db::Connection& connection, const LeaKey& lea, bool corrected)
{
    connection.execute(QStringLiteral("UPDATE KIV_LEAS SET PY_LEA_CORRECTED = ? WHERE FISCAL_YEAR = ? AND COUNTY_ID = ?"
                                      " AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {corrected ? QStringLiteral("Yes") : QStringLiteral("No"), lea.fiscalYear, lea.countyId, lea.districtId,
            lea.schoolId});
}

} // namespace core::LeaDirectory
