#pragma once

#include <memory>

namespace platform::db {
class Connection;
}

namespace ruleforge {

// Opens `connection` on the current-year database of the module state's
// connection string; throws the database layer's error when it cannot.
void openCurrentDatabase(platform::db::Connection& connection);

// While one lives, the steps of the validation it spans read the current-year
// database over its one connection, opened at the first read: a connection
// reads the whole schema as it opens, which costs more than most checks.
// Validations nest; the innermost one is current. A connection the program
// lends on that same database (platform::db::LentConnection) is read through
// instead of opening one.
class ValidationDatabase {
public:
    ValidationDatabase();
    ~ValidationDatabase();
    ValidationDatabase(const ValidationDatabase&) = delete;
    ValidationDatabase& operator=(const ValidationDatabase&) = delete;

    // The lent connection, or the validation's own, opened at the first call
    // (throws as openCurrentDatabase does).
    platform::db::Connection& connection();

    // The validation's connection while a ValidationDatabase lives; else
    // a lent one, or `own`, opened on the current-year database.
    static platform::db::Connection& currentOr(platform::db::Connection& own);

private:
    std::unique_ptr<platform::db::Connection> m_connection;
    ValidationDatabase* m_enclosing;
};

} // namespace ruleforge
