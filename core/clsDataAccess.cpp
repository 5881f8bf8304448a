/*
 * Runs each database call on a CallConnection, a scope object that either borrows the caller's
 * connection or opens one and drops it when the method ends. The class keeps no state between
 * calls, so calls that are to share a connection must each be given the same one. ZapTable builds
 * its DELETE from names checked in the catalog and runs it through ExecuteQuery.
 */
#include "core/clsDataAccess.h"

#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"

namespace core {

namespace {

// The connection a call works on: the one given, or one of its own opened from
// the connection string and closed when the call ends.
class CallConnection {
public:
    CallConnection(platform::db::Connection* given, const QString& connectionString)
        : m_connection(given)
    {
        if (!m_connection) {
            m_own = std::make_unique<platform::db::Connection>();
            // When opening throws, m_own already holds the new object and frees it, and the
            // calling method ends before its statement runs.
            platform::db::openConnectionString(*m_own, connectionString);
            m_connection = m_own.get();
        }
    }

    platform::db::Connection& get() const { return *m_connection; }

private:
    std::unique_ptr<platform::db::Connection> m_own;
    platform::db::Connection* m_connection;
};

} // namespace

std::unique_ptr<platform::db::Recordset> clsDataAccess::GetRecordset(const QString& strSQLQuery,
    const std::vector<platform::Value>& params, const QString& strConnect, platform::db::Connection* objConnection)
{
    // With no connection given, this one ends at the return; the recordset is detached and so can
    // outlive it.
    const CallConnection connection(objConnection, strConnect);
    return platform::db::Recordset::openDetached(connection.get(), strSQLQuery, params);
}

void clsDataAccess::SubmitRecordset(platform::db::Recordset& rsSet, const QString& strConnect,
    platform::db::Connection* objConnection)
{
    const CallConnection connection(objConnection, strConnect);
    rsSet.updateBatch(connection.get());
}

int clsDataAccess::ExecuteQuery(const QString& strSQLQuery, const std::vector<platform::Value>& params,
    const QString& strConnect, platform::db::Connection* objConnection)
{
    const CallConnection connection(objConnection, strConnect);
    return connection.get().execute(strSQLQuery, params);
}

bool clsDataAccess::ZapTable(const QString& sTable, const QString& strConnect, const ColumnConditions& sWhere)
{
    const CallConnection connection(nullptr, strConnect);
    const platform::db::Catalog catalog(connection.get());
    if (!catalog.hasTable(sTable, platform::db::TableKind::Table))
        throw platform::db::DbError(QStringLiteral("\"%1\" is not a table of the database").arg(sTable),
            platform::db::DbError::Misuse);
    // Filled by whereClauseFor while the SQL text is built, so it is complete only after the next
    // statement.
    std::vector<platform::Value> params;
    const QString sql = QStringLiteral("DELETE FROM ") + platform::db::quoteIdentifier(sTable)
        + whereClauseFor(catalog, sTable, sWhere, params);
    // Passing the open connection makes ExecuteQuery borrow it, so the delete runs on the
    // connection whose catalog was just checked.
    ExecuteQuery(sql, params, strConnect, &connection.get());
    return true;
}

} // namespace core
