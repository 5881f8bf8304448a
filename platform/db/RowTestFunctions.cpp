#include "platform/db/RowTestFunctions.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <sqlite3.h>

#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

namespace platform::db {

namespace {

void numbersOnly(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    for (int i = 0; i < count; ++i) {
        const int type = sqlite3_value_type(arguments[i]);
        if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
            sqlite3_result_int(context, 0);
            return;
        }
    }
    sqlite3_result_int(context, 1);
}

void wholeNumbers(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    for (int i = 0; i < count; ++i) {
        if (sqlite3_value_type(arguments[i]) != SQLITE_INTEGER) {
            sqlite3_result_int(context, 0);
            return;
        }
        const sqlite3_int64 value = sqlite3_value_int64(arguments[i]);
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
            sqlite3_result_int(context, 0);
            return;
        }
    }
    sqlite3_result_int(context, 1);
}

void wholeNumberTest(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    std::int32_t values[RowTestMostArguments];
    if (count > RowTestMostArguments) {
        sqlite3_result_error(context, "too many arguments", -1);
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (sqlite3_value_type(arguments[i]) != SQLITE_INTEGER) {
            sqlite3_result_int(context, 0);
            return;
        }
        const sqlite3_int64 value = sqlite3_value_int64(arguments[i]);
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
            sqlite3_result_int(context, 0);
            return;
        }
        values[i] = static_cast<std::int32_t>(value);
    }
    const auto& test = *static_cast<const WholeNumberRowTest::Test*>(sqlite3_user_data(context));
    try {
        sqlite3_result_int(context, test(values, count) ? 1 : 0);
    } catch (const std::exception&) {
        sqlite3_result_error_nomem(context);
    }
}

constexpr int RowTestFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;

} // namespace

void addRowTestFunctions(Connection& connection)
{
    sqlite3* db = connection.handle();
    const int flags = RowTestFlags;
    if (sqlite3_create_function_v2(db, "numbers_only", -1, flags, nullptr, numbersOnly, nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_create_function_v2(db, "whole_numbers", -1, flags, nullptr, wholeNumbers, nullptr, nullptr, nullptr)
            != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_extended_errcode(db));
}

WholeNumberRowTest::WholeNumberRowTest(Connection& connection, const char* name, Test test)
    : m_connection(connection)
    , m_name(name)
    , m_test(std::move(test))
{
    sqlite3* db = connection.handle();
    if (sqlite3_create_function_v2(db, m_name.c_str(), -1, RowTestFlags, &m_test, wholeNumberTest, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_extended_errcode(db));
}

WholeNumberRowTest::~WholeNumberRowTest()
{
    try {
        sqlite3_create_function_v2(
            m_connection.handle(), m_name.c_str(), -1, RowTestFlags, nullptr, nullptr, nullptr, nullptr, nullptr);
    } catch (const DbError&) {
        // a connection closed meanwhile holds no function any more
    }
}

} // namespace platform::db
