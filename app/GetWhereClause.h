#pragma once

#include "platform/value/Value.h"

#include <QString>

#include <vector>

namespace core {
class clsGlobalParam;
}

namespace app::modMain {

// The row filter of a form table for the rows the user sees: " Where
// PERIOD_ID = p and FISCAL_YEAR = y and COUNTY_ID = c", then, unless the
// logged-on user is a county office (2) or county auditor (7), who see the
// whole county, " and SCHOOL_DISTRICT_ID = d" - followed by " and
// SCHOOL_ID = s" except for a district user looking at a district (3, 3),
// who sees every row of the district. Numbers as decimal text: the text to
// show or hand on; queries run boundWhereClause.
QString GetWhereClause(const core::clsGlobalParam& GParam);

// The same filter with "?" in place of each number, and the numbers to bind
// to them in order.
struct BoundWhereClause {
    QString sql;
    std::vector<platform::Value> params;
};
BoundWhereClause boundWhereClause(const core::clsGlobalParam& GParam);

} // namespace app::modMain
