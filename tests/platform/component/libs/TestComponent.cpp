// A validation component for the loader's tests: "TestComponent.clsValidate",
// whose connection strings live in module state like those of Ruleforge.
#include "platform/component/ComponentExport.h"
#include "platform/component/clsValidate.h"

#ifndef TEST_COMPONENT_NAME
// The build may define another name. It must be a string literal, because the export at the end
// joins ".clsValidate" to it.
#define TEST_COMPONENT_NAME "TestComponent"
#endif

namespace {

// The static is created on the first call and shared by all TestValidate objects, so a value set
// through one is read through the next, even after the first is destroyed.
QString& currentConnectionString()
{
    static QString value;
    return value;
}

QString& priorYearConnectionString()
{
    static QString value;
    return value;
}

// Holds no data of its own; both strings go through the functions above.
class TestValidate final : public platform::component::clsValidate {
public:
    QString ConnectionString() const override { return currentConnectionString(); }
    void setConnectionString(const QString& value) override { currentConnectionString() = value; }
    QString PYConnectionString() const override { return priorYearConnectionString(); }
    void setPYConnectionString(const QString& value) override { priorYearConnectionString() = value; }
    std::shared_ptr<platform::db::Recordset> Validate(QString&, platform::db::Recordset&,
        platform::KeyedCollection*) override
    {
        return nullptr;
    }
};

} // namespace

VENTRASOL_EXPORT_COMPONENT(TEST_COMPONENT_NAME ".clsValidate", platform::component::clsValidate, TestValidate)
