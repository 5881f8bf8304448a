#pragma once

#include "platform/errors/ErrorHandler.h"
#include "platform/errors/ProgramAbort.h"

#include <deque>
#include <vector>

namespace platform::errors {

// An error handler for tests. While it lives it is the installed handler and
// the terminate hook records instead of ending the program. Each error takes
// the next scripted action; an error nobody scripted, and an action left over
// at the end, fail the running test (an unscripted error is ignored).
class ScriptedErrorHandler final : public ErrorHandler {
public:
    ScriptedErrorHandler();
    ~ScriptedErrorHandler() override;
    ScriptedErrorHandler(const ScriptedErrorHandler&) = delete;
    ScriptedErrorHandler& operator=(const ScriptedErrorHandler&) = delete;

    ScriptedErrorHandler& expect(ErrorAction action);

    ErrorAction handle(const ErrorReport& report) override;

    const std::vector<ErrorReport>& reports() const { return m_reports; }
    // Exit codes the program was asked to end with.
    const std::vector<int>& terminations() const { return m_terminations; }

private:
    std::deque<ErrorAction> m_script;
    std::vector<ErrorReport> m_reports;
    std::vector<int> m_terminations;
    ErrorHandler* m_previous = nullptr;
    TerminateHook m_previousHook;
};

} // namespace platform::errors
