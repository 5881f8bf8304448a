#pragma once

#include "platform/errors/ErrorReport.h"

namespace platform::errors {

// The number and description of the exception being handled (call inside a
// catch block): an AppError's own, else UnexpectedErrorNumber with the
// exception's text.
ErrorReport describeCurrentException();

} // namespace platform::errors
