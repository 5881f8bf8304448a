#include "core/LeaDirectory.h"

#include "platform/db/Connection.h"

namespace core::LeaDirectory {

QString leaCodeText(qint32 districtId, qint32 schoolId)
{
    return QStringLiteral("%1 %2").arg(districtId, 5, 10, QLatin1Char('0')).arg(schoolId, 7, 10, QLatin1Char('0'));
}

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

int clearOwnSelection(platform::db::Connection& connection, qint32 fiscalYear, qint32 userGroup, qint32 countyId,
    qint32 districtId, qint32 schoolId)
{
    QString column;
    qint32 code = 0;
    switch (userGroup) {
    case SchoolDistrictUser:
        column = QStringLiteral("SCHOOL_DISTRICT_ID");
        code = districtId;
        break;
    case CharterSchoolUser:
        column = QStringLiteral("SCHOOL_ID");
        code = schoolId;
        break;
    case CountyOfficeUser:
        column = QStringLiteral("COUNTY_ID");
        code = countyId;
        break;
    default:
        return 0;
    }
    return connection.execute(
        QStringLiteral("UPDATE KIV_LEAS SET SELECTED = 'No' WHERE FISCAL_YEAR = ? AND ") + column + QStringLiteral(" = ?"),
        {fiscalYear, code});
}

void setMigrantPopulation(platform::db::Connection& connection, qint32 fiscalYear, qint32 countyId,
    qint32 districtId, bool migrantPopulation)
{
    connection.execute(QStringLiteral("UPDATE KIV_LEAS SET MigrantPopulation = ? WHERE FISCAL_YEAR = ?"
                                      " AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0 AND LEA_TYPE = ?"),
        {migrantPopulation ? -1 : 0, fiscalYear, countyId, districtId, qint32(SchoolDistrict)});
}

} // namespace core::LeaDirectory
