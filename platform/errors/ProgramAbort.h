#pragma once

#include <functional>

namespace platform::errors {

// Thrown once the program has been told to end (Abort), so that nothing after
// the failing step runs. It is no std::exception: generic handlers do not
// swallow it, and trap() passes it on untouched.
struct ProgramAborted {
};

// Ends the program with an exit code. The default calls std::exit; tests
// install one that records the call.
using TerminateHook = std::function<void(int exitCode)>;

// Installs a hook (an empty one restores the default) and returns the one
// installed before.
TerminateHook setTerminateHook(TerminateHook hook);

// Runs the terminate hook with exit code 1; should the hook return, throws
// ProgramAborted.
[[noreturn]] void abortProgram();

} // namespace platform::errors
