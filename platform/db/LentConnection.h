#pragma once

#include <QString>

namespace platform::db {

class Connection;

// Lends an open connection to code of this process that would otherwise open
// a connection of its own on the same database file, such as a component
// loaded at run time that is handed a connection string: opening a connection
// reads the whole schema again, which costs more than most checks.
//
// While a LentConnection lives, lentConnectionFor() answers its connection for
// the file it is open on. Lending nests; the innermost lending is asked first.
// The lender keeps the connection alive and in place meanwhile.
class LentConnection {
public:
    explicit LentConnection(Connection& connection);
    ~LentConnection();
    LentConnection(const LentConnection&) = delete;
    LentConnection& operator=(const LentConnection&) = delete;

private:
    Connection& m_connection;
    LentConnection* m_enclosing;

    friend Connection* lentConnectionFor(const QString& path);
};

// The lent connection open on the database file `path` names (compared as
// canonical paths), or nullptr when none is. A connection inside a
// transaction is not lent: its borrower would read (and write into) what the
// lender has not committed, which a connection of its own never does.
Connection* lentConnectionFor(const QString& path);

} // namespace platform::db
