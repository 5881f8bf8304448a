#pragma once

#include "validation/engine/Amount.h"
#include "validation/engine/FailureWriter.h"
#include "validation/engine/Record.h"
#include "validation/engine/RuleText.h"

#include <QString>

#include <memory>
#include <vector>

namespace platform::db {
class Connection;
class Recordset;
} // namespace platform::db

namespace ruleforge {

// A school column whose sum over all schools may not exceed the district's
// figure of the same column (less another district column, when named).
struct DistrictTotalRule {
    RuleText text;
    QString column;
    QString lessDistrictColumn;
};

// The sums of the school columns of a set of district-total rules: exact,
// starting at 0, unknown for the rest of the walk once a school's value is empty.
class DistrictTotals {
public:
    explicit DistrictTotals(const std::vector<DistrictTotalRule>& rules);

    void add(const Record& school);
    // Writes a row for each sum greater than the district's figure, in rule order.
    void check(const Record& district, FailureWriter& writer) const;

private:
    const std::vector<DistrictTotalRule>* m_rules;
    std::vector<Amount> m_sums;
};

// The district's attendance row for the fiscal year, period, county and
// district of `school` (no row when the district has none).
std::unique_ptr<platform::db::Recordset> readDistrictAttendance(
    platform::db::Connection& connection, const Record& school);

} // namespace ruleforge
