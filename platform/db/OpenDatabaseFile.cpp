#include "platform/db/OpenDatabaseFile.h"

#include "platform/db/DoubleQuotedTexts.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

// How large the journal of one statement's changes inside a transaction (so
// that the statement alone can be undone) grows in memory before SQLite moves
// it to a temporary file: 128 KiB, the largest limit that works on this
// SQLite (3.40).
// - It moves the journal with one write of all it held, and its unix file
//   layer cuts one write to its length modulo 128 KiB: with a larger limit the
//   write comes out short and the statement fails "database or disk is full"
//   on a nearly empty disk. At 128 KiB the journal it moves is shorter (its
//   records, a page number and a page, never end at 128 KiB exactly).
// - The journal holds each page the statement changes that the database held
//   when the statement began (31 pages of 4 KiB fit), and is emptied as the
//   statement ends. So the limit bounds the memory one statement's journal
//   takes; a statement that changes more pages (a large update or delete, the
//   largest statements of a certified import) goes on with its journal on
//   disk, where it stays until the transaction ends, every later statement
//   writing its pages there, two writes a page.
// - SQLite's own 64 KiB (16 pages) is passed by an insert of Get Latest whose
//   page splits reach through three trees; 128 KiB is not (they change up to
//   17 pages in a file of 1,000,000 rows).
// - -1 (never move it) leaves the memory unbounded and keeps the journal in
//   pieces of 1 KiB instead of one piece of the limit: Get Latest was a tenth
//   slower.
constexpr int StatementJournalInMemoryBytes = 128 * 1024;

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
