#include "app/mainwindow/FormsStatusRows.h"

#include "app/mainwindow/FormsListQuery.h"
#include "core/clsGlobalParam.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace app {

namespace {

using Pair = std::pair<const char*, const char*>; // category, flag column

std::vector<Pair> pairsOf(const core::clsGlobalParam& context, platform::db::Connection& connection,
    bool charterKindChecked)
{
    switch (context.LogonUserGroup) {
    case 2:
        return {{"A", "COE"}, {"A", "SCHD"}, {"CA", "COE"}, {"R", "COE"}, {"R", "SCHD"}, {"T", "COE"}, {"S", "SELPA"}};
    case 7:
        return {{"T", "COE"}};
    case 3:
        return {{"A", "SCHD"}, {"R", "SCHD"}, {"CA", "CHARTER"}, {"S", "SELPA"}};
    case 5:
        return {{"S", "SELPA"}};
    case 4: {
        if (!charterKindChecked)
            return {};
        const bool countyCharter =
            isCountyOfficeDistrictId(context.DistrictID) || charterTypeOf(connection, context) == 5;
        return {{"CA", countyCharter ? "COE" : "CHARTER"}};
    }
    default:
        return {};
    }
}

} // namespace

int initializeFormsStatus(platform::db::Connection& connection, const core::clsGlobalParam& context,
    bool charterKindChecked)
{
    const std::vector<Pair> pairs = pairsOf(context, connection, charterKindChecked);
    if (pairs.empty())
        return 0;

    // One plain UNION of the pairs: a screen that matches two pairs is taken once.
    QStringList selects;
    std::vector<platform::Value> params;
    const QString period = QLatin1Char('%') + context.PeriodText + QLatin1Char('%');
    for (const Pair& pair : pairs) {
        selects.append(QStringLiteral("SELECT FORM_NO FROM OZR_MULV_FORMS WHERE CATEGORY = ? AND %1 = 'Y' "
                                      "AND REPORTING_PERIOD LIKE ?")
                           .arg(QLatin1String(pair.second)));
        params.push_back(QString::fromLatin1(pair.first));
        params.push_back(period);
    }
    const auto screens = connection.query(selects.join(QStringLiteral(" UNION ")), params);

    int added = 0;
    platform::db::TransactionGuard transaction(connection);
    for (; !screens->eof(); screens->moveNext()) {
        added += connection.execute(
            QStringLiteral("INSERT INTO LEA_FORMS_STATUS (COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, "
                           "FISCAL_YEAR, FORM_NO, PY_FORMS_CORRECTED, PY_REASON_CODE) "
                           "SELECT ?, ?, ?, ?, ?, ?, 'No', 0 WHERE NOT EXISTS (SELECT 1 FROM LEA_FORMS_STATUS "
                           "WHERE FORM_NO = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? "
                           "AND PERIOD_ID = ? AND FISCAL_YEAR = ?)"),
            {context.CountyID, context.DistrictID, context.SchoolId, context.ReportPeriod, context.ReportYear,
                screens->value(0), screens->value(0), context.CountyID, context.DistrictID, context.SchoolId,
                context.ReportPeriod, context.ReportYear});
    }
    transaction.commit();
    return added;
}

} // namespace app
