#pragma once

#include "app/mainwindow/SqlQuery.h"

#include <QString>

#include <QtGlobal>

namespace core {
class clsGlobalParam;
}

namespace platform::db {
class Connection;
}

namespace app {

// What the LEA list of the main window is built from: the kind on show and
// the logged-on group, the LEA the user logged on for (its county, district
// and school, from the main window's own copy of the context), the working
// year, the SELPA administrative-unit facts of the logged-on user and the
// working context's district type. The list never depends on the working
// context's LEA: a row change moves that to any row of a list, and the next
// list would be that LEA's instead of the user's own.
struct LeaListScope {
    qint32 logonUserGroup = 0;
    qint32 userGroup = 0;
    qint32 ownCountyId = 0;
    qint32 ownDistrictId = 0;
    qint32 ownSchoolId = 0;
    qint32 reportYear = 0;
    QString auRegion;
    qint32 auCountyId = 0;
    bool selpaAu = false;
    QString districtType;
};

// The query of the LEA list (rsDist): the open KIV_LEAS rows of the year that
// the logged-on group reports for within the kind on show. The SELPA kind (5)
// gets the SELPA list's 18 columns ordered by region, every other kind the
// general list's 16 columns ordered by county, district and school name.
// A pair of logged-on group and kind that has no scope of its own lists no
// LEA (the query keeps its columns and returns no row). Every value is bound.
// The region list of a district that administers a SELPA is read on the
// connection.
SqlQuery leaListQuery(platform::db::Connection& connection, const LeaListScope& scope);

// The scope of the list of `kind` for the user of the context, who logged on
// for the LEA of ownCountyId, ownDistrictId and ownSchoolId.
LeaListScope leaListScopeOf(const core::clsGlobalParam& context, qint32 kind, qint32 ownCountyId,
    qint32 ownDistrictId, qint32 ownSchoolId);

// True while the SELPA list (not the general list) is on show.
inline bool isSelpaList(qint32 userGroup)
{
    return userGroup == 5;
}

} // namespace app
