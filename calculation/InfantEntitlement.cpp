// The infant program entitlement (form code INFANTFUNDINGBP), the one
// calculation that reads the database.

#include "calculation/modCalculationsSELPA.h"

#include "calculation/modGeneralRoutines.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/Recordset.h"

#include <QStringList>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

namespace sumforge::modCalculationsSELPA {
namespace {

using platform::Value;
using platform::db::Connection;
using platform::db::Recordset;

// The six settings of the units, as the unit columns spell them.
const QStringList& unitStems()
{
    static const QStringList stems{QStringLiteral("SDC1Se"), QStringLiteral("SDC2Se"), QStringLiteral("SDC1NSe"),
                                   QStringLiteral("SDC2Nse"), QStringLiteral("ResSplt"), QStringLiteral("DIS")};
    return stems;
}

QString allocated(const QString& period, const QString& stem)
{
    return period + QStringLiteral("Alloc") + stem;
}

QString operated(const QString& period, const QString& stem)
{
    return allocated(period, stem) + QStringLiteral("Op");
}

// The value of a column of the first row a query returned; a query without
// rows has no current row, and reading it throws.
Value firstRow(Recordset& rowset, const QString& column)
{
    return rowset.value(column);
}

// a when a < b, else b. A comparison with Null is not true, so a Null on
// either side gives b.
Value lesser(const Value& a, const Value& b)
{
    const std::optional<int> order = Value::compare(a, b);
    return order && *order < 0 ? a : b;
}

void computeEntitlement(Recordset& record)
{
    if (record.bof() || record.eof())
        throw std::invalid_argument("No current record");
    const modGeneralRoutines::KeyCondition key = modGeneralRoutines::keyCondition(record);
    const modGeneralRoutines::KeyCondition selpa = modGeneralRoutines::selpaCondition(record);

    Connection connection;
    platform::db::openConnectionString(connection, modGeneralRoutines::CurrentConnectionString());
    // The fiscal year is the first key value.
    const std::unique_ptr<Recordset> parameters =
        connection.query(QStringLiteral("SELECT * FROM Param WHERE Fiscal_Year = ?"), {key.parameters.front()});
    const std::unique_ptr<Recordset> allocation =
        connection.query(QStringLiteral("SELECT * FROM InfantFundingAllocation") + key.sql, key.parameters);
    const std::unique_ptr<Recordset> rates =
        connection.query(QStringLiteral("SELECT * FROM LeaSelpaParams") + selpa.sql, selpa.parameters);

    const auto param = [&](const QString& column) { return firstRow(*parameters, column); };
    const auto alloc = [&](const QString& column) { return firstRow(*allocation, column); };
    const auto rate = [&](const QString& column) { return firstRow(*rates, column); };
    // Later lines read the values back from the record, as its columns stored them.
    const auto get = [&](const QString& column) { return record.value(column); };
    const auto set = [&](const QString& column, const Value& value) { record.setValue(column, value); };

    set(QStringLiteral("CY1AideRate"), param(QStringLiteral("COLAAides")) + rate(QStringLiteral("Aiderate")));
    set(QStringLiteral("CYDISrate"), param(QStringLiteral("COLADIS")) + rate(QStringLiteral("DISrate")));

    for (const QString& period : {QStringLiteral("P1"), QStringLiteral("P2")}) {
        for (const QString& stem : unitStems())
            set(allocated(period, stem), alloc(allocated(period, stem)));
        for (const QString& stem : unitStems())
            set(operated(period, stem), alloc(operated(period, stem)));
    }
    // The average of P-1 and P-2, except for the operated DIS units below.
    const QString average = QStringLiteral("P1P2");
    const auto averageOf = [&](const auto& columnName, const QString& stem) {
        set(columnName(average, stem),
            (alloc(columnName(QStringLiteral("P1"), stem)) + alloc(columnName(QStringLiteral("P2"), stem))) / Value(2));
    };
    for (const QString& stem : unitStems())
        averageOf(allocated, stem);
    for (const QString& stem : unitStems().mid(0, 5))
        averageOf(operated, stem);
    // Certificated DIS staff count in full; classified staff are converted at
    // the ratio of the aide rate to the DIS rate.
    set(operated(average, QStringLiteral("DIS")),
        alloc(QStringLiteral("InDTSCert"))
            + alloc(QStringLiteral("InDTSClass")) * (get(QStringLiteral("CY1AideRate")) / get(QStringLiteral("CYDISrate"))));

    Value totalAllocated = get(allocated(average, unitStems().front()));
    Value totalOperated = get(operated(average, unitStems().front()));
    for (const QString& stem : unitStems().mid(1)) {
        totalAllocated = totalAllocated + get(allocated(average, stem));
        totalOperated = totalOperated + get(operated(average, stem));
    }
    set(QStringLiteral("P1P2TotalAlloc"), totalAllocated);
    set(QStringLiteral("P1P2TotalOp"), totalOperated);

    set(QStringLiteral("Actual_county"), rate(QStringLiteral("County_Id")));
    set(QStringLiteral("SchoolDistrictName"), Value::concat(rate(QStringLiteral("SchoolDistrictName")), Value("")));
    set(QStringLiteral("SDCrate"), rate(QStringLiteral("SDCrate")));
    set(QStringLiteral("CYSDCrate"), param(QStringLiteral("COLASDC")) + rate(QStringLiteral("SDCrate")));
    set(QStringLiteral("RSPrate"), rate(QStringLiteral("RSPrate")));
    set(QStringLiteral("CYRSPrate"), param(QStringLiteral("COLARSP")) + rate(QStringLiteral("RSPrate")));
    set(QStringLiteral("DISrate"), rate(QStringLiteral("DISrate")));
    set(QStringLiteral("Aiderate"), rate(QStringLiteral("Aiderate")));
    set(QStringLiteral("CY2AideRate"), get(QStringLiteral("CY1AideRate")) * Value(2));
    for (const char* ratio : {"SSR", "NSSSR", "SSSR"})
        set(QLatin1String(ratio), rate(QLatin1String(ratio)));

    // The entitlement lines: the lesser of allocated and operated units at the
    // setting's rate, raised by its support services ratio (SSSR for the
    // severe classes, NSSSR for the others).
    const auto fundedUnits = [&](const QString& stem) {
        return lesser(get(allocated(average, stem)), get(operated(average, stem)));
    };
    const Value oneAideClass = get(QStringLiteral("CYSDCrate")) + get(QStringLiteral("CY1AideRate"));
    const Value twoAideClass = get(QStringLiteral("CYSDCrate")) + get(QStringLiteral("CY2AideRate"));
    set(QStringLiteral("C1"), fundedUnits(QStringLiteral("SDC1Se")) * oneAideClass);
    set(QStringLiteral("C2"), fundedUnits(QStringLiteral("SDC2Se")) * twoAideClass);
    set(QStringLiteral("C3"), get(QStringLiteral("C1")) + get(QStringLiteral("C2")));
    set(QStringLiteral("C4"), get(QStringLiteral("C3")) * rate(QStringLiteral("SSSR")));
    set(QStringLiteral("C5"), get(QStringLiteral("C3")) + get(QStringLiteral("C4")));
    set(QStringLiteral("C6"), fundedUnits(QStringLiteral("SDC1NSe")) * oneAideClass);
    set(QStringLiteral("C7"), fundedUnits(QStringLiteral("SDC2Nse")) * twoAideClass);
    set(QStringLiteral("C8"), get(QStringLiteral("C6")) + get(QStringLiteral("C7")));
    set(QStringLiteral("C9"), get(QStringLiteral("C8")) * rate(QStringLiteral("NSSSR")));
    set(QStringLiteral("C10"), get(QStringLiteral("C8")) + get(QStringLiteral("C9")));
    set(QStringLiteral("C11"), fundedUnits(QStringLiteral("ResSplt"))
                                   * (get(QStringLiteral("CYRSPrate")) + get(QStringLiteral("CY1AideRate"))));
    set(QStringLiteral("C12"), get(QStringLiteral("C11")) * rate(QStringLiteral("NSSSR")));
    set(QStringLiteral("C13"), get(QStringLiteral("C11")) + get(QStringLiteral("C12")));
    set(QStringLiteral("C14"), fundedUnits(QStringLiteral("DIS")) * get(QStringLiteral("CYDISrate")));
    set(QStringLiteral("C15"), get(QStringLiteral("C14")) * rate(QStringLiteral("NSSSR")));
    set(QStringLiteral("C16"), get(QStringLiteral("C14")) + get(QStringLiteral("C15")));
    set(QStringLiteral("C17"), get(QStringLiteral("C5")) + get(QStringLiteral("C10")) + get(QStringLiteral("C13"))
                                   + get(QStringLiteral("C16")));
    set(QStringLiteral("C18"), param(QStringLiteral("InfantProrationFactor")));
    set(QStringLiteral("C19"), get(QStringLiteral("C17")) * get(QStringLiteral("C18")));

    for (const char* amount : {"COLASDC", "COLARSP", "COLADIS", "COLAAides"})
        set(QLatin1String(amount), param(QLatin1String(amount)));
}

} // namespace

bool Calculate_INFANTFUNDINGBP(Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    try {
        computeEntitlement(CurrentValues);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace sumforge::modCalculationsSELPA
