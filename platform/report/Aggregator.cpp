/*
 * Computes aggregates over rows in print order, keeping one accumulator per key so that a longer
 * range reads just its new rows.
 */
#include "platform/report/Aggregator.h"

#include "platform/report/ReportData.h"

namespace platform::report {

Aggregator::Aggregator(const ReportData& data, const std::vector<int>& order)
    : m_data(data)
    , m_order(order)
{
}

void Aggregator::add(Accumulator& acc, int column, int row) const
{
    if (column < 0) {
        ++acc.count;
        return;
    }
    const Value& value = m_data.value(m_order[size_t(row)], column);
    if (value.isEmptyOrNull())
        return;
    ++acc.count;
    acc.sum += Decimal::fromValue(value);
    const std::optional<int> belowMin = Value::compare(value, acc.min);
    // The first value replaces the initial Null; a later one without an order against min leaves
    // it unchanged.
    if (acc.min.isNull() || (belowMin && *belowMin < 0))
        acc.min = value;
    const std::optional<int> aboveMax = Value::compare(value, acc.max);
    if (acc.max.isNull() || (aboveMax && *aboveMax > 0))
        acc.max = value;
}

Value Aggregator::compute(const void* key, Aggregate function, int column, int begin, int end)
{
    // The column is not part of the state, so a key must keep to one.
    Accumulator& acc = m_state[key];
    // Rows cannot be taken back out: after 0 to 5, a call for 0 to 8 adds rows 5, 6 and 7, but 0
    // to 3 starts over.
    if (acc.begin != begin || acc.end > end)
        acc = Accumulator{begin, begin};
    for (; acc.end < end; ++acc.end)
        add(acc, column, acc.end);

    switch (function) {
    case Aggregate::Sum:
        return Value(acc.sum.toDouble());
    case Aggregate::Count:
        return Value(acc.count);
    case Aggregate::Min:
        return acc.min;
    case Aggregate::Max:
        return acc.max;
    case Aggregate::Average:
        // With no value counted, Null avoids dividing by zero.
        return acc.count == 0 ? Value::null() : Value(acc.sum.toDouble() / acc.count);
    }
    return Value::null();
}

} // namespace platform::report
