#pragma once

#include "platform/component/clsValidate.h"

namespace ruleforge {

// The creatable class "Ruleforge.clsValidate". Its connection strings live in
// the module state that all its objects share.
class clsValidate final : public platform::component::clsValidate {
public:
    QString ConnectionString() const override;
    void setConnectionString(const QString& value) override;
    QString PYConnectionString() const override;
    void setPYConnectionString(const QString& value) override;
    std::shared_ptr<platform::db::Recordset> Validate(
        QString& TableName, platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params) override;
};

} // namespace ruleforge
