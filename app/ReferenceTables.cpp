/*
 * Runs one query on each call and keeps nothing between calls; the names come back in the order
 * the database sorts them.
 */
#include "app/ReferenceTables.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace app {

QStringList referenceTables(platform::db::Connection& connection)
{
    QStringList names;
    const auto rows = connection.query(QStringLiteral("SELECT TABLE_NAME FROM REFERENCE_TABLES ORDER BY TABLE_NAME"));
    for (; !rows->eof(); rows->moveNext())
        names.append(rows->value(0).toString());
    return names;
}

} // namespace app
