// What a database error says failed: only a write, a sync or a truncation is
// a failed write of the disk; a read, a lock, the file's state, the shared
// memory, a missing temporary folder ... are each named for what they are.

#include "TempDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/TransactionGuard.h"
#include "tests/support/FailingWrites.h"

#include <QDir>

#include <sqlite3.h>

namespace platform::db::test {
namespace {

using testsupport::FailingWrites;

QString causeOf(int code)
{
    return DbError(QString::fromUtf8(sqlite3_errstr(code)), code).cause();
}

TEST(DbErrorCause, EachCodeSaysWhatFailed)
{
    const struct {
        int code;
        const char* cause;
    } cases[] = {
        {SQLITE_IOERR_WRITE, "a write to the disk failed (disk I/O error)"},
        {SQLITE_IOERR_FSYNC, "a write to the disk failed (disk I/O error)"},
        {SQLITE_IOERR_DIR_FSYNC, "a write to the disk failed (disk I/O error)"},
        {SQLITE_IOERR_TRUNCATE, "a write to the disk failed (disk I/O error)"},
        {SQLITE_IOERR_READ, "a read from the disk failed (disk I/O error)"},
        {SQLITE_IOERR_SHORT_READ, "a read from the disk failed (disk I/O error)"},
        {SQLITE_IOERR_FSTAT, "the size and state of a database file could not be read (disk I/O error)"},
        {SQLITE_IOERR_ACCESS, "whether a file or folder of the database exists or may be written could not be checked (disk I/O error)"},
        {SQLITE_IOERR_LOCK, "a lock on the database file could not be taken (disk I/O error)"},
        {SQLITE_IOERR_RDLOCK, "a lock to read the database file could not be taken (disk I/O error)"},
        {SQLITE_IOERR_UNLOCK, "a lock on the database file could not be released (disk I/O error)"},
        {SQLITE_IOERR_CHECKRESERVEDLOCK,
            "whether another program holds a lock on the database file could not be checked (disk I/O error)"},
        {SQLITE_IOERR_SHMOPEN, "the shared memory file of the database log could not be opened (disk I/O error)"},
        {SQLITE_IOERR_SHMLOCK, "a lock on the shared memory file of the database log could not be taken (disk I/O error)"},
        {SQLITE_IOERR_SHMMAP, "the shared memory file of the database log could not be mapped into memory (disk I/O error)"},
        {SQLITE_IOERR_MMAP, "the database file could not be mapped into memory (disk I/O error)"},
        {SQLITE_IOERR_CLOSE, "a file of the database could not be closed (disk I/O error)"},
        {SQLITE_IOERR_DELETE, "a file of the database could not be deleted (disk I/O error)"},
        {SQLITE_IOERR, "the disk failed (disk I/O error)"},
        {SQLITE_FULL, "the disk is full (database or disk is full)"},
        {SQLITE_CONSTRAINT_UNIQUE, "constraint failed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(causeOf(c.code), QString::fromUtf8(c.cause)) << c.code;

    // Of every I/O error SQLite has a code for, only a write, a sync and a
    // truncation are called a failed write.
    for (int extended = 0; extended < 64; ++extended) {
        const int code = SQLITE_IOERR | (extended << 8);
        const bool write = code == SQLITE_IOERR_WRITE || code == SQLITE_IOERR_FSYNC || code == SQLITE_IOERR_DIR_FSYNC
            || code == SQLITE_IOERR_TRUNCATE;
        EXPECT_EQ(causeOf(code).startsWith(QStringLiteral("a write to the disk failed")), write) << extended;
    }
}

class DbErrorTemporaryFolder : public ::testing::Test {
protected:
    DbErrorTemporaryFolder()
    {
        // Rows of some 400 KiB: a statement changing them all journals more
        // than the 128 KiB of a statement's journal kept in memory.
        db.connection.executeScript(QStringLiteral(
            "CREATE TABLE Row (Id INTEGER PRIMARY KEY, Text TEXT NOT NULL);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
            "INSERT INTO Row SELECT i, printf('%400d', i) FROM n;"));
    }
    ~DbErrorTemporaryFolder() override { disk.heal(); }

    // Changes every row in a transaction (the statement's journal must go to
    // a temporary file); the error, if any.
    std::optional<DbError> changeEveryRow()
    {
        try {
            TransactionGuard unit(db.connection);
            db.connection.execute(QStringLiteral("UPDATE Row SET Text = Text || 'x'"));
            unit.commit();
        } catch (const DbError& error) {
            return error;
        }
        return std::nullopt;
    }

    FailingWrites& disk = FailingWrites::instance(); // before the database opens through it
    TempDatabase db;
};

// Where SQLite finds no temporary folder it can write (the test file layer
// answers a temporary file's open as the unix layer does then), the cause
// says so, where it looked and which settings choose the folder; no write is
// said to have failed. With a folder again the statement goes through.
TEST_F(DbErrorTemporaryFolder, NoFolderForAStatementsJournalIsNamedAsSuch)
{
    disk.noTemporaryFolder();
    const std::optional<DbError> error = changeEveryRow();
    const int failures = disk.failures();
    disk.heal();
    EXPECT_GE(failures, 1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), SQLITE_IOERR_GETTEMPPATH) << error->what();
    const QString cause = error->cause();
    EXPECT_TRUE(cause.startsWith(QStringLiteral("the database found no temporary folder it can write (disk I/O error): "
                                                "it looked in SQLITE_TMPDIR (")))
        << cause.toStdString();
    for (const QString& named : {QStringLiteral("TMPDIR ("), QStringLiteral(", /var/tmp, /usr/tmp, /tmp and the working folder (")
                                     + QDir::currentPath() + QStringLiteral(")"),
             QStringLiteral("SQLITE_TMPDIR or TMPDIR set to a folder it can write")})
        EXPECT_TRUE(cause.contains(named)) << cause.toStdString();
    EXPECT_FALSE(cause.contains(QStringLiteral("write to the disk"))) << cause.toStdString();

    EXPECT_FALSE(changeEveryRow());
    EXPECT_EQ(db.connection.scalar(QStringLiteral("SELECT count(*) FROM Row WHERE Text LIKE '%x'")).toLong(), 1000);
}

} // namespace
} // namespace platform::db::test
