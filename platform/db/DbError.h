#pragma once

#include <QString>

#include <stdexcept>

namespace platform::db {

// Every failure of the database layer: SQLite's own message and (extended)
// result code, or a code of this layer's own (Misuse, Conflict ...) where the
// failure was found before SQLite saw anything.
class DbError : public std::runtime_error {
public:
    // Codes of this layer, outside SQLite's range of result codes.
    enum LayerCode {
        Misuse = -1,     // a call that is not allowed in the current state
        Conflict = -2,   // a row to update or delete was not found by its key
        BadCriteria = -3 // a filter, find or sort text that cannot be read
    };

    DbError(const QString& message, int code, const QString& sql = QString());

    const QString& message() const { return m_message; }
    int code() const { return m_code; }
    const QString& sql() const { return m_sql; }

    // True for the error after which the database itself ended the open
    // transaction (an I/O error, a full disk, a conflict resolved by
    // ROLLBACK ...), and for every later error of the same unit of work:
    // nothing of that unit is stored, and nothing more of it can be.
    bool endedTransaction() const { return m_endedTransaction; }
    void setEndedTransaction() { m_endedTransaction = true; }
    // A constraint the statement met (a key, NOT NULL, a check, a foreign key).
    bool isConstraint() const;
    // The statement's values were refused (a constraint, a value too big or
    // of the wrong type) and the transaction goes on: the one failure a
    // writer may expect, and answer by another way or by naming the row.
    // False for a failure of the database itself (I/O, full, locked, read-only,
    // damaged) and for any error that ended the transaction.
    bool isRefusal() const;
    // The database itself failed, whatever the statement: the disk (I/O,
    // full), the file (damaged, no database, read-only, cannot be opened),
    // memory, or another connection holding it (busy, locked).
    bool isDatabaseFailure() const;
    // The unit of work cannot go on: the database ended its transaction, or
    // failed itself. A writer ends the unit then, rather than fall back.
    bool endsItsUnit() const { return m_endedTransaction || isDatabaseFailure(); }
    // Another connection or process holds the database (busy, locked).
    bool isLocked() const;
    // The disk (or its quota) had no room for what was written.
    bool isDiskFull() const;
    // What failed, in the user's words, with SQLite's message: "the disk is
    // full (database or disk is full)"; for an I/O error what its code says
    // failed: "a write to the disk failed (disk I/O error)" for a write, sync
    // or truncation only, "a read from the disk failed (...)" for a read, the
    // lock, file state, shared memory ... for the others, and for a missing
    // temporary folder where the database looked and the settings that choose
    // it; any other error: the message alone.
    QString cause() const;

private:
    QString m_message;
    int m_code;
    QString m_sql;
    bool m_endedTransaction = false;
};

} // namespace platform::db
