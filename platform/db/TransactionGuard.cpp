#include "platform/db/TransactionGuard.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <sqlite3.h>

namespace platform::db {

namespace {
// The statement on the savepoint of a nesting level ("SAVEPOINT guard_2"),
// built by appending: it runs at every nested guard, so no format string is
// parsed for it.
QString savepointStatement(QLatin1String verb, int level)
{
    QString sql;
    sql.reserve(verb.size() + 20);
    sql.append(verb).append(QLatin1String("guard_")).append(QString::number(level));
    return sql;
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
                                    : savepointStatement(QLatin1String("SAVEPOINT "), m_level));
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
    if (m_connection.transactionLost()) {
        // SQLite ended the transaction itself after an error (disk full, I/O):
        // this guard ends with it, and so does each one around it, whichever
        // of them meets the loss first.
        DbError loss = m_connection.lossError(QString());
        endAfterLoss();
        throw loss;
    }
    if (m_connection.m_transactionDepth != m_level + 1)
        throw DbError(QStringLiteral("An inner transaction is still open"), DbError::Misuse);
    m_connection.execute(m_level == 0 ? QStringLiteral("COMMIT")
                                      : savepointStatement(QLatin1String("RELEASE "), m_level));
    --m_connection.m_transactionDepth;
    m_finished = true;
}

void TransactionGuard::endAfterLoss() noexcept
{
    m_finished = true;
    m_connection.m_transactionDepth = m_level;
    if (m_level == 0)
        m_connection.transactionRolledBack();
}

void TransactionGuard::rollback() noexcept
{
    m_finished = true;
    if (m_connection.m_openCount != m_openCount || !m_connection.isOpen())
        return;
    if (sqlite3_get_autocommit(m_connection.m_db)) {
        // The database ended the transaction already.
        endAfterLoss();
        return;
    }
    m_connection.m_transactionDepth = m_level;
    try {
        if (m_level == 0) {
            m_connection.execute(QStringLiteral("ROLLBACK"));
        } else {
            m_connection.execute(savepointStatement(QLatin1String("ROLLBACK TO "), m_level));
            m_connection.execute(savepointStatement(QLatin1String("RELEASE "), m_level));
        }
    } catch (const DbError&) {
        // Nothing more can be done from a destructor; the database keeps the
        // transaction open until the connection closes, which rolls it back.
    }
    if (m_level == 0)
        m_connection.transactionRolledBack();
}

} // namespace platform::db
