#pragma once

#include "app/mainwindow/SqlQuery.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace core {
class clsGlobalParam;
}
namespace platform::db {
class Connection;
}

namespace app {

// The catalogue screens of a category whose flag column is "Y".
struct FormsStatusPair {
    const char* category;
    const char* flagColumn; // "COE", "SCHD", "CHARTER" or "SELPA"
    bool operator==(const FormsStatusPair& other) const
    {
        return qstrcmp(category, other.category) == 0 && qstrcmp(flagColumn, other.flagColumn) == 0;
    }
};

// The pairs whose screens get status rows at an LEA (county, district,
// school of the year) for the logged-on group, and so the only screens its
// entry-screen lists can show there. A charter-school user's pair is the
// charter kind's only while that kind is checked, and tests COE for a school
// of a county office (district id from 10) or of charter type 5.
std::vector<FormsStatusPair> formsStatusPairs(platform::db::Connection& connection, qint32 logonUserGroup,
    bool charterKindChecked, qint32 year, qint32 county, qint32 district, qint32 school);

// The catalogue screens of the pairs whose REPORTING_PERIOD contains the
// period text, each once: the columns FORM_NO, FORM_NAME. No pairs, no
// screens.
SqlQuery formsStatusScreensQuery(const std::vector<FormsStatusPair>& pairs, const QString& periodText);

// Initialize_Forms_status: adds the missing LEA_FORMS_STATUS rows of the
// context's LEA (CountyID, DistrictID, SchoolId), fiscal year and period for
// every catalogue screen of the logged-on group's pairs there
// (formsStatusPairs) in the period, with PY_FORMS_CORRECTED "No" and
// PY_REASON_CODE 0 and every other column empty. Rows that exist are never
// changed. All rows are added in one transaction; returns how many.
int initializeFormsStatus(
    platform::db::Connection& connection, const core::clsGlobalParam& context, bool charterKindChecked);

} // namespace app
