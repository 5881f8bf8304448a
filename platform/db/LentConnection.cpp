/*
 * Keeps the living LentConnection objects as a linked list, the innermost at its head, and
 * searches it for a connection on a given file. The list runs through the objects themselves, so
 * nothing is allocated.
 */
#include "platform/db/LentConnection.h"

#include "platform/db/Connection.h"

#include <QFileInfo>

namespace platform::db {

namespace {

LentConnection*& innermost()
{
    static LentConnection* current = nullptr;
    return current;
}

// The same file however it is named: relative, through links.
QString canonicalFile(const QString& path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    // The canonical path is empty for a file that does not exist; the absolute path then serves
    // for the comparison.
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

} // namespace

LentConnection::LentConnection(Connection& connection)
    : m_connection(connection)
    , m_enclosing(innermost())
{
    innermost() = this;
}

LentConnection::~LentConnection()
{
    // Takes this lending off the head, which is right only when lendings end in the reverse order
    // of their start.
    innermost() = m_enclosing;
}

Connection* lentConnectionFor(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    const QString wanted = canonicalFile(path);
    for (LentConnection* lent = innermost(); lent; lent = lent->m_enclosing) {
        Connection& connection = lent->m_connection;
        if (!connection.isOpen() || connection.inTransaction() || connection.databaseInTransaction())
            continue;
        if (canonicalFile(connection.path()) == wanted)
            return &connection;
    }
    return nullptr;
}

} // namespace platform::db
