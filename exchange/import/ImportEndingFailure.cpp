#include "exchange/import/ImportEndingFailure.h"

#include "platform/db/DbError.h"
#include "platform/errors/Trap.h"

#include <sqlite3.h>

#include <exception>

namespace exchange {

bool endsTheImport(const platform::db::DbError& error)
{
    if (error.endedTransaction())
        return true;
    if (error.code() <= 0)
        return false; // a fault the database layer found before SQLite ran anything
    switch (error.code() & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return true;
    default:
        return false;
    }
}

bool trapImportStep(const QString& module, const QString& procedure, const std::function<void()>& step,
    std::source_location where)
{
    std::exception_ptr ending;
    const bool ran = platform::errors::trap(
        module, procedure,
        [&] {
            try {
                step();
            } catch (const platform::db::DbError& failure) {
                if (!endsTheImport(failure))
                    throw;
                ending = std::current_exception();
            }
        },
        where);
    if (ending)
        std::rethrow_exception(ending);
    return ran;
}

} // namespace exchange
