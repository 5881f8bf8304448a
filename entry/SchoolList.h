#pragma once

#include <QString>

#include <memory>

namespace platform::db {
class Recordset;
}

namespace entry::modCOE {

// The schools of the global context's district that have rows in the form
// table for its fiscal year and period: a detached recordset with the columns
// school_id and school_name (from the LEA directory of the same fiscal year),
// one row per row of the form table. The table name must be a table of the
// database. A failure goes to the central error handler (module "modCOE");
// after Ignore there is no recordset.
std::unique_ptr<platform::db::Recordset> getSchoolList(const QString& TableName);

} // namespace entry::modCOE
