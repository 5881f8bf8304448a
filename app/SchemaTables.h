#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The tables and views that schema/ creates, in the order of its files: the
// ones every installation's database must have. Taken from the schema when
// the program is built.
const QStringList& schemaTables();

// The version of that schema, which a database it made holds as its
// user_version (set in schema/000-schema-version.sql).
int schemaVersion();

// The text of every schema/ file, in order: run on an empty database, it
// makes the database of a fresh installation without demo data.
const QString& schemaScript();

} // namespace app
