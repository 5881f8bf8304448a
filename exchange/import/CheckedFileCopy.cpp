/*
 * Readies a SQLite file for reading, reopening it only when planner statistics had to be dropped.
 */
#include "exchange/import/CheckedFileCopy.h"

#include "platform/db/Connection.h"

namespace exchange {

void openCheckedCopy(platform::db::Connection& copy, const QString& plain)
{
    copy.open(plain);
    copy.distrustSchema();
    if (!copy.scalar(QStringLiteral("SELECT 1 FROM sqlite_schema WHERE name IN ('sqlite_stat1', 'sqlite_stat4') "
                                    "COLLATE NOCASE LIMIT 1"))
             .isNull()) {
        // The probe matches when either table exists, so one may be absent.
        for (const char* table : {"sqlite_stat1", "sqlite_stat4"})
            copy.execute(QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1String(table));
        copy.open(plain);
        copy.distrustSchema();
    }
    // SQLite keeps this setting per connection, so it follows the last open.
    copy.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
}

} // namespace exchange
