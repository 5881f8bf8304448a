#pragma once

#include <QString>

namespace app {

// The message the reports show when printing finds no printer installed: five
// lines joined by CR LF, no line break at the end.
QString printerSetupMessage();

// The part of a report's printer-error handler that every report shares: when
// no printer is installed, shows the printer set-up message (information
// icon, the application title) and clears `showError`, so the report shows
// nothing more. True when it did so; false, changing nothing, when a printer
// is installed.
bool reportMissingPrinter(bool& showError);

} // namespace app
