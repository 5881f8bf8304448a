#pragma once

#include <QString>

namespace platform::db {

class Connection;

// Connection strings are the "Key=Value;Key=Value" texts the program hands to
// the components and keeps in its working context, e.g.
// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/home/u/FY2017/Data/DIDEZI.db;Persist Security Info=False".
// Only "Data Source" matters here: it names the database file.

// The database file named by "Data Source" (key matched without regard to
// case, blanks around key and value trimmed); empty when there is none.
QString dataSourceOf(const QString& connectionString);

// Opens `connection` on the file of the connection string; throws DbError when
// the string names no file or the file cannot be opened.
void openConnectionString(Connection& connection, const QString& connectionString);

} // namespace platform::db
