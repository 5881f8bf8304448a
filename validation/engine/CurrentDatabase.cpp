/*
 * Chooses the connection through which the current-year database is read. Living
 * ValidationDatabase objects form a stack, made of a static pointer to the innermost one and each
 * object's link to the one it replaced, and currentOr asks the top of that stack before it
 * considers the caller's connection. The connection string is read when a lent or new connection
 * is sought, so it has to be set by then.
 */
#include "validation/engine/CurrentDatabase.h"

#include "validation/modGeneralRoutines.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/LentConnection.h"

namespace ruleforge {

namespace {

ValidationDatabase*& innermost()
{
    static ValidationDatabase* current = nullptr;
    return current;
}

} // namespace

void openCurrentDatabase(platform::db::Connection& connection)
{
    platform::db::openConnectionString(connection, modGeneralRoutines::CurrentConnectionString());
}

ValidationDatabase::ValidationDatabase()
    : m_connection(std::make_unique<platform::db::Connection>())
    , m_enclosing(innermost())
{
    innermost() = this;
}

ValidationDatabase::~ValidationDatabase()
{
    // Restoring the link is right as long as objects end in reverse order of creation, as nested
    // scopes do.
    innermost() = m_enclosing;
}

platform::db::Connection& ValidationDatabase::connection()
{
    // Once opened, the validation's own connection stays in use, even if one is lent later.
    if (m_connection->isOpen())
        return *m_connection;
    // The program lends its connection while it runs the check: reading
    // through it spares opening one more on the same file.
    if (platform::db::Connection* lent
        = platform::db::lentConnectionFor(platform::db::dataSourceOf(modGeneralRoutines::CurrentConnectionString())))
        return *lent;
    openCurrentDatabase(*m_connection);
    return *m_connection;
}

platform::db::Connection& ValidationDatabase::currentOr(platform::db::Connection& own)
{
    if (ValidationDatabase* validation = innermost())
        return validation->connection();
    if (own.isOpen())
        return own;
    if (platform::db::Connection* lent
        = platform::db::lentConnectionFor(platform::db::dataSourceOf(modGeneralRoutines::CurrentConnectionString())))
        return *lent;
    openCurrentDatabase(own);
    return own;
}

} // namespace ruleforge
