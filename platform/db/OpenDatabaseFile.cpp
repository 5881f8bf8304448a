#include "platform/db/OpenDatabaseFile.h"

#include "platform/db/DoubleQuotedTexts.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

// How large the journal of one statement's changes inside a transaction (so
// that the statement alone can be undone) grows in memory before SQLite moves
// it to a temporary file. SQLite's own 64 KiB is passed by a statement that
// rewrites many pages already written in its transaction: a dropped index or
// a deleted range, whose freed pages are overwritten, as this SQLite deletes
// securely. Once moved, the journal stays on disk until the transaction ends,
// and every later statement's changes are written to it, two writes a page.
// A statement's journal in memory is emptied when the statement ends.
constexpr int StatementJournalInMemoryBytes = 8 * 1024 * 1024;

void configureSqlite()
{
    // Refused (SQLITE_MISUSE) once SQLite has started: its own limit then holds.
    static const int configured = sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, StatementJournalInMemoryBytes);
    (void)configured;
}

} // namespace

int openDatabaseFile(const char* path, sqlite3** db, int flags)
{
    configureSqlite();
    int rc = sqlite3_open_v2(path, db, flags, nullptr);
    if (rc == SQLITE_OK)
        rc = refuseDoubleQuotedTexts(*db);
    return rc;
}

} // namespace platform::db
