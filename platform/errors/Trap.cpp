#include "platform/errors/Trap.h"

#include "platform/errors/CurrentException.h"
#include "platform/errors/ProgramAbort.h"
#include "platform/errors/TransactionEnded.h"
#include "platform/errors/TransactionTrap.h"

#include <QtDebug>
#include <exception>
#include <optional>

namespace platform::errors {

bool trap(const QString& module, const QString& procedure, const std::function<void()>& step, std::source_location where)
{
    for (;;) {
        std::optional<ErrorReport> failure;
        bool endedTransaction = false;
        try {
            step();
            return true;
        } catch (const ProgramAborted&) {
            throw;
        } catch (const TransactionEnded&) {
            throw;
        } catch (...) {
            failure = describeCurrentException(module, procedure, where);
            endedTransaction = currentExceptionEndedTransaction();
        }
        // Inside a unit whose transaction the database ended, running the
        // step again cannot work: the unit answers for the whole.
        if (failureEndsRunningUnit(endedTransaction))
            throw TransactionEnded{*failure};
        if (!retryAfter(*failure))
            return false;
    }
}

void guardSlot(const QString& module, const QString& procedure, const std::function<void()>& handler,
    std::source_location where) noexcept
{
    try {
        trap(module, procedure, handler, where);
    } catch (const ProgramAborted&) {
        // The program has been told to end; nothing is left to do here.
    } catch (...) {
        // Only the error handler itself can fail here.
        qCritical().noquote() << QStringLiteral("The error handler failed in %1.%2").arg(module, procedure);
    }
}

} // namespace platform::errors
