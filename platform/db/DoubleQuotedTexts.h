#pragma once

struct sqlite3;

namespace platform::db {

// Switches off, for a connection just opened, SQLite's reading of a
// double-quoted name that names no column as a text: such a name is then an
// error in every statement, view and trigger the connection prepares, never
// a value. Texts in SQL are written in single quotes. Returns SQLite's code.
int refuseDoubleQuotedTexts(sqlite3* db);

} // namespace platform::db
