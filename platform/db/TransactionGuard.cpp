#include "platform/db/TransactionGuard.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <sqlite3.h>

namespace platform::db {

namespace {
QString savepointName(int level)
{
    return QStringLiteral("guard_%1").arg(level);
}
} // namespace

TransactionGuard::TransactionGuard(Connection& connection)
    : m_connection(connection)
    , m_level(connection.m_transactionDepth)
    , m_openCount(connection.m_openCount)
{
    // IMMEDIATE takes the write lock at once, so a reader of the same file
    // cannot make the first write of the transaction fail half-way.
    connection.execute(m_level == 0 ? QStringLiteral("BEGIN IMMEDIATE")
                                    : QStringLiteral("SAVEPOINT ") + savepointName(m_level));
    ++connection.m_transactionDepth;
}

TransactionGuard::~TransactionGuard()
{
    if (!m_finished)
        rollback();
}

void TransactionGuard::commit()
{
    if (m_finished)
        throw DbError(QStringLiteral("The transaction has already ended"), DbError::Misuse);
    if (m_connection.m_openCount != m_openCount || !m_connection.isOpen())
        throw DbError(QStringLiteral("The connection of the transaction was closed"), DbError::Misuse);
    if (m_connection.m_transactionDepth != m_level + 1)
        throw DbError(QStringLiteral("An inner transaction is still open"), DbError::Misuse);
    if (sqlite3_get_autocommit(m_connection.m_db)) {
        // SQLite ended the transaction itself after an error (disk full, I/O).
        m_connection.m_transactionDepth = 0;
        m_finished = true;
        throw DbError(QStringLiteral("The transaction was rolled back by the database"), SQLITE_ABORT);
    }
    m_connection.execute(m_level == 0 ? QStringLiteral("COMMIT")
                                      : QStringLiteral("RELEASE ") + savepointName(m_level));
    --m_connection.m_transactionDepth;
    m_finished = true;
}

void TransactionGuard::rollback() noexcept
{
    m_finished = true;
    if (m_connection.m_openCount != m_openCount || !m_connection.isOpen())
        return;
    m_connection.m_transactionDepth = m_level;
    if (sqlite3_get_autocommit(m_connection.m_db))
        return;
    try {
        if (m_level == 0) {
            m_connection.execute(QStringLiteral("ROLLBACK"));
        } else {
            m_connection.execute(QStringLiteral("ROLLBACK TO ") + savepointName(m_level));
            m_connection.execute(QStringLiteral("RELEASE ") + savepointName(m_level));
        }
    } catch (const DbError&) {
        // Nothing more can be done from a destructor; the database keeps the
        // transaction open until the connection closes, which rolls it back.
    }
}

} // namespace platform::db
