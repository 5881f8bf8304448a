#pragma once

#include <QString>

#include <functional>
#include <source_location>

namespace platform::db {
class Connection;
}

namespace platform::errors {

// Runs a unit of work that writes in ONE transaction on `connection` (a
// screen's save: its rows, their certificate keys and its status row) under
// the central error handler. `attempt` runs the unit from its start inside
// the transaction: it is committed when attempt returns true and rolled back
// when attempt returns false (the unit stopped by itself: a refused check, a
// step the user ignored). Each attempt starts from the caller's state as it
// was: attempt puts back what an earlier attempt changed.
//
// A step of the unit trapped on its own (trap) keeps Retry's usual meaning
// while the transaction stands. Once the database itself has ended the
// transaction (SQLite rolls it back after an I/O error or a full disk),
// running the failed step again cannot work: the failure ends the attempt,
// nothing of it stays written, and the handler is asked once, with the
// failed step's report. Retry then runs the unit again from its start in a
// new transaction, Ignore ends it unsaved, Abort ends the program. A failure
// that escapes attempt, the opening of the transaction or its commit are
// answered the same way. A unit inside another on the same connection hands
// such a failure on to the outermost one, whose transaction it was.
//
// True when the unit was committed.
bool trapTransaction(const QString& module, const QString& procedure, db::Connection& connection,
    const std::function<bool()>& attempt, std::source_location where = std::source_location::current());

// Whether a failure that trap() caught goes to the running unit of
// trapTransaction instead of the handler: a unit runs, and the failure ended
// a transaction (errorEndedTransaction) or the database has ended the unit's.
bool failureEndsRunningUnit(bool errorEndedTransaction);

} // namespace platform::errors
