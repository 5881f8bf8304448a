/*
 * Ends the program through one process-wide hook, which setTerminateHook() swaps and
 * abortProgram() calls, or through std::exit when it is empty.
 */
#include "platform/errors/ProgramAbort.h"

#include <cstdlib>

namespace platform::errors {
namespace {

TerminateHook& installedHook()
{
    static TerminateHook hook;
    return hook;
}

} // namespace

TerminateHook setTerminateHook(TerminateHook hook)
{
    TerminateHook previous = std::move(installedHook());
    installedHook() = std::move(hook);
    return previous;
}

void abortProgram()
{
    constexpr int exitCode = EXIT_FAILURE;
    if (const TerminateHook& hook = installedHook())
        hook(exitCode);
    else
        std::exit(exitCode);
    // Only a hook that returns gets here; throwing keeps the [[noreturn]] promise.
    throw ProgramAborted{};
}

} // namespace platform::errors
