#include "platform/errors/TransactionTrap.h"

#include "platform/db/Connection.h"
#include "platform/db/TransactionGuard.h"
#include "platform/errors/CurrentException.h"
#include "platform/errors/ProgramAbort.h"
#include "platform/errors/TransactionEnded.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace platform::errors {

namespace {

// The units running on this thread, the innermost last.
std::vector<db::Connection*>& runningUnits()
{
    thread_local std::vector<db::Connection*> units;
    return units;
}

// A unit's place among the running ones, for the time of one attempt.
class RunningUnit {
public:
    explicit RunningUnit(db::Connection& connection)
        : m_connection(connection)
    {
        runningUnits().push_back(&connection);
    }
    ~RunningUnit() { runningUnits().pop_back(); }
    RunningUnit(const RunningUnit&) = delete;
    RunningUnit& operator=(const RunningUnit&) = delete;

    // Another unit on the same connection encloses this one.
    bool enclosed() const
    {
        const auto& units = runningUnits();
        return std::count(units.begin(), units.end(), &m_connection) > 1;
    }

private:
    db::Connection& m_connection;
};

// The database has ended the transaction of a unit on this connection. (A
// unit's guard is open for the whole of its attempt, so the database holds
// no transaction then only when it ended it by itself.)
bool endedByDatabase(const db::Connection& connection)
{
    return connection.transactionLost() || (connection.isOpen() && !connection.databaseInTransaction());
}

} // namespace

bool failureEndsRunningUnit(bool errorEndedTransaction)
{
    const auto& units = runningUnits();
    return !units.empty()
        && (errorEndedTransaction
            || std::any_of(units.begin(), units.end(), [](const db::Connection* c) { return endedByDatabase(*c); }));
}

bool trapTransaction(const QString& module, const QString& procedure, db::Connection& connection,
    const std::function<bool()>& attempt, std::source_location where)
{
    for (;;) {
        std::optional<ErrorReport> failure;
        {
            const RunningUnit running(connection);
            try {
                db::TransactionGuard transaction(connection);
                if (!attempt())
                    return false; // the guard rolls back
                transaction.commit();
                return true;
            } catch (const ProgramAborted&) {
                throw;
            } catch (const TransactionEnded& ended) {
                // The outermost unit on the connection owns the transaction.
                if (running.enclosed())
                    throw;
                failure = ended.report;
            } catch (...) {
                failure = describeCurrentException(module, procedure, where);
                if (running.enclosed() && (currentExceptionEndedTransaction() || endedByDatabase(connection)))
                    throw TransactionEnded{*failure};
            }
        }
        // The transaction is rolled back and this unit no longer runs: the
        // handler is asked outside any transaction, as trap() asks it.
        if (!retryAfter(*failure))
            return false;
    }
}

} // namespace platform::errors
