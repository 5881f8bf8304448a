#pragma once

// STAND-INS for services that other subsystems provide and that have not
// landed yet. Each stand-in does the least the entry screens need; each is
// replaced by the subsystem's own routine of the same name when it lands:
//   CalculateForm, Validate          -> app::modValidationCalculation
//   GetReport                        -> app::modMain (report lookup)
//   mPrintForm                       -> app::modMain (form printing)

#include <QString>

#include <functional>
#include <memory>

namespace core {
class clsGlobalParam;
}

namespace platform::db {
class Recordset;
}

namespace platform::report {
class Report;
}

namespace entry::pending {

// Runs the configured calculation component on the records; "Cannot create
// calculation object" when there is none. The component's result.
bool CalculateForm(const QString& TableName, platform::db::Recordset& CurrentValues);

// Empties Error_Log, runs the configured validation component, stores its
// failures in Error_Log, counts errors and warnings into the context (and the
// global one) with the edit-check and last-modified dates, and says "The data
// has passed the edit check process" when there are none. True when the check
// found no error.
bool Validate(const QString& TableName, platform::db::Recordset& CurrentValues, core::clsGlobalParam& GParam,
    bool bSilent);

// The report object of a form key (compared upper-cased); null for a key
// without a report.
std::unique_ptr<platform::report::Report> GetReport(const QString& key);

// Prints the saved row of the screen named by the key through its report:
// fills the page header and footer from the context, the LEA directory and
// the status row, then hands the report to the report output (shown modally
// unless a test installed another output). Nothing without a row.
void mPrintForm(core::clsGlobalParam& GParam, QString& strFormKey, bool& blnAlternateLayout, bool& blnChoiceMade);

// Where mPrintForm sends a filled report; the default shows it modally.
using ReportOutput = std::function<void(platform::report::Report&)>;
ReportOutput setReportOutput(ReportOutput output);

} // namespace entry::pending
