#pragma once

#include "platform/db/DbError.h"

#include <QString>

namespace app {

// Why an upgrade was refused: the database layer's failure and, when the disk
// ran out of space, how much free space the upgrade needs in which folder.
class SchemaUpgradeError : public platform::db::DbError {
public:
    SchemaUpgradeError(const platform::db::DbError& cause, qint64 spaceNeeded, const QString& folder);

    // A write of the upgrade found no room on its disk.
    bool outOfSpace() const;
    // The free space, in bytes, that the whole upgrade needs in folder(); 0
    // when it is not known (the disk ran out before the upgrade could tell).
    qint64 spaceNeeded() const { return m_spaceNeeded; }
    // The folder whose disk ran out of space.
    const QString& folder() const { return m_folder; }

private:
    qint64 m_spaceNeeded;
    QString m_folder;
};

// Brings the database file of an earlier schema version (its user_version)
// up to the schema this program was built with (schemaScript). First a copy
// of the file as it is, "<file>.before-<version>" beside it (".1", ".2" ...
// added when that name is taken), on the disk and under that name only once
// it is whole (it is made under a hidden scratch name and renamed), then in
// one transaction: the tables the
// database lacks are created with the rows the schema ships in them; a table
// that lacks columns is laid out anew as the schema has it, its rows kept
// column by column (reference-table files fill columns by position); missing
// indexes are created; reference tables (REFERENCE_TABLES and the tables it
// lists) receive the shipped rows whose key they lack; views and triggers
// are made anew; the user_version becomes schemaVersion(). Tables, columns
// and rows the schema does not know are kept, except that a table holding a
// column the schema does not know is not laid out anew: the upgrade fails.
//
// Returns the path of the copy. Throws SchemaUpgradeError when anything
// fails; the database is then as it was, and the copy this call made is
// removed (a file that was there before is never touched).
QString upgradeSchema(const QString& databaseFile, int fromVersion);

} // namespace app
