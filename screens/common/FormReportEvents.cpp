/*
 * Builds the shared report handlers of the printed entry screens: one sets the orientation at
 * initialisation, the other takes a failed print job through two stages, of which the second runs
 * only when the first declines the error.
 */
#include "screens/common/FormReportEvents.h"

#include "app/reports/PrinterSetupMessage.h"
#include "platform/errors/ErrorHandler.h"
#include "platform/errors/ProgramAbort.h"
#include "platform/errors/Trap.h"
#include "platform/report/Report.h"

#include <source_location>

namespace screens {

using namespace platform::report;

ReportEvents formReportEvents(const QString& module)
{
    // The error handler captures the module name by copy, since it runs long after this call has
    // returned.
    return ReportEvents{
        .initialize = [](Report& report) { report.setOrientation(2); },
        .error =
            [module](Report&, const ReportJobError& error, bool& showError) {
                namespace errors = platform::errors;
                errors::trap(module, QStringLiteral("DataReport_Error"), [&] {
                    // A true result ends the handling here; showError goes in by reference, so the
                    // call can change it.
                    if (app::reportMissingPrinter(error, showError))
                        return;
                    errors::ErrorReport report;
                    report.number = error.number;
                    report.description = error.description;
                    report.module = module;
                    report.procedure = QStringLiteral("DataReport_Error");
                    // This records the position of this statement, while the number and
                    // description come from the failed job.
                    report.line = int(std::source_location::current().line());
                    // The report's job has already failed: Retry has nothing to run again.
                    if (errors::errorHandler().handle(report) == errors::ErrorAction::Abort)
                        errors::abortProgram();
                });
            },
    };
}

} // namespace screens
