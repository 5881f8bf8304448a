#pragma once

#include <QString>

namespace platform::db {

// Copies a database file into a new file with SQLite's online backup: a
// consistent copy of the committed content (including what the write-ahead
// log holds), taken while other connections keep the file open. The target
// must not exist yet or be an empty file (such as a unique temporary file
// just made); it is made mode 0600. Throws DbError when the source cannot be
// read or the copy cannot be written; a partial target is removed. The copy
// is not flushed to the disk: it is a working file, and whoever keeps it for
// good writes it out in its own way.
void backupDatabase(const QString& sourcePath, const QString& targetPath);

// Opens a database file read-only and checks that it is sound
// (integrity_check answers "ok") and holds no free pages. Throws DbError
// naming what failed. The file is not changed.
void verifyCompactDatabase(const QString& path);

} // namespace platform::db
