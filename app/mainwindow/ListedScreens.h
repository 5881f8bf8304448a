#pragma once

#include "app/mainwindow/SqlQuery.h"

#include <QSet>
#include <QString>

#include <QtGlobal>

#include <optional>

namespace platform::db {
class Connection;
}

namespace app {

// The entry-screen list of an LEA kind on show: the catalogue flag column it
// tests, the category of the screens it lists and the caption the LEA list
// label takes while the kind is on show.
struct KindScreenList {
    QString flagColumn; // "COE", "SCHD", "CHARTER" or "SELPA"
    QString category;   // "A", "CA", "T" or "S"; empty for a kind without an item of the LEA menu
    QString caption;
};

// The list of the kind on show (userGroup) for the logged-on group. A
// charter school's list tests COE for a county office user; for any other
// user it tests COE for a school of a county office (district id from 10) or
// of charter type 5, and CHARTER for any other charter school.
KindScreenList kindScreenList(
    qint32 userGroup, qint32 logonUserGroup, qint32 districtId, std::optional<qint32> charterType);

// True when the list of the kind on show depends on the charter school's
// own CHARTER_TYPE: the charter kind, for any group but a county office.
bool listReadsCharterType(qint32 userGroup, qint32 logonUserGroup);

// The CHARTER_TYPE of an open charter school of the year (its KIV_LEAS row
// with LEA_TYPE 4 and CHARTER_ID 'Y'); nothing without such a row or with an
// empty type.
std::optional<qint32> charterTypeOf(
    platform::db::Connection& connection, qint32 year, qint32 county, qint32 district, qint32 school);

// True when the decimal text of a district id begins with "10" (100 and 10999
// both do): county offices carry such ids.
bool isCountyOfficeDistrictId(qint32 districtId);

// The column when it is one of the catalogue's four flag columns, else empty.
QString catalogueFlagColumn(const QString& column);

// What decides which catalogue screens a standard entry-screen list shows.
struct ListedScreensFilter {
    QString flagColumn;
    std::optional<QString> category;
    bool correctedP2 = false; // mnu_PY_P2 checked
    qint32 logonUserGroup = 0;
    qint32 reportYear = 0;
    QString periodText; // "P-1", "P-2" or "Annual"
};

// The conditions of the standard list on the catalogue (alias F), each
// beginning with " AND ": the flag column is "Y"; the forms the period mode
// leaves out for the logged-on group (27 and 28 in corrected P-2, 89 for the
// county auditor, 30 for the auditor outside corrected P-2); the category
// when given; the fiscal-year column "FY_<year>" is "Y" (no screen without
// that column); REPORTING_PERIOD contains the period text.
SqlQuery listedScreensConditions(platform::db::Connection& connection, const ListedScreensFilter& filter);

// The LIKE pattern of a REPORTING_PERIOD that contains the period text.
QString reportingPeriodPattern(const QString& periodText);

// The conditions every list puts on the catalogue (alias F): the fiscal-year
// column "FY_<year>" is "Y" (no screen without that column) and
// REPORTING_PERIOD contains the period text.
SqlQuery yearAndPeriodConditions(platform::db::Connection& connection, qint32 reportYear, const QString& periodText);

// The form codes (upper case) of the catalogue screens those conditions list.
QSet<QString> listedScreenCodes(platform::db::Connection& connection, const ListedScreensFilter& filter);

} // namespace app
