/*
 * Holds the current error handler as a plain pointer, with a GUI handler as fallback.
 */
#include "platform/errors/ErrorHandler.h"

#include "platform/errors/GuiErrorHandler.h"

namespace platform::errors {
namespace {

ErrorHandler* installed = nullptr;

} // namespace

ErrorHandler::~ErrorHandler() = default;

ErrorHandler& errorHandler()
{
    static GuiErrorHandler guiHandler;
    return installed != nullptr ? *installed : guiHandler;
}

// Null brings the fallback back; the replacement is not deleted here.
ErrorHandler* setErrorHandler(ErrorHandler* replacement)
{
    ErrorHandler* previous = installed;
    installed = replacement;
    return previous;
}

} // namespace platform::errors
