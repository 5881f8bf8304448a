#pragma once

#include <QString>

#include <QtGlobal>

#include <functional>

namespace core {
class clsGlobalParam;
}
namespace platform {
class KeyedCollection;
}
namespace platform::db {
class Recordset;
}
namespace platform::report {
class Report;
}

// The bridge to the two run-time components: which validation and which
// calculation class serve a fiscal year and period. The class names are
// module state, read by every later edit check and calculation.
namespace app::modValidationCalculation {

// Reads the component names configured for the year and period (tables
// ComponentType and ComponentConfiguration, on the shared connection), keeps
// "<name>.clsValidate" and "<name>.clsCalculate" (names trimmed) as the class
// names and checks that an object of each class can be created. True when
// both are configured and creatable; otherwise one warning box lists every
// problem and the result is false. A kind without a configured row leaves its
// class name empty. Never reaches the central error handler: an unexpected
// failure is added to the same box ("Unknown Error in ComponentStatus - ").
bool ComponentStatus(qint32 FiscalYear, qint32 PeriodID);

// The class names kept by the last ComponentStatus; empty before the first.
QString ValidateClassName();
QString CalculateClassName();

// Runs the calculation component on the screen's records: a fresh object of
// the calculation class fills the computed columns of CurrentValues in place.
// Returns the component's answer; false when no object could be created (the
// warning "Cannot create calculation object" is shown, and the caller's save
// goes on) or when the call failed, which is passed over without a message.
bool CalculateForm(const QString& TableName, platform::db::Recordset& CurrentValues,
    platform::KeyedCollection* Params = nullptr);

// Runs the edit check of a screen: empties Error_Log, lets a fresh object of
// the validation class check CurrentValues, shows "The data has passed the
// edit check process" or the edit-check error report (neither when bSilent),
// writes the failures to Error_Log (one row per record and field, the first
// in key order) and sets GParam's NumError, NumWarning, EditCheckDate and
// LastModifiedDate (the counts and the date also in gGlobalParam), each
// failure counted by its own Error_Type. True when no error was found
// (warnings allowed). A check that did not run - no object, or the component
// failed (reported to the central error handler) - answers false and leaves
// the counts and dates as they were. Shows the hourglass; the caller puts
// the normal pointer back when its Check/Save ends.
bool Validate(const QString& TableName, platform::db::Recordset& CurrentValues, core::clsGlobalParam& GParam,
    bool bSilent, platform::KeyedCollection* Params = nullptr);

// How Validate shows the error report: modally, returning once its window is
// closed. By default the report's own preview window (Report::show); tests
// install their own. Returns the viewer installed before.
using ErrorReportViewer = std::function<void(platform::report::Report& report)>;
ErrorReportViewer setErrorReportViewer(ErrorReportViewer viewer);

} // namespace app::modValidationCalculation
