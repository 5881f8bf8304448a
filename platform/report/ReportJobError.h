#pragma once

#include <QString>

namespace platform::report {

// The kind of job that failed, as the error event reports it.
enum class ReportJob { Preview = 0, Print = 1, Export = 2 };

// What the error event of a report receives when a print, preview or export
// fails: the job, a cookie naming it, and the error's number and description.
struct ReportJobError {
    ReportJob job = ReportJob::Print;
    int cookie = 0;
    int number = 0;
    QString description{};
};

} // namespace platform::report
