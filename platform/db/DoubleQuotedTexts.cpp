/*
 * Turns off SQLite's two settings for double-quoted texts in turn, stopping at the first that
 * fails.
 */
#include "platform/db/DoubleQuotedTexts.h"

#include <sqlite3.h>

#include <initializer_list>

namespace platform::db {

int refuseDoubleQuotedTexts(sqlite3* db)
{
    for (const int option : {SQLITE_DBCONFIG_DQS_DML, SQLITE_DBCONFIG_DQS_DDL}) {
        int now = -1;
        if (const int rc = sqlite3_db_config(db, option, 0, &now); rc != SQLITE_OK)
            return rc;
        // A -1 left in place counts as failure too.
        if (now != 0)
            return SQLITE_MISUSE;
    }
    return SQLITE_OK;
}

} // namespace platform::db
