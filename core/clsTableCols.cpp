#include "core/clsTableCols.h"

#include "core/Globals.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/errors/Trap.h"

namespace core {

clsMyCollection clsTableCols::getCols(const QString& table_name) const
{
    clsMyCollection columns;
    platform::errors::trap(QStringLiteral("clsTableCols"), QStringLiteral("getCols"), [&] {
        columns.removeAll();
        platform::db::Connection connection;
        connection.open(gGlobalParam.MDBFile());
        for (const platform::db::ColumnInfo& column : platform::db::Catalog(connection).columns(table_name))
            columns.Add(column.name);
    });
    return columns;
}

clsMyCollection clsTableCols::getPKeys(const QString& table_name) const
{
    clsMyCollection keys;
    platform::errors::trap(QStringLiteral("clsTableCols"), QStringLiteral("getPKeys"), [&] {
        keys.removeAll();
        platform::db::Connection connection;
        connection.open(gGlobalParam.MDBFile());
        for (const QString& key : platform::db::Catalog(connection).primaryKey(table_name))
            keys.Add(key);
    });
    return keys;
}

} // namespace core
