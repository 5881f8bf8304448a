/*
 * Keeps the values that describe the current validation call in one static structure, reached
 * through setters and getters. A value stays until it is set again, so a caller that skips a
 * setter works with what an earlier call left behind.
 */
#include "validation/modGeneralRoutines.h"

namespace ruleforge::modGeneralRoutines {
namespace {

struct ModuleState {
    QString currentConnectionString;
    QString priorYearConnectionString;
    QString currentTableName;
    std::int32_t currentFormNo = 0;
    QString currentWhereClause;
};

ModuleState& moduleState()
{
    // Being local to the function, the state is built at first use and is ready even for code that
    // runs during static initialisation.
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
    // The string is returned by value, so a later set does not change what a caller already holds.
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

void SetCurrentTableName(const QString& value)
{
    moduleState().currentTableName = value;
}

QString CurrentTableName()
{
    return moduleState().currentTableName;
}

void SetCurrentFormNo(std::int32_t value)
{
    moduleState().currentFormNo = value;
}

std::int32_t CurrentFormNo()
{
    return moduleState().currentFormNo;
}

void SetCurrentWhereClause(const QString& value)
{
    moduleState().currentWhereClause = value;
}

QString CurrentWhereClause()
{
    return moduleState().currentWhereClause;
}

} // namespace ruleforge::modGeneralRoutines
