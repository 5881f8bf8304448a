/*
 * Takes over as the installed error handler and terminate hook for the object's lifetime, answers
 * errors from a first-in, first-out queue of actions, and keeps the reports and exit codes for the
 * test to read.
 */
#include "tests/support/ScriptedErrorHandler.h"

#include <gtest/gtest.h>

namespace platform::errors {

ScriptedErrorHandler::ScriptedErrorHandler()
    : m_previous(setErrorHandler(this))
    , m_previousHook(setTerminateHook([this](int exitCode) { m_terminations.push_back(exitCode); }))
{
}

ScriptedErrorHandler::~ScriptedErrorHandler()
{
    // The hook installed by the constructor captures this, so it must be replaced before the
    // members go.
    setTerminateHook(std::move(m_previousHook));
    setErrorHandler(m_previous);
    if (!m_script.empty())
        ADD_FAILURE() << m_script.size() << " scripted error action(s) never used";
}

ScriptedErrorHandler& ScriptedErrorHandler::expect(ErrorAction action)
{
    m_script.push_back(action);
    return *this;
}

ErrorAction ScriptedErrorHandler::handle(const ErrorReport& report)
{
    // Recorded before the script is consulted, so an unscripted error appears in reports() too.
    m_reports.push_back(report);
    if (m_script.empty()) {
        ADD_FAILURE() << "Unexpected error " << report.number << " \"" << report.description.toStdString()
                      << "\" in " << report.module.toStdString() << "." << report.procedure.toStdString();
        return ErrorAction::Ignore;
    }
    const ErrorAction action = m_script.front();
    m_script.pop_front();
    return action;
}

} // namespace platform::errors
