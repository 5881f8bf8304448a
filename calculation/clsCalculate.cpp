/*
 * Forwards the component's properties and its calculation call to the module routines and keeps no
 * state itself: a connection string set through one object is read back by another object on the
 * same thread.
 */
#include "calculation/clsCalculate.h"

#include "calculation/modGeneralRoutines.h"

namespace sumforge {

QString clsCalculate::ConnectionString() const
{
    return modGeneralRoutines::CurrentConnectionString();
}

void clsCalculate::setConnectionString(const QString& value)
{
    modGeneralRoutines::SetCurrentConnectionString(value);
}

QString clsCalculate::PYConnectionString() const
{
    return modGeneralRoutines::PriorYearConnectionString();
}

void clsCalculate::setPYConnectionString(const QString& value)
{
    modGeneralRoutines::SetPriorYearConnectionString(value);
}

bool clsCalculate::Calculate(QString& TableName, platform::db::Recordset& CurrentValues,
    platform::KeyedCollection* Params)
{
    return modGeneralRoutines::DispatchCalculation(TableName, CurrentValues, Params);
}

} // namespace sumforge
