#include "platform/errors/CurrentException.h"

#include "platform/db/DbError.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"

#include <exception>

namespace platform::errors {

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

} // namespace platform::errors
