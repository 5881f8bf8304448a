#pragma once

#include <QString>

namespace core {
class clsGlobalParam;
}

namespace app::modMain {

// The row filter of a form table for the rows the user sees: " Where
// PERIOD_ID = p and FISCAL_YEAR = y and COUNTY_ID = c", then, unless the
// logged-on user is a county office (2) or county auditor (7), who see the
// whole county, " and SCHOOL_DISTRICT_ID = d" - followed by " and
// SCHOOL_ID = s" except for a district user looking at a district (3, 3),
// who sees every row of the district. Numbers as decimal text.
QString GetWhereClause(const core::clsGlobalParam& GParam);

} // namespace app::modMain
