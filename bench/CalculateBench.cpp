// Speed of the calculation component on the widest of its tables: the
// district attendance calculation (44 statements over 114 columns) on a
// 10,000-record recordset, printed as records per second.
#include "calculation/modCalculationsAttendance.h"
#include "calculation/modGeneralRoutines.h"
#include "platform/db/Recordset.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <memory>
#include <stdexcept>

namespace {

using platform::Value;
using platform::db::FieldDefinition;
using platform::db::FieldType;
using platform::db::Recordset;

constexpr int RecordCount = 10000;

// Collects each column the formulas read or write once, in order of first appearance, with a
// step's operands before its target. The recordset thus has a field for every name the formula
// table mentions.
QStringList columnsOf(const sumforge::FormulaTable& formulas)
{
    QStringList columns;
    for (const sumforge::FormulaStep& step : formulas) {
        for (const QString& column : step.operands + QStringList{step.target}) {
            if (!columns.contains(column))
                columns << column;
        }
    }
    return columns;
}

std::unique_ptr<Recordset> districtRecords()
{
    std::vector<FieldDefinition> fields;
    for (const QString& column : columnsOf(sumforge::modCalculationsAttendance::districtAttendanceFormulas()))
        fields.emplace_back(column, FieldType::Double);
    auto records = Recordset::createInMemory(fields);
    for (int row = 0; row < RecordCount; ++row) {
        records->addNew();
        // Gives quarters from 0 to 24, which a double holds exactly, varied by row and field: row
        // 100, field 3 gives 103 % 97 = 6, so 1.5.
        for (int field = 0; field < records->fieldCount(); ++field)
            records->setValue(field, Value(0.25 * ((row + field) % 97)));
        records->update();
    }
    records->setAbsolutePosition(RecordCount / 2);
    return records;
}

void CalculateDistrictAttendance(benchmark::State& state)
{
    // Filled once, outside the timed loop, so only the calculation is measured; every iteration
    // works on this same recordset.
    const std::unique_ptr<Recordset> records = districtRecords();
    const QString formCode = QStringLiteral("ATT_SD");
    for (auto _ : state) {
        // Throwing here keeps a failed calculation from being reported as a speed.
        if (!sumforge::modGeneralRoutines::DispatchCalculation(formCode, *records, nullptr))
            throw std::runtime_error("the calculation failed");
    }
    // kIsRate divides the total by the measured time: 5 iterations count as 50,000 records.
    state.counters["records_per_second"] =
        benchmark::Counter(double(state.iterations()) * RecordCount, benchmark::Counter::kIsRate);
}
BENCHMARK(CalculateDistrictAttendance)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
