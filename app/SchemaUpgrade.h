#pragma once

#include <QString>

namespace app {

// Brings the database file of an earlier schema version (its user_version)
// up to the schema this program was built with (schemaScript). First a copy
// of the file as it is, "<file>.before-<version>" beside it (".1", ".2" ...
// added when that name is taken), then in one transaction: the tables the
// database lacks are created with the rows the schema ships in them; a table
// that lacks columns is laid out anew as the schema has it, its rows kept
// column by column (reference-table files fill columns by position); missing
// indexes are created; reference tables (REFERENCE_TABLES and the tables it
// lists) receive the shipped rows whose key they lack; views and triggers
// are made anew; the user_version becomes schemaVersion(). Tables, columns
// and rows the schema does not know are kept, except that a table holding a
// column the schema does not know is not laid out anew: the upgrade fails.
//
// Returns the path of the copy. Throws platform::db::DbError when anything
// fails; the database is then as it was.
QString upgradeSchema(const QString& databaseFile, int fromVersion);

} // namespace app
