#pragma once

#include <QString>
#include <functional>
#include <source_location>

namespace platform::errors {

// The number reported for an exception that carries none of its own.
inline constexpr int UnexpectedErrorNumber = 51;

// Runs one step of a procedure under the central error handler. When the step
// throws, the handler is told (number, description, module, procedure and the
// line of this call) and answers: Retry runs the step again, Ignore returns
// false so the procedure goes on after the step, Abort ends the program
// (abortProgram). Returns true once the step has run through.
bool trap(const QString& module, const QString& procedure, const std::function<void()>& step,
    std::source_location where = std::source_location::current());

// Runs a Qt slot or event handler under trap(), and lets no exception escape
// it: an exception escaping into Qt's event loop would end the program.
void guardSlot(const QString& module, const QString& procedure, const std::function<void()>& handler,
    std::source_location where = std::source_location::current()) noexcept;

} // namespace platform::errors
