#pragma once

#include <QString>

namespace platform::report {
struct ReportJobError;
}

namespace app {

// The message the reports show when printing finds no printer installed: five
// lines joined by CR LF, no line break at the end.
QString printerSetupMessage();

// The part of a report's printer-error handler that every report shares: an
// error of a job while no printer is installed shows the printer set-up
// message (information icon, the application title) and clears `showError`,
// so the report shows nothing more. True when it did so; false, changing
// nothing, for a PDF file that could not be written (a file failure, not a
// printing problem: platform::report::PdfFileError) or when a printer is
// installed: the handler then does with the error what it does with any.
bool reportMissingPrinter(const platform::report::ReportJobError& error, bool& showError);

} // namespace app
