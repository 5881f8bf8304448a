#pragma once

#include <QString>

namespace platform {
class KeyedCollection;
}
namespace platform::db {
class Recordset;
}

namespace platform::component {

// The interface of every calculation component. The program creates an object
// by class name (createObject<clsCalculate>), sets its ConnectionString and
// calls Calculate; the members keep the order of the component interface.
class clsCalculate {
public:
    static constexpr char InterfaceId[] = "{5836A944-6C35-49E2-926B-879A1A4BACAC}";

    virtual ~clsCalculate();

    virtual QString ConnectionString() const = 0;
    virtual void setConnectionString(const QString& value) = 0;
    virtual QString PYConnectionString() const = 0;
    virtual void setPYConnectionString(const QString& value) = 0;
    // Writes the computed columns into CurrentValues in place and returns
    // whether the calculation succeeded. Params may be null.
    virtual bool Calculate(QString& TableName, platform::db::Recordset& CurrentValues,
        platform::KeyedCollection* Params) = 0;
};

} // namespace platform::component
