#pragma once

#include "core/ColumnConditions.h"
#include "core/clsMyCollection.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/value/Value.h"

#include <QString>

#include <memory>
#include <vector>

namespace platform::db {
class Field;
}

namespace core {

// The database in use: its connection string, one connection to it (opened
// on demand), the catalog over that connection and recordsets opened live on
// it. The global instance gAdoUtils (Globals.h) is the shared connection of
// the program; a local instance is a second connection to the same file.
//
// The connection object stays the same for the life of the instance: closing
// and reopening (CloseConn, OpenConn) reuse it, so recordsets opened live on
// it and guards taken on it never refer to a destroyed connection.
//
// Failures of OpenConn and of the schema queries are reported to the central
// error handler (module "clsMyAdoUtils"): Retry runs the step again, Ignore
// goes on with an empty result. getNewRecordSet throws to its caller.
class clsMyAdoUtils {
public:
    // Builds the connection string of gGlobalParam.MDBFile() and copies it into
    // gConnectionString. Opens nothing.
    clsMyAdoUtils();
    clsMyAdoUtils(const clsMyAdoUtils&) = delete;
    clsMyAdoUtils& operator=(const clsMyAdoUtils&) = delete;

    // "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<file>;Persist Security Info=False".
    QString ConnectionString;

    // Points the instance at another database file (empty: gGlobalParam.MDBFile()),
    // closing its connection; gConnectionString is not changed.
    void ResetMDBFile(const QString& strMDBFileName = QString());

    // A recordset of the query opened live on Conn(): each update, addition or
    // deletion reaches the database at once. The caller owns it and must not
    // keep it beyond the life of this instance. Throws DbError when the query fails.
    std::unique_ptr<platform::db::Recordset> getNewRecordSet(const QString& sql,
        const std::vector<platform::Value>& params = {});

    // The connection, opened first (OpenConn) when it is not open.
    platform::db::Connection& Conn();
    // The connection when it is open, without opening it; null otherwise.
    platform::db::Connection* openConnection() { return m_connection.isOpen() ? &m_connection : nullptr; }
    // The catalog of the connection, opened first when needed.
    platform::db::Catalog cat();

    // Closes the connection when open, then opens it on ConnectionString.
    void OpenConn();
    // Closes the connection when it is open; otherwise does nothing.
    void CloseConn();

    // Tables and views of the catalog, in the catalog's order.
    clsMyCollection getTables();
    // Columns of a table in their defined order; primary-key columns in key order.
    clsMyCollection getFields(const QString& TableName);
    clsMyCollection getPKFields(const QString& TableName);
    // "NUMBER", "DATE", "STRING" or "OTHER" for a column's type; "NA" when
    // either name is empty; "" after Ignore for an unknown table or column.
    QString getFieldDataType(const QString& TableName, const QString& FieldName);
    // The same classes for a recordset field; "NA" when its value is Null.
    static QString getFieldDataTypeNew(const platform::db::Field& Field);

    // The value of column fld in the first row of table Tname that meets the
    // conditions; Null when no row does. The table and every column are
    // checked against the catalog first.
    platform::Value Dlookup(const QString& fld, const QString& Tname, const ColumnConditions& whereclause);

private:
    platform::db::Connection m_connection;
};

// The connection string of a database file.
QString connectionStringFor(const QString& databaseFile);

} // namespace core
