#pragma once

#include "app/mainwindow/ListedScreens.h"
#include "app/mainwindow/SqlQuery.h"

#include <QList>
#include <QString>

#include <QtGlobal>

#include <optional>

namespace core {
class clsGlobalParam;
}
namespace platform::db {
class Connection;
}

namespace app {

// The CHARTER_TYPE of the working context's charter school (its open KIV_LEAS
// row of the year with LEA_TYPE 4 and CHARTER_ID 'Y'); nothing without such a
// row or with an empty type.
std::optional<qint32> charterTypeOf(platform::db::Connection& connection, const core::clsGlobalParam& context);

// The options of one build of the entry-screen list.
struct FormsListRequest {
    QString flagColumn;
    std::optional<QString> category; // the standard list only
    std::optional<QList<qint32>> formNumbers; // the number-restricted list
    bool correctedP2 = false; // mnu_PY_P2 checked
};

// The catalogue screens of the flag in the period (forms 27 and 28 left out
// in corrected P-2); with form numbers, the catalogue screens of those
// numbers in the period. One column, FORM_NO.
SqlQuery applicableScreensQuery(const FormsListRequest& request, const QString& periodText);

// The entry-screen list (rsForm) of the context's LEA, fiscal year and period.
// Standard list: the 18 columns SELECTED ... PROGRAM_TYPE, every status row
// joined to its reason by a LEFT JOIN so no screen is lost for want of a
// reason row; CERTIFICATE_NUMBER as eight upper-case hexadecimal digits
// (Null stays Null). Number-restricted list: its 14 columns. Ordered by
// OrderNo. The fiscal-year column "FY_<year>" is used only when the catalogue
// has it; without it no screen is listed.
SqlQuery formsListQuery(
    platform::db::Connection& connection, const FormsListRequest& request, const core::clsGlobalParam& context);

} // namespace app
