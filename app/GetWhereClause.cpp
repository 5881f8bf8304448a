/*
 * Both forms of the row filter take their columns and values from conditionsOf, so the text and
 * the bound query select by the same conditions. The order of that list is the order of the
 * conditions and, in the bound form, of the parameters.
 */
#include "app/GetWhereClause.h"

#include "core/clsGlobalParam.h"

#include <utility>
#include <vector>

namespace app::modMain {

namespace {

// The columns the rows the user sees are narrowed by, with their values.
std::vector<std::pair<QString, qint32>> conditionsOf(const core::clsGlobalParam& GParam)
{
    std::vector<std::pair<QString, qint32>> conditions{{QStringLiteral("PERIOD_ID"), GParam.ReportPeriod},
        {QStringLiteral("FISCAL_YEAR"), GParam.ReportYear}, {QStringLiteral("COUNTY_ID"), GParam.CountyID}};
    const qint32 logon = GParam.LogonUserGroup;
    if (logon == 2 || logon == 7)
        return conditions;
    conditions.emplace_back(QStringLiteral("SCHOOL_DISTRICT_ID"), GParam.DistrictID);
    // Both groups must be 3 to stop at four conditions. With LogonUserGroup 3 and UserGroup 4, for
    // example, SCHOOL_ID is added as the fifth.
    if (logon == 3 && GParam.UserGroup == 3)
        return conditions;
    conditions.emplace_back(QStringLiteral("SCHOOL_ID"), GParam.SchoolId);
    return conditions;
}

} // namespace

QString GetWhereClause(const core::clsGlobalParam& GParam)
{
    QString where;
    for (const auto& [column, value] : conditionsOf(GParam))
        where += (where.isEmpty() ? QStringLiteral(" Where ") : QStringLiteral(" and ")) + column
            + QStringLiteral(" = ") + QString::number(value);
    return where;
}

BoundWhereClause boundWhereClause(const core::clsGlobalParam& GParam)
{
    BoundWhereClause bound;
    for (const auto& [column, value] : conditionsOf(GParam)) {
        bound.sql += (bound.sql.isEmpty() ? QStringLiteral(" Where ") : QStringLiteral(" and ")) + column
            + QStringLiteral(" = ?");
        // Added in the same pass as its "?", which keeps the two in step.
        bound.params.emplace_back(value);
    }
    return bound;
}

} // namespace app::modMain
