#pragma once

#include "platform/errors/ErrorReport.h"

#include <QString>

#include <source_location>

namespace platform::errors {

// The number and description of the exception being handled (call inside a
// catch block): an AppError's own, else UnexpectedErrorNumber with the
// exception's text.
ErrorReport describeCurrentException();
// The same, placed where the trapped step runs: its module, procedure and line.
ErrorReport describeCurrentException(const QString& module, const QString& procedure, std::source_location where);

// Whether the exception being handled (call inside a catch block) is a
// database error after which the database had ended its transaction.
bool currentExceptionEndedTransaction();

// Asks the installed handler what follows a trapped failure (outside any
// catch block: the handler may run a modal event loop): true for Retry, false
// for Ignore; Abort ends the program.
bool retryAfter(const ErrorReport& failure);

} // namespace platform::errors
