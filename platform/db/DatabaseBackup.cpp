/*
 * Copies a database through SQLite's backup interface and checks a database file for damage and
 * free pages. Both work on raw SQLite handles of their own, closed at the end of their scope, and
 * turn SQLite's result codes into DbError. The copy counts as done only when both its step and its
 * finish succeed; otherwise the target is closed, then deleted, before the error is thrown.
 */
#include "platform/db/DatabaseBackup.h"

#include "platform/db/DbError.h"
#include "platform/db/OpenDatabaseFile.h"

#include <QFile>

#include <sqlite3.h>

namespace platform::db {

namespace {

struct Handle {
    sqlite3* db = nullptr;
    ~Handle() { sqlite3_close_v2(db); }
};

// The message is copied into the error before unwinding closes the handle it comes from. Without a
// handle, the text for the code alone is used.
[[noreturn]] void failWith(sqlite3* db, int code, const QString& what)
{
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    throw DbError(what + QStringLiteral(": ") + message, code);
}

} // namespace

void backupDatabase(const QString& sourcePath, const QString& targetPath)
{
    if (QFile::exists(targetPath) && QFile(targetPath).size() > 0)
        throw DbError(QStringLiteral("%1 already exists").arg(targetPath), DbError::Misuse);
    Handle source;
    int rc = openDatabaseFile(sourcePath.toUtf8().constData(), &source.db, SQLITE_OPEN_READONLY);
    if (rc != SQLITE_OK)
        failWith(source.db, rc, QStringLiteral("cannot open %1").arg(sourcePath));
    sqlite3_busy_timeout(source.db, 5000);

    bool done = false;
    {
        Handle target;
        rc = openDatabaseFile(targetPath.toUtf8().constData(), &target.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (rc == SQLITE_OK) {
            // Set before the first page is copied, so that the content is not written under a
            // wider default mode.
            QFile::setPermissions(targetPath, QFile::ReadOwner | QFile::WriteOwner);
            // A fresh file that is removed when the copy fails: it needs no
            // rollback journal and no syncing while it is written.
            sqlite3_exec(target.db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
            sqlite3_backup* backup = sqlite3_backup_init(target.db, "main", source.db, "main");
            if (!backup) {
                rc = sqlite3_errcode(target.db);
            } else {
                // -1 copies all remaining pages in one call, which ends with SQLITE_DONE, not
                // SQLITE_OK, on success.
                rc = sqlite3_backup_step(backup, -1);
                const int finish = sqlite3_backup_finish(backup);
                // A step stopped by SQLITE_BUSY or SQLITE_LOCKED can still be followed by a finish
                // that returns SQLITE_OK, so the step's own code is kept unless it was
                // SQLITE_DONE.
                if (rc == SQLITE_DONE)
                    rc = finish;
                done = rc == SQLITE_OK;
            }
        }
        if (!done) {
            // The message has to be read before the handle is closed. Setting the handle to null
            // afterwards keeps the destructor from closing it a second time.
            const QString message = target.db ? QString::fromUtf8(sqlite3_errmsg(target.db))
                                              : QString::fromUtf8(sqlite3_errstr(rc));
            sqlite3_close_v2(target.db);
            target.db = nullptr;
            QFile::remove(targetPath);
            QFile::remove(targetPath + QStringLiteral("-journal"));
            throw DbError(QStringLiteral("cannot copy %1: %2").arg(sourcePath, message), rc);
        }
    }
}

void verifyCompactDatabase(const QString& path)
{
    Handle db;
    int rc = openDatabaseFile(path.toUtf8().constData(), &db.db, SQLITE_OPEN_READONLY);
    if (rc != SQLITE_OK)
        failWith(db.db, rc, QStringLiteral("cannot open %1").arg(path));
    const auto single = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(db.db, sql, -1, &statement, nullptr);
        if (code != SQLITE_OK)
            failWith(db.db, code, QString::fromLatin1(sql));
        QString answer;
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW)
            answer = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        // Finalized before the code is checked, so that the throwing path releases the statement
        // too.
        sqlite3_finalize(statement);
        if (code != SQLITE_ROW && code != SQLITE_DONE)
            failWith(db.db, code, QString::fromLatin1(sql));
        return answer;
    };
    // A damaged file can give several rows; only the first reaches the message.
    const QString integrity = single("PRAGMA integrity_check");
    if (integrity != QLatin1String("ok"))
        throw DbError(QStringLiteral("%1 is damaged: %2").arg(path, integrity), SQLITE_CORRUPT);
    // The count is compared as text: "12" fails with "holds 12 free pages". SQLITE_CORRUPT makes
    // isDatabaseFailure() true for this error as well.
    const QString freePages = single("PRAGMA freelist_count");
    if (freePages != QLatin1String("0"))
        throw DbError(QStringLiteral("%1 holds %2 free pages").arg(path, freePages), SQLITE_CORRUPT);
}

} // namespace platform::db
