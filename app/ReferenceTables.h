#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {
class Connection;
}

namespace app {

// The reference tables: the tables that come with an installation and that
// the reference-table refresh (Get Latest) may write. The schema owns the
// list: the table REFERENCE_TABLES names them, one row per table, each added
// by the schema file that creates the table. Nothing else may be refreshed:
// not CONTACTS, ComponentConfiguration, ReportPeriod, LEA_FORMS_STATUS, nor
// any table of an entry screen. Throws DbError when the list cannot be read.
QStringList referenceTables(platform::db::Connection& connection);

} // namespace app
