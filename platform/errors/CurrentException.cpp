/*
 * Turns the exception being handled into an ErrorReport and puts a finished report to the error
 * handler. The describing functions and the transaction check rethrow the exception to learn its
 * type, so they need an active catch block: without one, a bare throw ends the program. retryAfter
 * needs only the report.
 */
#include "platform/errors/CurrentException.h"

#include "platform/db/DbError.h"
#include "platform/errors/AppError.h"
#include "platform/errors/ErrorHandler.h"
#include "platform/errors/ProgramAbort.h"
#include "platform/errors/Trap.h"

#include <exception>

namespace platform::errors {

ErrorReport describeCurrentException()
{
    ErrorReport report;
    // AppError is itself a std::exception, so it is caught first; otherwise its own number would
    // be lost.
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

ErrorReport describeCurrentException(const QString& module, const QString& procedure, std::source_location where)
{
    ErrorReport report = describeCurrentException();
    report.module = module;
    report.procedure = procedure;
    report.line = static_cast<int>(where.line());
    return report;
}

bool currentExceptionEndedTransaction()
{
    try {
        throw;
    } catch (const db::DbError& error) {
        return error.endedTransaction();
    } catch (...) {
        return false;
    }
}

bool retryAfter(const ErrorReport& failure)
{
    switch (errorHandler().handle(failure)) {
    case ErrorAction::Retry:
        return true;
    case ErrorAction::Ignore:
        return false;
    case ErrorAction::Abort:
        break;
    }
    // Only Abort leads here; no return follows, so abortProgram must not come back.
    abortProgram();
}

} // namespace platform::errors
