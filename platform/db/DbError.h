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

private:
    QString m_message;
    int m_code;
    QString m_sql;
};

} // namespace platform::db
