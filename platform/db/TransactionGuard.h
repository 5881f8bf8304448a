#pragma once

#include <cstdint>

namespace platform::db {

class Connection;

// One transaction, or a savepoint when another guard of the same connection is
// already open. Rolls back when it leaves scope without commit(), also during
// stack unwinding. Guards of one connection must end in reverse order of
// creation; a guard must not outlive its connection.
class TransactionGuard {
public:
    explicit TransactionGuard(Connection& connection);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    // Makes the changes permanent (or part of the enclosing transaction).
    // Throws DbError when the commit fails; the guard then still rolls back.
    void commit();

private:
    void rollback() noexcept;

    Connection& m_connection;
    int m_level;                // 0 for the transaction itself, n for savepoint n
    std::uint64_t m_openCount;  // the connection's open count when the guard began
    bool m_finished = false;
};

} // namespace platform::db
