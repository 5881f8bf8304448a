// "BridgeSums.clsCalculate": a calculation component for the calculation
// tests. Form code "THROWS" fails inside the component and "REFUSES" answers
// false; any other code sets Total = Part1 + Part2 in every row and writes
// the connection string it was given into Source.
#include "platform/component/ComponentExport.h"
#include "platform/component/clsCalculate.h"
#include "platform/db/Recordset.h"

#include <stdexcept>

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

class BridgeSums final : public platform::component::clsCalculate {
public:
    QString ConnectionString() const override { return connectionString(); }
    void setConnectionString(const QString& value) override { connectionString() = value; }
    QString PYConnectionString() const override { return priorYearConnectionString(); }
    void setPYConnectionString(const QString& value) override { priorYearConnectionString() = value; }

    bool Calculate(QString& TableName, platform::db::Recordset& CurrentValues, platform::KeyedCollection*) override
    {
        const QString code = TableName.toUpper();
        if (code == QLatin1String("THROWS"))
            throw std::runtime_error("the formula failed");
        if (code == QLatin1String("REFUSES"))
            return false;
        for (CurrentValues.moveFirst(); !CurrentValues.eof(); CurrentValues.moveNext()) {
            CurrentValues.setValue(QStringLiteral("Total"),
                CurrentValues.value(QStringLiteral("Part1")).toDouble()
                    + CurrentValues.value(QStringLiteral("Part2")).toDouble());
            CurrentValues.setValue(QStringLiteral("Source"), connectionString());
            CurrentValues.update();
        }
        return true;
    }
};

} // namespace

VENTRASOL_EXPORT_COMPONENT("BridgeSums.clsCalculate", platform::component::clsCalculate, BridgeSums)
