#include "platform/db/DbError.h"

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

QString DbError::cause() const
{
    if (isDiskFull())
        return QStringLiteral("the disk is full (%1)").arg(m_message);
    if (m_code > 0 && (m_code & 0xff) == SQLITE_IOERR) {
        const bool read = m_code == SQLITE_IOERR_READ || m_code == SQLITE_IOERR_SHORT_READ;
        return (read ? QStringLiteral("a read from the disk failed (%1)") : QStringLiteral("a write to the disk failed (%1)"))
            .arg(m_message);
    }
    return m_message;
}

} // namespace platform::db
