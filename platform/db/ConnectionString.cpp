#include "platform/db/ConnectionString.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace platform::db {

QString dataSourceOf(const QString& connectionString)
{
    for (const QString& part : connectionString.split(';')) {
        const int equals = part.indexOf('=');
        if (equals < 0)
            continue;
        if (part.left(equals).trimmed().compare("Data Source", Qt::CaseInsensitive) == 0)
            return part.mid(equals + 1).trimmed();
    }
    return QString();
}

void openConnectionString(Connection& connection, const QString& connectionString)
{
    const QString path = dataSourceOf(connectionString);
    if (path.isEmpty())
        throw DbError("The connection string names no database file", DbError::Misuse);
    connection.open(path);
}

} // namespace platform::db
