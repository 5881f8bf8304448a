#pragma once

#include "core/ColumnConditions.h"
#include "platform/db/Recordset.h"
#include "platform/value/Value.h"

#include <QString>

#include <memory>
#include <vector>

namespace platform::db {
class Connection;
}

namespace core {

// Reads a recordset for a query, writes a changed recordset back in one
// batch, runs a statement, empties a table. Each call works on the connection
// it is given, or, when none is given, on a connection of its own opened from
// the connection string and closed again before the call returns.
//
// Every failure throws (platform::db::DbError) to the caller, who runs the
// call inside a trap() step or acts on it: nothing is reported as success that
// did not happen, and no half-opened recordset is ever returned. All values
// are bound parameters.
class clsDataAccess {
public:
    // The rows of the query as a detached recordset: its changes stay local
    // until SubmitRecordset. The caller owns it.
    std::unique_ptr<platform::db::Recordset> GetRecordset(const QString& strSQLQuery,
        const std::vector<platform::Value>& params, const QString& strConnect,
        platform::db::Connection* objConnection = nullptr);

    // Writes every pending change of a detached recordset in one transaction.
    // On failure nothing is written, the recordset keeps its pending changes
    // and the error is thrown.
    void SubmitRecordset(platform::db::Recordset& rsSet, const QString& strConnect,
        platform::db::Connection* objConnection = nullptr);

    // Runs one statement that returns no rows; returns the number of rows it changed.
    int ExecuteQuery(const QString& strSQLQuery, const std::vector<platform::Value>& params,
        const QString& strConnect, platform::db::Connection* objConnection = nullptr);

    // Deletes the rows of table sTable that meet every condition (all rows when
    // there is none), on a connection of its own. The table and the condition
    // columns are checked against the catalog first: an unknown name is refused
    // (DbError) before anything runs. True once the statement has run.
    bool ZapTable(const QString& sTable, const QString& strConnect, const ColumnConditions& sWhere = {});
};

} // namespace core
