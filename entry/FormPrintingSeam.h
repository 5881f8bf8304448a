#pragma once

// STAND-IN for the form printing driver (modMain.mPrintForm of the form
// printing subsystem), which has not been built yet: it does the least the
// entry screens need and is replaced by the driver when that lands.

#include <QString>

#include <functional>

namespace core {
class clsGlobalParam;
}

namespace platform::report {
class Report;
}

namespace entry::pending {

// Prints the saved row of the screen named by the key through its report:
// fills the page header and footer from the context, the LEA directory and
// the status row, then hands the report to the report output (shown modally
// unless a test installed another output). Nothing without a row.
void mPrintForm(core::clsGlobalParam& GParam, QString& strFormKey, bool& blnAlternateLayout, bool& blnChoiceMade);

// Where mPrintForm sends a filled report; the default shows it modally.
using ReportOutput = std::function<void(platform::report::Report&)>;
ReportOutput setReportOutput(ReportOutput output);

} // namespace entry::pending
