#pragma once

#include <cstdint>

namespace platform::db {

class Connection;

// One transaction, or a savepoint when another guard of the same connection is
// already open. Rolls back when it leaves scope without commit(), also during
// stack unwinding. Guards of one connection must end in reverse order of
// creation; a guard must not outlive its connection.
//
// Where the database ends the transaction itself (an I/O error, a full disk),
// the unit of work is over: every later statement, nested guard and commit
// throws a DbError with endedTransaction() until the outermost guard ends
// (see Connection::transactionLost); then the connection serves the next unit.
class TransactionGuard {
public:
    explicit TransactionGuard(Connection& connection);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    // Makes the changes permanent (or part of the enclosing transaction).
    // Throws DbError when the commit fails; the guard then still rolls back.
    // Throws the loss when the database ended the transaction.
    void commit();

private:
    void rollback() noexcept;
    // Ends this guard over the transaction the database ended.
    void endAfterLoss() noexcept;

    Connection& m_connection;
    int m_level;                // 0 for the transaction itself, n for savepoint n
    std::uint64_t m_openCount;  // the connection's open count when the guard began
    bool m_finished = false;
};

} // namespace platform::db
