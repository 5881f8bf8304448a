#pragma once

struct sqlite3;

namespace platform::db {

// Opens a database file as sqlite3_open_v2 does (with `flags`; *db is set
// even when opening fails, to be closed by the caller), after giving SQLite
// the program's process-wide settings once, before its first use; the
// connection then refuses double-quoted texts (refuseDoubleQuotedTexts).
// Returns SQLite's code. Every connection of the program is opened here.
int openDatabaseFile(const char* path, sqlite3** db, int flags);

// Gives SQLite the program's process-wide settings, once; they hold only when
// given before SQLite's first use. openDatabaseFile calls it; code that calls
// on SQLite before any connection opens (a file layer of tests) calls it first.
void configureSqlite();

} // namespace platform::db
