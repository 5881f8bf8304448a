#pragma once

#include <QString>

// Module-level state of the calculation component: shared by every clsCalculate
// object while the library is loaded, and never reset.
namespace sumforge::modGeneralRoutines {

void SetCurrentConnectionString(const QString& value);
QString CurrentConnectionString();
void SetPriorYearConnectionString(const QString& value);
QString PriorYearConnectionString();

} // namespace sumforge::modGeneralRoutines
