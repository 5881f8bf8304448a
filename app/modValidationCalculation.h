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

// What an edit check came to: no errors (warnings allowed), errors found,
// or not completed (no object, the component failed, or its results could
// not be written).
enum class EditCheckOutcome { NoErrors, ErrorsFound, NotCompleted };

// Runs the edit check of a screen: a fresh object of the validation class
// checks CurrentValues; Error_Log is emptied and receives the failures (one
// row per record and field, the first in key order) in one transaction;
// then "The data has passed the edit check process" or the edit-check error
// report shows (neither when bSilent), and GParam's NumError, NumWarning,
// EditCheckDate and LastModifiedDate are set (the counts and the date also
// in gGlobalParam), each failure counted by its own Error_Type. A check
// that did not complete shows neither and leaves the counts and the dates as
// they were: one that did not run (no object, or the component failed,
// reported to the central error handler) empties Error_Log; one whose
// results could not be written (reported, and the user is told the check
// could not be completed) leaves Error_Log as it was. Shows the hourglass; the
// caller puts the normal pointer back when its Check/Save ends.
EditCheckOutcome RunEditCheck(const QString& TableName, platform::db::Recordset& CurrentValues,
    core::clsGlobalParam& GParam, bool bSilent, platform::KeyedCollection* Params = nullptr);

// RunEditCheck answering only whether no error was found: false as well
// when the check did not complete.
bool Validate(const QString& TableName, platform::db::Recordset& CurrentValues, core::clsGlobalParam& GParam,
    bool bSilent, platform::KeyedCollection* Params = nullptr);

// How Validate shows the error report: modally, returning once its window is
// closed. By default the report's own preview window (Report::show); tests
// install their own. Returns the viewer installed before.
using ErrorReportViewer = std::function<void(platform::report::Report& report)>;
ErrorReportViewer setErrorReportViewer(ErrorReportViewer viewer);

} // namespace app::modValidationCalculation
