#pragma once

#include <QString>
#include <memory>

namespace platform {
class KeyedCollection;
}
namespace platform::db {
class Recordset;
}

namespace platform::component {

// The interface of every validation component. The program creates an object
// by class name (createObject<clsValidate>), sets its ConnectionString and
// calls Validate; the members keep the order of the component interface.
class clsValidate {
public:
    static constexpr char InterfaceId[] = "{F55E51C0-C503-4BF9-8523-3F6434EEAC09}";

    virtual ~clsValidate();

    virtual QString ConnectionString() const = 0;
    virtual void setConnectionString(const QString& value) = 0;
    virtual QString PYConnectionString() const = 0;
    virtual void setPYConnectionString(const QString& value) = 0;
    // Returns the rule failures of the records as a new recordset owned by the
    // caller; a null pointer means "no recordset" (a form code without rules)
    // and is treated like an empty one. Params may be null.
    virtual std::shared_ptr<platform::db::Recordset> Validate(QString& TableName,
        platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params) = 0;
};

} // namespace platform::component
