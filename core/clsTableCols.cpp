#include "core/clsTableCols.h"

#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/errors/Trap.h"

#include <QFileInfo>

namespace core {

namespace {

// Runs read(connection) on the program's shared connection when it is open on
// the database in use, which reads the schema as it stands without opening the
// file again (a fresh connection parses the whole schema); otherwise on a
// connection of its own.
template <class Read>
void onDatabaseInUse(Read&& read)
{
    const QString path = gGlobalParam.MDBFile();
    platform::db::Connection* shared = gAdoUtils ? gAdoUtils->openConnection() : nullptr;
    if (shared && QFileInfo(shared->path()).canonicalFilePath() == QFileInfo(path).canonicalFilePath()
        && !QFileInfo(path).canonicalFilePath().isEmpty()) {
        read(*shared);
        return;
    }
    platform::db::Connection connection;
    connection.open(path);
    read(connection);
}

} // namespace

clsMyCollection clsTableCols::getCols(const QString& table_name) const
{
    clsMyCollection columns;
    platform::errors::trap(QStringLiteral("clsTableCols"), QStringLiteral("getCols"), [&] {
        columns.removeAll();
        onDatabaseInUse([&](platform::db::Connection& connection) {
            for (const platform::db::ColumnInfo& column : platform::db::Catalog(connection).columns(table_name))
                columns.Add(column.name);
        });
    });
    return columns;
}

clsMyCollection clsTableCols::getPKeys(const QString& table_name) const
{
    clsMyCollection keys;
    platform::errors::trap(QStringLiteral("clsTableCols"), QStringLiteral("getPKeys"), [&] {
        keys.removeAll();
        onDatabaseInUse([&](platform::db::Connection& connection) {
            for (const QString& key : platform::db::Catalog(connection).primaryKey(table_name))
                keys.Add(key);
        });
    });
    return keys;
}

} // namespace core
