/*
 * Passes each call of the component's interface on to the module routines and holds no data of its
 * own. A connection string set through one object is therefore seen by the others, and it should
 * be set before Validate reads the database.
 */
#include "validation/clsValidate.h"

#include "validation/DispatchValidation.h"
#include "validation/modGeneralRoutines.h"

namespace ruleforge {

QString clsValidate::ConnectionString() const
{
    return modGeneralRoutines::CurrentConnectionString();
}

void clsValidate::setConnectionString(const QString& value)
{
    modGeneralRoutines::SetCurrentConnectionString(value);
}

QString clsValidate::PYConnectionString() const
{
    return modGeneralRoutines::PriorYearConnectionString();
}

void clsValidate::setPYConnectionString(const QString& value)
{
    modGeneralRoutines::SetPriorYearConnectionString(value);
}

std::shared_ptr<platform::db::Recordset> clsValidate::Validate(
    QString& TableName, platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params)
{
    // TableName arrives as a changeable reference but is handed on as const, so the caller's text
    // stays as it was.
    return modGeneralRoutines::DispatchValidation(TableName, CurrentValues, Params);
}

} // namespace ruleforge
