#pragma once

#include "platform/db/DbError.h"
#include "platform/db/StatementCache.h"
#include "platform/value/Value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

struct sqlite3;

namespace platform::db {

class ColumnCache;
class Recordset;

enum class OpenMode {
    ExistingFile,   // a missing file is an error
    CreateIfMissing // a missing file becomes a new, empty database
};

// One SQLite database file. Opening switches foreign keys on, sets the WAL
// journal and a busy timeout. Statements, recordsets opened live and
// transaction guards refer to the connection: keep it alive (and in place)
// while they exist. Not for use from several threads.
class Connection {
public:
    static constexpr int DefaultBusyTimeoutMs = 5000;

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Closes a file already open first. Throws DbError when the file cannot be
    // opened or is not a database.
    void open(const QString& path, OpenMode mode = OpenMode::ExistingFile,
              int busyTimeoutMs = DefaultBusyTimeoutMs);
    // Does nothing when not open. A transaction still open is rolled back.
    void close();
    bool isOpen() const { return m_db != nullptr; }
    const QString& path() const { return m_path; }

    // Runs one statement with its parameters bound by position and returns the
    // number of rows it changed. More than one statement in `sql` is an error.
    // execute and scalar keep the statements they prepare (see StatementCache):
    // the same text run again is not parsed again.
    int execute(const QString& sql, const std::vector<Value>& params = {});

    // Runs a script of several statements without parameters (schema files).
    // Statements before a failing one stay applied unless the caller holds a
    // TransactionGuard around the call.
    void executeScript(const QString& sql);

    // A kept statement of `sql` (see StatementCache), reset when the lease
    // goes. After a schema change the statement is prepared again at its
    // first step: read its columns' names and types after that step.
    StatementCache::Lease keptStatement(const QString& sql);

    // The rows of a query as a detached recordset (see Recordset); the query's
    // statement is kept as those of execute and scalar.
    std::unique_ptr<Recordset> query(const QString& sql, const std::vector<Value>& params = {});

    // The first column of the first row of a query; Null when there is no row.
    Value scalar(const QString& sql, const std::vector<Value>& params = {});

    // For a database file that came from elsewhere: no trigger of its schema
    // runs on this connection, whatever its schema row says; the schema cannot
    // be written by statements (defensive mode); and functions the program
    // added cannot be called from its schema (views, indexes, defaults, checks).
    void distrustSchema();

    // Attaches the database file at `path` under `schema` for reading only:
    // no statement of this connection can write it, so none of its triggers
    // or foreign-key actions can run here. Throws DbError when it cannot be
    // attached so (nothing is attached then).
    void attachReadOnly(const QString& path, const QString& schema);

    std::int64_t lastInsertRowId() const;
    bool inTransaction() const { return m_transactionDepth > 0; }
    // True while the database itself holds a transaction open: SQLite may end
    // one by itself after an error (disk full, I/O), while guards are still open.
    bool databaseInTransaction() const;
    // True while guards are open over a transaction the database ended itself.
    // Until the outermost of them ends, every statement, guard and commit of
    // the connection throws a DbError whose endedTransaction() is true, so
    // that nothing more of the unit is written, not even outside a transaction.
    bool transactionLost() const;

    // The columns Catalog read over this connection (see ColumnCache);
    // emptied on open and close.
    ColumnCache& columnCache() { return *m_columns; }

private:
    friend class Catalog;
    friend class Statement;
    friend class TransactionGuard;
    friend void addRowTestFunctions(Connection& connection);
    friend class WholeNumberRowTest;

    sqlite3* handle() const; // throws DbError when not open
    // Throws SQLite's last error; marks it (and remembers its cause) when it
    // ended the transaction that guards hold open.
    [[noreturn]] void fail(const QString& sql = QString());
    // Throws, before `sql` runs, when the guards' transaction was lost.
    void refuseAfterLoss(const QString& sql);
    DbError lossError(const QString& sql);
    // The outermost guard ended without its commit: the connection serves the
    // next unit, and the WAL gives back the room the unit took.
    void transactionRolledBack();

    sqlite3* m_db = nullptr;
    QString m_path;
    int m_transactionDepth = 0;
    QString m_lossCause; // SQLite's message for the error that ended the guards' transaction
    int m_lossCode = 0;
    int m_busyTimeoutMs = DefaultBusyTimeoutMs;
    std::uint64_t m_openCount = 0; // tells guards whether the connection was reopened
    std::unique_ptr<StatementCache> m_statements; // of execute and scalar; emptied on close
    std::unique_ptr<ColumnCache> m_columns;
};

} // namespace platform::db
