#pragma once

#include <QString>

// Module-level state of the validation component: shared by every clsValidate
// object while the library is loaded, and never reset.
namespace ruleforge::modGeneralRoutines {

void SetCurrentConnectionString(const QString& value);
QString CurrentConnectionString();
void SetPriorYearConnectionString(const QString& value);
QString PriorYearConnectionString();

} // namespace ruleforge::modGeneralRoutines
