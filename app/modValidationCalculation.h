#pragma once

#include <QString>

#include <QtGlobal>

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

} // namespace app::modValidationCalculation
