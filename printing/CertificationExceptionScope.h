#pragma once

#include "platform/value/Value.h"
#include "printing/CertificationRuns.h"

#include <QString>

#include <optional>
#include <vector>

namespace core {
class clsGlobalParam;
}

namespace printing {

// A statement with its bound values.
struct SqlQuery {
    QString sql;
    std::vector<platform::Value> params;
};

// Whose certification answers an exception report covers: the logged-on
// contact's own LEA (not the LEA the main window highlights, which may be
// any LEA of the list), the main window's year and period,
// and the logged-on group with its SELPA facts.
struct ExceptionScope {
    qint32 countyId = 0;
    qint32 districtId = 0;
    qint32 schoolId = 0;
    qint32 year = 0;
    qint32 period = 0;
    qint32 logonUserGroup = 0;
    bool selpaAu = false;
    QString auRegion;       // the region found at logon
    QString windowAuRegion; // the main window's copy, for an administrative unit without a SELPA row
    QString countyName;
    QString districtName;

    // From the logon fields of gGlobalParam and the window's year and period.
    static ExceptionScope ofLogon(const core::clsGlobalParam& window);
};

// The notes of the member's note type in the scope, one row per note with
// the answers as "YES"/"NO" and the display codes of the LEA line. None for
// a SELPA user whose region holds no other LEA (that run shows nothing). A
// logged-on group the member has no selection for gets a query without rows.
std::optional<SqlQuery> notesQuery(ExceptionMember member, const ExceptionScope& scope);

// The directory row that heads the report.
SqlQuery headingQuery(ExceptionMember member, const ExceptionScope& scope);

// The district ids of the members of the SELPA scope, Null ids left out:
// for a county office the open LEAs of other counties whose administrative
// unit county is its own; for a school district that administers a SELPA
// the LEAs of its region(s) but itself; for a SELPA the LEAs of its region
// but itself. Empty for every other group.
std::vector<qint32> selpaMembers(const ExceptionScope& scope);

} // namespace printing
