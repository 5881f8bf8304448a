#include "platform/db/OpenDatabaseFile.h"

#include "platform/db/DoubleQuotedTexts.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

// How large the journal of one statement's changes inside a transaction (so
// that the statement alone can be undone) grows in memory before SQLite moves
// it to a temporary file. It holds each page the statement changes that the
// database held when the statement began. SQLite's own 64 KiB (16 pages) is
// passed by an insert whose page splits reach through several trees, by a
// dropped index or a deleted range (this SQLite overwrites freed pages).
// Once moved, the journal stays on disk until the transaction ends, and every
// later statement's pages are written to it, two writes a page; in memory,
// it is emptied as each statement ends.
constexpr int StatementJournalInMemoryBytes = 8 * 1024 * 1024;

} // namespace

void configureSqlite()
{
    // Refused (SQLITE_MISUSE) once SQLite has started: its own limit then holds.
    static const int configured = sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, StatementJournalInMemoryBytes);
    (void)configured;
}

int openDatabaseFile(const char* path, sqlite3** db, int flags)
{
    configureSqlite();
    int rc = sqlite3_open_v2(path, db, flags, nullptr);
    if (rc == SQLITE_OK)
        rc = refuseDoubleQuotedTexts(*db);
    return rc;
}

} // namespace platform::db
