#include "platform/db/OpenDatabaseFile.h"

#include "platform/db/DoubleQuotedTexts.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

// How large the journal of one statement's changes inside a transaction (so
// that the statement alone can be undone) grows in memory before SQLite moves
// it to a temporary file: -1, never. It holds each page the statement changes
// that the database held when the statement began, and is emptied as the
// statement ends. So the limit bounds no memory: what one statement rewrites
// is held until it ends (an update of every row of a 50 MB table, about
// 50 MB); work of a few rows at a time holds a few pages.
// - No limit above 128 KiB works on this SQLite (3.40): it moves the journal
//   with one write of all it held, its unix file layer cuts one write to its
//   length modulo 128 KiB, and the statement fails "database or disk is full"
//   on a nearly empty disk.
// - A limit up to 128 KiB moves the journal of larger statements to disk: at
//   SQLite's own 64 KiB (16 pages), an insert of Get Latest whose page splits
//   reach through three trees; at 128 KiB, a statement of the certified
//   import. Once moved, the journal stays on disk until the transaction ends,
//   and every later statement writes its pages there, two writes a page.
constexpr int StatementJournalInMemoryBytes = -1;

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
