#pragma once

#include "platform/errors/ErrorReport.h"

namespace platform::errors {

// The number and description of the exception being handled (call inside a
// catch block): an AppError's own, else UnexpectedErrorNumber with the
// exception's text.
ErrorReport describeCurrentException();

// Whether the exception being handled (call inside a catch block) is a
// database error after which the database had ended its transaction.
bool currentExceptionEndedTransaction();

} // namespace platform::errors
