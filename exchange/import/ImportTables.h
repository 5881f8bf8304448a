#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {
class Connection;
}

namespace exchange {

// Which tables of a certified data file the import knows, and where each
// program's rows live.

// The local table of a program's main rows: AttCsBgCoe for the two programs
// that share it, else the table the form code names.
QString importMainTable(const QString& formCode);

// The further tables of a program, in copy order; empty for most.
QStringList importFurtherTables(const QString& formCode);

// Whether a table is a further table of some program (names as SQLite matches them).
bool isImportFurtherTable(const QString& table);

// The file's own tables that the import reads besides the program tables,
// and the reference copies it never reads (names as SQLite matches them).
bool isCertifiedFileTable(const QString& table);
bool isReferenceCopy(const QString& table);

// Every table name that a program of the local forms catalogue may bring:
// its main and further tables, folded as SQLite matches names
// (platform::db::foldedIdentifier).
QStringList catalogueProgramTables(platform::db::Connection& local);

} // namespace exchange
