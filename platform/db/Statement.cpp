/*
 * Wraps one prepared SQLite statement from compiling to reading its columns. Values are bound by
 * position, step moves from row to row, and the column methods read the row step stopped at. A
 * statement that has been stepped must be reset before it is bound again, which run does by
 * itself. SQLite's error codes from preparing, binding and stepping go to the connection's fail
 * together with the SQL text.
 */
#include "platform/db/Statement.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QStringEncoder>

#include <sqlite3.h>

#include <utility>

namespace platform::db {

namespace {

QString textOf(const unsigned char* text, int bytes)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text), bytes);
}

} // namespace

Statement::Statement(Connection& connection, const QString& sql)
    : m_connection(&connection)
    , m_sql(sql)
{
    sqlite3* db = connection.handle();
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, &tail) != SQLITE_OK)
        connection.fail(sql);
    // SQLite reports success but gives no statement when the text holds only blanks or comments.
    if (m_stmt == nullptr)
        throw DbError(QStringLiteral("No statement to run"), DbError::Misuse, sql);

    // Whatever follows the statement may only be blanks and comments: a second
    // statement would otherwise be ignored without a word.
    const char* end = utf8.constData() + utf8.size();
    // Each pass compiles what is left: blanks and comments yield no statement and move the tail
    // on. A tail that stays put also ends in the error, so the loop cannot run forever.
    while (tail != nullptr && tail < end) {
        sqlite3_stmt* next = nullptr;
        const char* nextTail = nullptr;
        const int rc = sqlite3_prepare_v2(db, tail, int(end - tail), &next, &nextTail);
        sqlite3_finalize(next);
        if (rc != SQLITE_OK || next != nullptr || nextTail == tail) {
            // The destructor does not run for an object whose constructor throws, so the statement
            // is released here.
            sqlite3_finalize(std::exchange(m_stmt, nullptr));
            throw DbError(QStringLiteral("More than one statement in one call"), DbError::Misuse, sql);
        }
        tail = nextTail;
    }
}

Statement::~Statement()
{
    // Finalizing null does nothing, so a moved-from object is destroyed without effect.
    sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement&& other) noexcept
    : m_connection(other.m_connection)
    , m_stmt(std::exchange(other.m_stmt, nullptr))
    , m_sql(std::move(other.m_sql))
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        // The statement held so far is released first, or it would leak when its pointer is
        // overwritten. The text buffer is not moved: it holds nothing that outlasts a bindText
        // call.
        sqlite3_finalize(m_stmt);
        m_connection = other.m_connection;
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_sql = std::move(other.m_sql);
    }
    return *this;
}

void Statement::fail() const
{
    m_connection->fail(m_sql);
}

int Statement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_stmt);
}

void Statement::bind(int position, const Value& value)
{
    int rc = SQLITE_OK;
    switch (value.type()) {
    case Value::Type::Empty:
    case Value::Type::Null:
        rc = sqlite3_bind_null(m_stmt, position);
        break;
    case Value::Type::Boolean:
        // True is stored as -1, not 1; value() reads any number other than zero back as true.
        rc = sqlite3_bind_int(m_stmt, position, value.toBool() ? -1 : 0);
        break;
    case Value::Type::Long:
        rc = sqlite3_bind_int64(m_stmt, position, value.toLong());
        break;
    case Value::Type::Double:
        rc = sqlite3_bind_double(m_stmt, position, value.toDouble());
        break;
    case Value::Type::Date:
        rc = bindText(position, storedDateText(value.toDateTime()));
        break;
    case Value::Type::String:
        rc = bindText(position, value.toString());
        break;
    }
    if (rc != SQLITE_OK)
        fail();
}

int Statement::bindText(int position, QStringView text)
{
    // Encoded into a buffer kept between calls: binding many rows then costs
    // no allocation per text. SQLite copies the bytes (SQLITE_TRANSIENT).
    const qsizetype room = text.size() * 3; // UTF-8 needs at most 3 bytes per UTF-16 unit
    // The buffer only grows: a text of 4 units asks for 12 bytes, and a shorter one later reuses
    // them.
    if (m_textScratch.size() < room)
        m_textScratch.resize(room);
    char* const begin = m_textScratch.data(); // never null, so an empty text binds as '', not NULL
    QStringEncoder encoder(QStringEncoder::Utf8);
    // The length comes from the end pointer, as the buffer has no closing zero and may hold
    // leftovers of a longer text.
    const char* end = encoder.appendToBuffer(begin, text);
    return sqlite3_bind_text64(m_stmt, position, begin, sqlite3_uint64(end - begin), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Statement::bindAll(const std::vector<Value>& values)
{
    // SQLite reports the highest parameter number, so a statement whose only parameter is ?3 takes
    // three values.
    if (int(values.size()) != parameterCount()) {
        throw DbError(QStringLiteral("The statement takes %1 parameters, %2 were given")
                          .arg(parameterCount())
                          .arg(values.size()),
                      DbError::Misuse, m_sql);
    }
    // SQLite numbers parameters from 1, the vector counts from 0.
    for (std::size_t i = 0; i < values.size(); ++i)
        bind(int(i) + 1, values[i]);
}

bool Statement::step()
{
    // Nothing runs over a transaction the database ended under open guards:
    // it would be stored on its own, outside the unit it belongs to.
    if (m_connection->m_transactionDepth > 0)
        m_connection->refuseAfterLoss(m_sql);
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail();
}

int Statement::timesPreparedAgain() const
{
    // The last argument 0 leaves SQLite's counter as it is, so the number adds up over the
    // statement's life.
    return sqlite3_stmt_status(m_stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
}

void Statement::reset()
{
    // The result of reset repeats the last step's error, already reported.
    sqlite3_reset(m_stmt);
}

void Statement::clearBindings()
{
    // Sets every parameter to NULL; reset alone keeps the bound values.
    sqlite3_clear_bindings(m_stmt);
}

int Statement::run(const std::vector<Value>& params)
{
    // SQLite refuses to bind to a statement that has been stepped and not reset.
    reset();
    bindAll(params);
    return runBound();
}

int Statement::runBound()
{
    // Rows the statement returns are passed over; stepping on to the end completes it.
    while (step()) {
    }
    // SQLite keeps this count per connection, for the last completed INSERT, UPDATE or DELETE.
    // After another kind of statement, such as a SELECT, it is still the count of an earlier one.
    return int(sqlite3_changes64(sqlite3_db_handle(m_stmt)));
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

QString Statement::columnDeclaredType(int column) const
{
    // SQLite gives null for an expression or subquery, which becomes a null QString.
    return QString::fromUtf8(sqlite3_column_decltype(m_stmt, column));
}

QString Statement::columnTableName(int column) const
{
    return QString::fromUtf8(sqlite3_column_table_name(m_stmt, column));
}

QString Statement::columnOriginName(int column) const
{
    // The column's name in its table, even when the query renames it with AS; null for an
    // expression.
    return QString::fromUtf8(sqlite3_column_origin_name(m_stmt, column));
}

QString Statement::columnDatabaseName(int column) const
{
    return QString::fromUtf8(sqlite3_column_database_name(m_stmt, column));
}

Value Statement::value(int column, FieldType type) const
{
    // The storage class is read before any text access, because SQLite leaves it undefined after a
    // type conversion.
    const int storage = sqlite3_column_type(m_stmt, column);
    if (storage == SQLITE_NULL)
        return Value::null();

    if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
        const bool integer = storage == SQLITE_INTEGER;
        switch (type) {
        case FieldType::Boolean:
            // Read as a real, so that 0.5 counts as true instead of being cut to 0.
            return Value(sqlite3_column_double(m_stmt, column) != 0.0);
        case FieldType::Double:
            return Value(sqlite3_column_double(m_stmt, column));
        case FieldType::Text: {
            const Value number = integer ? Value(std::int64_t(sqlite3_column_int64(m_stmt, column)))
                                         : Value(sqlite3_column_double(m_stmt, column));
            return Value(number.toString());
        }
        case FieldType::Variant:
        case FieldType::Long:
        case FieldType::Date:
            break;
        }
        // The stored number wins over the field type here: 2.5 in a Long field comes back as the
        // real 2.5, and a number in a Date field stays a number.
        return integer ? Value(std::int64_t(sqlite3_column_int64(m_stmt, column)))
                       : Value(sqlite3_column_double(m_stmt, column));
    }

    // Text and blobs: sqlite3_column_text must come before sqlite3_column_bytes.
    const unsigned char* text = sqlite3_column_text(m_stmt, column);
    const QString stored = textOf(text, sqlite3_column_bytes(m_stmt, column));
    if (type == FieldType::Date) {
        // A text that does not read as a date falls through and is returned as text.
        const QDateTime date = parseStoredDate(stored);
        if (date.isValid())
            return Value(date);
    } else if (type == FieldType::Boolean || type == FieldType::Long || type == FieldType::Double) {
        // A text that cannot be converted to the field's type comes back unchanged, so one odd
        // value does not stop the reading of a row.
        try {
            return convertToFieldType(Value(stored), type);
        } catch (const DbError&) {
            // kept as stored
        }
    }
    return Value(stored);
}

} // namespace platform::db
