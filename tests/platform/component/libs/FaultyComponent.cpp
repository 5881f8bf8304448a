// A library that breaks the component contract in the way its build defines
// ask for: a wrong interface version (EXPORT_VERSION), or a missing version
// or factory function (EXPORT_VERSION / EXPORT_FACTORY left undefined).
// Whatever class it is asked for, its factory would hand out an object.
#include "platform/component/clsValidate.h"

namespace {

class AnyValidate final : public platform::component::clsValidate {
public:
    QString ConnectionString() const override { return {}; }
    void setConnectionString(const QString&) override {}
    QString PYConnectionString() const override { return {}; }
    void setPYConnectionString(const QString&) override {}
    std::shared_ptr<platform::db::Recordset> Validate(QString&, platform::db::Recordset&,
        platform::KeyedCollection*) override
    {
        return nullptr;
    }
};

} // namespace

#ifdef EXPORT_VERSION
extern "C" __attribute__((visibility("default"))) int ventrasolComponentAbiVersion()
{
    return EXPORT_VERSION;
}
#endif

#ifdef EXPORT_FACTORY
extern "C" __attribute__((visibility("default"))) void* ventrasolCreateObject(const char*, const char*)
{
    std::unique_ptr<platform::component::clsValidate> object = std::make_unique<AnyValidate>();
    return object.release();
}
#endif
