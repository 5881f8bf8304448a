#pragma once

#include <QList>
#include <QStringList>

#include <QtGlobal>

namespace core {
class clsGlobalParam;
}
namespace platform::db {
class Connection;
class Recordset;
}

namespace app {

// Rows of texts, one QStringList per row, as the print, certification and
// export runs of the main window read them. An empty list is the empty
// result; the runs test the counts kept beside the rows.
using TextRows = QList<QStringList>;

// The layouts of the selection rows.
namespace SelectionRows {

// An LEA row of 9 texts: district id, school id as seven digits, district
// name, school name, county id, correction mark, LEA type, SELPA district
// region, AU county (the last only from the SELPA list). A missing district
// id, county id, correction mark or LEA type is an error (AppError 94).
QStringList leaRowOfList(const platform::db::Recordset& rsDist, bool selpaList);
// The same layout from the KIV_LEAS columns of the scope query.
QStringList leaRowOfDirectory(const platform::db::Recordset& directory);
// A program row of 5 texts: display name, form number, form code,
// correction mark, program type. Any missing value is an error (AppError 94).
QStringList programRowOfList(const platform::db::Recordset& rsForm);

// Every LEA of the logged-on group's scope, ticked or not (GetSelectedALL):
// by the global context's LogonUserGroup, with the county and district of the
// window's own context and the global context's year; a group without a
// scope gives no row.
TextRows allLeas(platform::db::Connection& connection, const core::clsGlobalParam& global,
    const core::clsGlobalParam& window);

// Every program of the logged-on group (GetSelectedProgramALL), ordered by
// program type, each with the correction mark "No".
TextRows allPrograms(platform::db::Connection& connection, qint32 logonUserGroup);

} // namespace SelectionRows

} // namespace app
