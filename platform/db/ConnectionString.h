#pragma once

#include <QString>

namespace platform::db {

class Connection;

// Connection strings are the "Key=Value;Key=Value" texts the program hands to
// the components and keeps in its working context, e.g.
// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/home/u/FY2017/Data/DIDEZI.db;Persist Security Info=False".
// Only "Data Source" matters here: it names the database file.

// The database file named by "Data Source" (key matched without regard to
// case, blanks around key and an unquoted value trimmed; a value in double or
// single quotes is taken as quoted, a doubled quote standing for one); empty
// when there is none.
QString dataSourceOf(const QString& connectionString);

// A value as it is written into a connection string: as it is, or in double
// quotes (inner double quotes doubled) when it holds ";", a quote or
// surrounding blanks, so that a path of any name reads back whole.
QString connectionStringValue(const QString& value);

// Opens `connection` on the file of the connection string; throws DbError when
// the string names no file or the file cannot be opened.
void openConnectionString(Connection& connection, const QString& connectionString);

} // namespace platform::db
