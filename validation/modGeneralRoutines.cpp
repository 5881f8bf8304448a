#include "validation/modGeneralRoutines.h"

namespace ruleforge::modGeneralRoutines {
namespace {

struct ModuleState {
    QString currentConnectionString;
    QString priorYearConnectionString;
};

ModuleState& moduleState()
{
    static ModuleState state;
    return state;
}

} // namespace

void SetCurrentConnectionString(const QString& value)
{
    moduleState().currentConnectionString = value;
}

QString CurrentConnectionString()
{
    return moduleState().currentConnectionString;
}

void SetPriorYearConnectionString(const QString& value)
{
    moduleState().priorYearConnectionString = value;
}

QString PriorYearConnectionString()
{
    return moduleState().priorYearConnectionString;
}

} // namespace ruleforge::modGeneralRoutines
