#pragma once

#include <QString>

// Entry-screen tables named by data (the form code of a working context).
namespace app {

// The form code as a quoted table name for SQL text, once it has been found
// to be a table of this database with the row key (FISCAL_YEAR, PERIOD_ID,
// COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) and a CERT_KEY column, as every
// entry-screen table has. Any other name throws AppError 3078 before it
// reaches a statement. Reads the catalog of the shared connection.
QString checkedFormTable(const QString& formCode);

} // namespace app
