#pragma once

#include "platform/report/ReportJobError.h"

#include <functional>

namespace platform::report {

class Report;

// The two events of a report object that a layout's own code may handle.
struct ReportEvents {
    // Runs once, when the report object is created (before any caller sees it).
    std::function<void(Report&)> initialize{};
    // Runs when a print, preview or export fails. `showError` comes in true;
    // leaving it true makes the report show its own message afterwards.
    std::function<void(Report&, const ReportJobError&, bool& showError)> error{};
};

} // namespace platform::report
