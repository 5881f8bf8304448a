#pragma once

#include "platform/value/Value.h"

#include <QString>

#include <QtGlobal>

namespace platform::db {
class Connection;
}

// The LEA directory KIV_LEAS: one row per LEA and fiscal year, keyed by
// FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID. Only rows with
// STAT_TYPE 'OPEN' are live. The program writes only SELECTED,
// PY_LEA_CORRECTED and MigrantPopulation, always within one fiscal year.
namespace core::LeaDirectory {

// LEA_TYPE: the kind of a directory row.
enum LeaTypeCode : qint32 {
    CountyOffice = 2,
    SchoolDistrict = 3,
    School = 4, // CHARTER_ID "Y" a charter school, "N" any other school
    Selpa = 5,
    Rocp = 6,
};

// USER_GROUP and the working context's UserGroup: the kind of LEA a user reports for.
enum UserGroupCode : qint32 {
    CountyOfficeUser = 2,
    SchoolDistrictUser = 3,
    CharterSchoolUser = 4,
    SelpaUser = 5,
    CountyAuditorUser = 7,
};

struct LeaKey {
    qint32 fiscalYear = 0;
    qint32 countyId = 0;
    qint32 districtId = 0;
    qint32 schoolId = 0;
};

// The text by which LEAs are compared: the district as five digits, a blank,
// the school as seven digits ("01234 0000567").
QString leaCodeText(qint32 districtId, qint32 schoolId);

// The grade span of a row: a Null LOWEST_GRADE reads as 0 (kindergarten), a
// Null HIGHEST_GRADE as 12.
qint16 lowestGrade(const platform::Value& lowestGradeColumn);
qint16 highestGrade(const platform::Value& highestGradeColumn);

// Sets PY_LEA_CORRECTED of the LEA's row to 'Yes' or 'No'.
void setPyLeaCorrected(platform::db::Connection& connection, const LeaKey& lea, bool corrected);

// Sets SELECTED to 'No' on the rows of the fiscal year that carry the user's
// own code: the district code for district users, the school code for school
// users, the county code for county office users. Other user groups change
// nothing. Returns the number of rows changed.
int clearOwnSelection(platform::db::Connection& connection, qint32 fiscalYear, qint32 userGroup, qint32 countyId,
    qint32 districtId, qint32 schoolId);

// Sets MigrantPopulation of the district's own row (LEA_TYPE 3, SCHOOL_ID 0)
// to yes (-1) or no (0).
void setMigrantPopulation(platform::db::Connection& connection, qint32 fiscalYear, qint32 countyId,
    qint32 districtId, bool migrantPopulation);

} // namespace core::LeaDirectory
