#include "validation/clsValidate.h"

#include "platform/component/ComponentExport.h"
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

std::shared_ptr<platform::db::Recordset> clsValidate::Validate(QString& /*TableName*/,
    platform::db::Recordset& /*CurrentValues*/, platform::KeyedCollection* /*Params*/)
{
    // No rule sets yet: every form code passes.
    return nullptr;
}

} // namespace ruleforge

VENTRASOL_EXPORT_COMPONENT("Ruleforge.clsValidate", platform::component::clsValidate, ruleforge::clsValidate)
