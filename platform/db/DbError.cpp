#include "platform/db/DbError.h"

#include <QDir>
#include <QStringList>

#include <sqlite3.h>

namespace platform::db {

namespace {
std::string describe(const QString& message, const QString& sql)
{
    if (sql.isEmpty())
        return message.toStdString();
    return (message + QStringLiteral(" [") + sql + QLatin1Char(']')).toStdString();
}
} // namespace

DbError::DbError(const QString& message, int code, const QString& sql)
    : std::runtime_error(describe(message, sql))
    , m_message(message)
    , m_code(code)
    , m_sql(sql)
{
}

bool DbError::isConstraint() const
{
    return m_code > 0 && (m_code & 0xff) == SQLITE_CONSTRAINT;
}

bool DbError::isRefusal() const
{
    const int primary = m_code & 0xff;
    return m_code > 0 && !m_endedTransaction
        && (primary == SQLITE_CONSTRAINT || primary == SQLITE_TOOBIG || primary == SQLITE_MISMATCH);
}

bool DbError::isDatabaseFailure() const
{
    if (m_code <= 0)
        return false; // a fault the database layer found before SQLite ran anything
    switch (m_code & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return true;
    default:
        return false;
    }
}

bool DbError::isLocked() const
{
    const int primary = m_code & 0xff;
    return m_code > 0 && (primary == SQLITE_BUSY || primary == SQLITE_LOCKED);
}

bool DbError::isDiskFull() const
{
    return m_code > 0 && (m_code & 0xff) == SQLITE_FULL;
}

namespace {

// What failed, in the user's words, for each of SQLite's extended I/O error
// codes but the one of the temporary folder (temporaryFolderMissing).
struct IoFailure {
    int code;
    const char* words;
};
constexpr IoFailure IoFailures[] = {
    {SQLITE_IOERR_READ, "a read from the disk failed"},
    {SQLITE_IOERR_SHORT_READ, "a read from the disk failed"},
    {SQLITE_IOERR_WRITE, "a write to the disk failed"},
    {SQLITE_IOERR_FSYNC, "a write to the disk failed"},
    {SQLITE_IOERR_DIR_FSYNC, "a write to the disk failed"},
    {SQLITE_IOERR_TRUNCATE, "a write to the disk failed"},
    {SQLITE_IOERR_FSTAT, "the size and state of a database file could not be read"},
    {SQLITE_IOERR_UNLOCK, "a lock on the database file could not be released"},
    {SQLITE_IOERR_RDLOCK, "a lock to read the database file could not be taken"},
    {SQLITE_IOERR_LOCK, "a lock on the database file could not be taken"},
    {SQLITE_IOERR_CHECKRESERVEDLOCK, "whether another program holds a lock on the database file could not be checked"},
    {SQLITE_IOERR_BLOCKED, "another program blocked the database file"},
    {SQLITE_IOERR_DELETE, "a file of the database could not be deleted"},
    {SQLITE_IOERR_DELETE_NOENT, "a file of the database to be deleted was not there"},
    {SQLITE_IOERR_NOMEM, "no memory was left for the work on a file of the database"},
    {SQLITE_IOERR_ACCESS, "whether a file or folder of the database exists or may be written could not be checked"},
    {SQLITE_IOERR_CLOSE, "a file of the database could not be closed"},
    {SQLITE_IOERR_DIR_CLOSE, "the folder of the database could not be closed"},
    {SQLITE_IOERR_SHMOPEN, "the shared memory file of the database log could not be opened"},
    {SQLITE_IOERR_SHMSIZE, "the shared memory file of the database log could not be enlarged"},
    {SQLITE_IOERR_SHMLOCK, "a lock on the shared memory file of the database log could not be taken"},
    {SQLITE_IOERR_SHMMAP, "the shared memory file of the database log could not be mapped into memory"},
    {SQLITE_IOERR_SEEK, "a place in a file of the database could not be reached"},
    {SQLITE_IOERR_MMAP, "the database file could not be mapped into memory"},
    {SQLITE_IOERR_CONVPATH, "the name of a file of the database could not be converted"},
    {SQLITE_IOERR_VNODE, "the database file was changed by the system underneath"},
    {SQLITE_IOERR_AUTH, "the system refused access to a file of the database"},
    {SQLITE_IOERR_BEGIN_ATOMIC, "an atomic write of the database file could not be begun"},
    {SQLITE_IOERR_COMMIT_ATOMIC, "an atomic write of the database file could not be completed"},
    {SQLITE_IOERR_ROLLBACK_ATOMIC, "an atomic write of the database file could not be undone"},
    {SQLITE_IOERR_DATA, "what was read from the disk did not match its checksum"},
    {SQLITE_IOERR_CORRUPTFS, "the file system reported a file of the database as damaged"},
};

// SQLite (its unix file layer) found no temporary folder it can write for a
// temporary file it needed (a statement's journal or a temporary table moved
// out of memory): where it looked, in its order, and the settings that choose
// the folder. It takes the first that is a folder it may write and enter:
// the folder a program sets (this one sets none: named only when set),
// SQLITE_TMPDIR, TMPDIR, /var/tmp, /usr/tmp, /tmp, the working folder. Its
// version 3.40 reads the two settings once, for the first temporary file of
// the process; they are named as they are now, which the program leaves.
QString temporaryFolderMissing(const QString& message)
{
    QStringList places;
    if (sqlite3_temp_directory)
        places << QStringLiteral("the folder the program set (%1)").arg(QString::fromLocal8Bit(sqlite3_temp_directory));
    for (const char* setting : {"SQLITE_TMPDIR", "TMPDIR"}) {
        places << QStringLiteral("%1 (%2)").arg(QLatin1String(setting),
                                               qEnvironmentVariableIsSet(setting) ? qEnvironmentVariable(setting)
                                                                                  : QStringLiteral("not set"));
    }
    places << QStringLiteral("/var/tmp") << QStringLiteral("/usr/tmp") << QStringLiteral("/tmp");
    return QStringLiteral("the database found no temporary folder it can write (%1): it looked in %2 and the working "
                          "folder (%3); SQLITE_TMPDIR or TMPDIR set to a folder it can write makes it use that one")
        .arg(message, places.join(QStringLiteral(", ")), QDir::currentPath());
}

} // namespace

QString DbError::cause() const
{
    if (isDiskFull())
        return QStringLiteral("the disk is full (%1)").arg(m_message);
    if (m_code <= 0 || (m_code & 0xff) != SQLITE_IOERR)
        return m_message;
    if (m_code == SQLITE_IOERR_GETTEMPPATH)
        return temporaryFolderMissing(m_message);
    for (const IoFailure& failure : IoFailures) {
        if (failure.code == m_code)
            return QStringLiteral("%1 (%2)").arg(QLatin1String(failure.words), m_message);
    }
    return QStringLiteral("the disk failed (%1)").arg(m_message); // no more said than an I/O error
}

} // namespace platform::db
