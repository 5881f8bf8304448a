/*
 * Runs an import step inside the trap but carries a failure that ends the unit of work around the
 * trap's handling, to rethrow it to the caller.
 */
#include "exchange/import/ImportEndingFailure.h"

#include "platform/db/DbError.h"
#include "platform/errors/Trap.h"

#include <exception>

namespace exchange {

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
                if (!failure.endsItsUnit())
                    throw;
                // Swallowed here, the failure looks like a finished step to the trap, so ending
                // must be checked before ran is believed.
                ending = std::current_exception();
            }
        },
        where);
    if (ending)
        std::rethrow_exception(ending);
    return ran;
}

} // namespace exchange
