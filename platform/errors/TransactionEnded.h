#pragma once

#include "platform/errors/ErrorReport.h"

namespace platform::errors {

// Thrown by trap() inside a unit of trapTransaction whose transaction the
// database has ended: it carries the failed step's report out to the unit,
// which asks the handler. It is no std::exception, so generic handlers on
// the way do not swallow it, and trap() passes it on untouched.
struct TransactionEnded {
    ErrorReport report;
};

} // namespace platform::errors
