/*
 * Keeps one connection to a database file and answers schema questions and single-value lookups
 * over it. Construction only composes the connection string; the first call that goes through
 * Conn() opens the file, and cat() and getNewRecordSet build on that. Schema queries and lookups
 * run as trap() steps whose lambdas may be run again on Retry, so each one starts from a clean
 * result. Key columns are the exception: they are fetched through clsTableCols.
 */
#include "core/clsMyAdoUtils.h"

#include "core/Globals.h"
#include "core/clsTableCols.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/FieldType.h"
#include "platform/db/Identifier.h"
#include "platform/errors/Trap.h"

namespace core {

namespace {

const QString Module = QStringLiteral("clsMyAdoUtils");

// Boolean and Variant leave the switch and share "OTHER" with any value outside the listed types.
QString typeClass(platform::db::FieldType type)
{
    using platform::db::FieldType;
    switch (type) {
    case FieldType::Long:
    case FieldType::Double:
        return QStringLiteral("NUMBER");
    case FieldType::Date:
        return QStringLiteral("DATE");
    case FieldType::Text:
        return QStringLiteral("STRING");
    case FieldType::Boolean:
    case FieldType::Variant:
        break;
    }
    return QStringLiteral("OTHER");
}

} // namespace

QString connectionStringFor(const QString& databaseFile)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + platform::db::connectionStringValue(databaseFile)
        + QStringLiteral(";Persist Security Info=False");
}

// The file is chosen once, here: a later change of the mode switches or of the setting takes
// effect only through ResetMDBFile. Constructing a local instance overwrites gConnectionString
// too.
clsMyAdoUtils::clsMyAdoUtils()
    : ConnectionString(connectionStringFor(gGlobalParam.MDBFile()))
{
    gConnectionString = ConnectionString;
}

void clsMyAdoUtils::ResetMDBFile(const QString& strMDBFileName)
{
    // Conn() reopens only a closed connection, so without this close the instance would go on
    // working on the old file. The new file is opened at the next use.
    m_connection.close();
    ConnectionString = connectionStringFor(strMDBFileName.isEmpty() ? gGlobalParam.MDBFile() : strMDBFileName);
}

std::unique_ptr<platform::db::Recordset> clsMyAdoUtils::getNewRecordSet(const QString& sql,
    const std::vector<platform::Value>& params)
{
    return platform::db::Recordset::openLive(Conn(), sql, params);
}

platform::db::Connection& clsMyAdoUtils::Conn()
{
    // After Ignore in OpenConn the connection can still be closed when it is returned, and the
    // next call to Conn() tries to open it again.
    if (!m_connection.isOpen())
        OpenConn();
    return m_connection;
}

platform::db::Catalog clsMyAdoUtils::cat()
{
    return platform::db::Catalog(Conn());
}

void clsMyAdoUtils::OpenConn()
{
    platform::errors::trap(Module, QStringLiteral("OpenConn"), [this] {
        // Closing inside the step lets a Retry start from a closed connection as well.
        m_connection.close();
        platform::db::openConnectionString(m_connection, ConnectionString);
    });
}

void clsMyAdoUtils::CloseConn()
{
    m_connection.close();
}

clsMyCollection clsMyAdoUtils::getTables()
{
    clsMyCollection names;
    platform::errors::trap(Module, QStringLiteral("getTables"), [&] {
        // A Retry runs the whole step again; names added before the failure would otherwise appear
        // twice.
        names.removeAll();
        for (const platform::db::TableInfo& table : cat().tables())
            names.Add(table.name);
    });
    return names;
}

clsMyCollection clsMyAdoUtils::getFields(const QString& TableName)
{
    clsMyCollection names;
    platform::errors::trap(Module, QStringLiteral("getFields"), [&] {
        names.removeAll();
        for (const platform::db::ColumnInfo& column : cat().columns(TableName))
            names.Add(column.name);
    });
    return names;
}

clsMyCollection clsMyAdoUtils::getPKFields(const QString& TableName)
{
    // clsTableCols reads the file named by gGlobalParam.MDBFile(), not the one in this instance's
    // ConnectionString. The two can differ after ResetMDBFile was given a file name.
    return clsTableCols().getPKeys(TableName);
}

QString clsMyAdoUtils::getFieldDataType(const QString& TableName, const QString& FieldName)
{
    if (TableName.isEmpty() || FieldName.isEmpty())
        return QStringLiteral("NA");
    QString result;
    platform::errors::trap(Module, QStringLiteral("getFieldDataType"), [&] {
        const auto column = cat().column(TableName, FieldName);
        // Thrown inside the step so that an unknown column reaches the error handler like any
        // failed query; result is still empty then.
        if (!column)
            throw platform::db::DbError(
                QStringLiteral("No column %1 in table %2").arg(FieldName, TableName), platform::db::DbError::Misuse);
        result = typeClass(column->type);
    });
    return result;
}

QString clsMyAdoUtils::getFieldDataTypeNew(const platform::db::Field& Field)
{
    // The value is tested before the type, so a Long field holding Null gives "NA", not "NUMBER".
    if (Field.value().isNull())
        return QStringLiteral("NA");
    return typeClass(Field.type());
}

platform::Value clsMyAdoUtils::Dlookup(const QString& fld, const QString& Tname, const ColumnConditions& whereclause)
{
    platform::Value result = platform::Value::null();
    platform::errors::trap(Module, QStringLiteral("Dlookup"), [&] {
        // cat() goes through Conn(), which is why m_connection can be used directly further down.
        const platform::db::Catalog catalog = cat();
        requireKnownTable(catalog, Tname);
        // Names cannot be bound as parameters, so they are checked against the catalog and quoted
        // before they enter the SQL text.
        if (!catalog.hasColumn(Tname, fld))
            throw platform::db::DbError(QStringLiteral("\"%1\" is not a column of %2").arg(fld, Tname),
                platform::db::DbError::Misuse);
        std::vector<platform::Value> params;
        // There is no ORDER BY, so when several rows meet the conditions the database decides
        // which one is first. After Ignore the result is Null, the same as when no row is found.
        const QString sql = QStringLiteral("SELECT ") + platform::db::quoteIdentifier(fld) + QStringLiteral(" FROM ")
            + platform::db::quoteIdentifier(Tname) + whereClauseFor(catalog, Tname, whereclause, params)
            + QStringLiteral(" LIMIT 1");
        result = m_connection.scalar(sql, params);
    });
    return result;
}

} // namespace core
