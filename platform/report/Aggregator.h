#pragma once

#include "platform/report/ControlLayout.h"
#include "platform/value/Decimal.h"
#include "platform/value/Value.h"

#include <QHash>

#include <vector>

namespace platform::report {

class ReportData;

// The values of Function controls over runs of rows in print order. Sums are
// exact decimals (each double taken at 15 significant digits), so a total
// prints as the sum of the values the reader sees. A control asked again for
// the same first row and a later last row continues where it stopped, so
// running totals cost one pass over the rows.
class Aggregator {
public:
    Aggregator(const ReportData& data, const std::vector<int>& order);

    // `key` names the control; rows order[begin] .. order[end - 1]; column -1
    // counts rows.
    Value compute(const void* key, Aggregate function, int column, int begin, int end);

private:
    struct Accumulator {
        int begin = 0;
        int end = 0;
        Decimal sum{};
        int count = 0;
        Value min = Value::null();
        Value max = Value::null();
    };

    void add(Accumulator& acc, int column, int row) const;

    const ReportData& m_data;
    const std::vector<int>& m_order;
    QHash<const void*, Accumulator> m_state;
};

} // namespace platform::report
