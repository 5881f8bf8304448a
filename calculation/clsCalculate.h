#pragma once

#include "platform/component/clsCalculate.h"

namespace sumforge {

// The creatable class "Sumforge.clsCalculate". Its connection strings live in
// the module state that all its objects share.
class clsCalculate final : public platform::component::clsCalculate {
public:
    QString ConnectionString() const override;
    void setConnectionString(const QString& value) override;
    QString PYConnectionString() const override;
    void setPYConnectionString(const QString& value) override;
    bool Calculate(QString& TableName, platform::db::Recordset& CurrentValues,
        platform::KeyedCollection* Params) override;
};

} // namespace sumforge
