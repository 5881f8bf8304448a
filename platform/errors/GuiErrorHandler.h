#pragma once

#include "platform/errors/ErrorHandler.h"

namespace platform::errors {

// The program's error handler: asks the user through the prompter, in the
// top-most warning box "Exception" with the buttons Abort, Retry and Ignore.
class GuiErrorHandler final : public ErrorHandler {
public:
    // versionText is shown on the "Version: " line; by default the program's
    // version as major "." minor and revision (17.0.0 gives 17.00).
    explicit GuiErrorHandler(const QString& versionText = defaultVersionText());

    ErrorAction handle(const ErrorReport& report) override;

    static QString defaultVersionText();

private:
    QString m_versionText;
};

} // namespace platform::errors
