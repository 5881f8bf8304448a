#pragma once

#include "platform/value/Value.h"

#include <QString>

#include <QtGlobal>

#include <vector>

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

// The grade span of a row: a Null LOWEST_GRADE reads as 0 (kindergarten), a
// Null HIGHEST_GRADE as 12, so an open span is the full range.
qint16 lowestGrade(const platform::Value& lowestGradeColumn);
qint16 highestGrade(const platform::Value& highestGradeColumn);

// The name of an open LEA: the column nameColumn of an open row that meets
// `conditions` (the caller's own SQL over KIV_LEAS columns, one ? for each of
// `values`), taken from the row of workingYear when the directory has one,
// else from the first open row of any year, so that an LEA open only in
// another year is still named. Empty when no open row meets them. Throws
// when the directory cannot be read.
QString openLeaName(platform::db::Connection& connection, qint32 workingYear, const QString& nameColumn,
    const QString& conditions, std::vector<platform::Value> values);

// Sets PY_LEA_CORRECTED of the LEA's row to 'Yes' or 'No'.
void setPyLeaCorrected(platform::db::Connection& connection, const LeaKey& lea, bool corrected);

} // namespace core::LeaDirectory
