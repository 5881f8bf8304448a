// "RefusingSums.clsCalculate": a calculation component that answers false at
// once for every form code and leaves the records as they are, as the
// all-charter district calculation does; the screens' tests save with it.
#include "platform/component/ComponentExport.h"
#include "platform/component/clsCalculate.h"
#include "platform/db/Recordset.h"

namespace {

QString& connectionString()
{
    static QString value;
    return value;
}

QString& priorYearConnectionString()
{
    static QString value;
    return value;
}

class RefusingSums final : public platform::component::clsCalculate {
public:
    QString ConnectionString() const override { return connectionString(); }
    void setConnectionString(const QString& value) override { connectionString() = value; }
    QString PYConnectionString() const override { return priorYearConnectionString(); }
    void setPYConnectionString(const QString& value) override { priorYearConnectionString() = value; }

    bool Calculate(QString&, platform::db::Recordset&, platform::KeyedCollection*) override { return false; }
};

} // namespace

VENTRASOL_EXPORT_COMPONENT("RefusingSums.clsCalculate", platform::component::clsCalculate, RefusingSums)
