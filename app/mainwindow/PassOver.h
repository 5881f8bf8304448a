#pragma once

#include "platform/errors/ProgramAbort.h"

#include <exception>
#include <functional>

namespace app {

// Runs a step whose failure is passed over in silence, so that the caller
// goes on with its next step; the end of the program is never passed over.
// True when the step ran through.
inline bool passOver(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const platform::errors::ProgramAborted&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace app
