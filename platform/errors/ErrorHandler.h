#pragma once

#include "platform/errors/ErrorReport.h"

namespace platform::errors {

// What the code that met an error does next: end the program, run the failing
// step again, or go on after it.
enum class ErrorAction { Abort, Retry, Ignore };

// The central error handler: told of every trapped error, it decides what
// happens next (the program's handler asks the user).
class ErrorHandler {
public:
    virtual ~ErrorHandler();
    virtual ErrorAction handle(const ErrorReport& report) = 0;
};

// The handler in use: the one last installed, else the GUI handler.
ErrorHandler& errorHandler();
// Installs a handler (not owned; null restores the GUI handler) and returns
// the one installed before, so a caller can put it back.
ErrorHandler* setErrorHandler(ErrorHandler* replacement);

} // namespace platform::errors
