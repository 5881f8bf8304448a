#include "platform/db/RowTestFunctions.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>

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

} // namespace

void addRowTestFunctions(Connection& connection)
{
    sqlite3* db = connection.handle();
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
    if (sqlite3_create_function_v2(db, "numbers_only", -1, flags, nullptr, numbersOnly, nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_create_function_v2(db, "whole_numbers", -1, flags, nullptr, wholeNumbers, nullptr, nullptr, nullptr)
            != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_extended_errcode(db));
}

} // namespace platform::db
