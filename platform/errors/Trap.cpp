#include "platform/errors/Trap.h"

#include "platform/errors/AppError.h"
#include "platform/errors/ErrorHandler.h"
#include "platform/errors/ProgramAbort.h"

#include <QtDebug>
#include <exception>
#include <optional>

namespace platform::errors {
namespace {

// Number and description of the exception being handled.
ErrorReport describeCurrentException()
{
    ErrorReport report;
    try {
        throw;
    } catch (const AppError& error) {
        report.number = error.number();
        report.description = error.description();
    } catch (const std::exception& error) {
        report.number = UnexpectedErrorNumber;
        report.description = QString::fromUtf8(error.what());
    } catch (...) {
        report.number = UnexpectedErrorNumber;
        report.description = QStringLiteral("Unknown error");
    }
    return report;
}

} // namespace

bool trap(const QString& module, const QString& procedure, const std::function<void()>& step, std::source_location where)
{
    for (;;) {
        std::optional<ErrorReport> failure;
        try {
            step();
            return true;
        } catch (const ProgramAborted&) {
            throw;
        } catch (...) {
            failure = describeCurrentException();
        }
        // The handler is asked outside the catch block: it may run a modal
        // event loop, which should not happen while an exception is active.
        failure->module = module;
        failure->procedure = procedure;
        failure->line = static_cast<int>(where.line());
        switch (errorHandler().handle(*failure)) {
        case ErrorAction::Retry:
            continue;
        case ErrorAction::Ignore:
            return false;
        case ErrorAction::Abort:
            abortProgram();
        }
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
