#pragma once

#include <QString>

namespace platform::report {
class Report;
}

namespace printing::calculation {

// Writes one caption of a calculation report. A section or control the layout
// lacks goes to the central error handler (module "modCOE", procedure
// "mPrintRevReport"); after Ignore the report goes on with its next label.
void setRevLabel(platform::report::Report& report, const char* section, const QString& control, const QString& caption);

// Shows or hides one control of a calculation report, failing as setRevLabel.
void showRevControl(platform::report::Report& report, const char* section, const QString& control, bool visible);

} // namespace printing::calculation
