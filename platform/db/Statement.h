#pragma once

#include "platform/db/FieldType.h"
#include "platform/value/Value.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct sqlite3_stmt;

namespace platform::db {

class Connection;

// A prepared statement: finalized when it goes out of scope. Values are bound
// by position (1-based) and stored as the database layer stores them:
// Empty and Null as NULL, Boolean as -1/0, dates as "YYYY-MM-DDTHH:MM:SS".
class Statement {
public:
    // Prepares exactly one statement; throws DbError on a syntax error or when
    // `sql` holds a second statement.
    Statement(Connection& connection, const QString& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int parameterCount() const;
    void bind(int position, const Value& value);
    // Binds positions 1..n; the number of values must match the parameters.
    void bindAll(const std::vector<Value>& values);

    // Runs to the next row: true when a row is ready, false when done.
    bool step();
    // Makes the statement ready to run again; bindings are kept.
    void reset();
    // Sets every parameter back to NULL.
    void clearBindings();
    // Resets, binds `params`, runs to the end and returns the rows changed.
    int run(const std::vector<Value>& params);
    // Runs to the end with the values bound since the last reset and returns
    // the rows changed: for callers that bind each parameter themselves.
    int runBound();

    int columnCount() const;
    QString columnName(int column) const;
    QString columnDeclaredType(int column) const; // empty for expressions
    QString columnTableName(int column) const;    // base table; empty for expressions
    QString columnOriginName(int column) const;   // base column; empty for expressions
    QString columnDatabaseName(int column) const; // "main", an attached name, or empty
    // The value of a column of the current row, typed as a field of `type`
    // reads it; a stored value that does not fit the type is returned as stored.
    Value value(int column, FieldType type = FieldType::Variant) const;

    const QString& sql() const { return m_sql; }
    // How often SQLite prepared the statement again by itself (after a
    // schema change): what was read of its columns before may be stale.
    int timesPreparedAgain() const;

private:
    [[noreturn]] void fail() const;
    int bindText(int position, QStringView text); // the SQLite result code

    Connection* m_connection;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
    QByteArray m_textScratch; // UTF-8 of a text being bound; SQLite copies it
};

} // namespace platform::db
