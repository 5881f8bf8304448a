/*
 * Adds missing status rows for an LEA in three steps: the logged-on group picks pairs of category
 * and flag column, the pairs become one UNION query over the catalogue, and the screens found are
 * inserted where no row exists yet. initializeFormsStatus runs the three in that order; the first
 * two can also be called alone.
 */
#include "app/mainwindow/FormsStatusRows.h"

#include "app/mainwindow/ListedScreens.h"
#include "core/clsGlobalParam.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"

#include <QStringList>

namespace app {

std::vector<FormsStatusPair> formsStatusPairs(platform::db::Connection& connection, qint32 logonUserGroup,
    bool charterKindChecked, qint32 year, qint32 county, qint32 district, qint32 school)
{
    switch (logonUserGroup) {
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
        // The county-office test runs first, so the charter type is looked up just for other
        // districts. A missing type compares unequal to 5 and leads to CHARTER.
        const bool countyCharter
            = isCountyOfficeDistrictId(district) || charterTypeOf(connection, year, county, district, school) == 5;
        return {{"CA", countyCharter ? "COE" : "CHARTER"}};
    }
    default:
        return {};
    }
}

SqlQuery formsStatusScreensQuery(const std::vector<FormsStatusPair>& pairs, const QString& periodText)
{
    // One plain UNION of the pairs: a screen that matches two pairs is taken once.
    SqlQuery query;
    QStringList selects;
    for (const FormsStatusPair& pair : pairs) {
        // The flag column is spliced in, since a column name cannot be bound; category and period
        // are bound. A pair adds two values, so group 3 with four pairs gives four SELECTs and
        // eight values.
        selects.append(QStringLiteral("SELECT FORM_NO, FORM_NAME FROM OZR_MULV_FORMS WHERE CATEGORY = ? AND %1 = 'Y' "
                                      "AND REPORTING_PERIOD LIKE ?")
                           .arg(QLatin1String(pair.flagColumn)));
        query.params.push_back(QString::fromLatin1(pair.category));
        query.params.push_back(reportingPeriodPattern(periodText));
    }
    query.sql = selects.isEmpty() ? QStringLiteral("SELECT FORM_NO, FORM_NAME FROM OZR_MULV_FORMS WHERE 0 = 1")
                                  : selects.join(QStringLiteral(" UNION "));
    return query;
}

int initializeFormsStatus(
    platform::db::Connection& connection, const core::clsGlobalParam& context, bool charterKindChecked)
{
    const std::vector<FormsStatusPair> pairs = formsStatusPairs(connection, context.LogonUserGroup, charterKindChecked,
        context.ReportYear, context.CountyID, context.DistrictID, context.SchoolId);
    if (pairs.empty())
        return 0;

    const SqlQuery screensQuery = formsStatusScreensQuery(pairs, context.PeriodText);
    const auto screens = connection.query(screensQuery.sql, screensQuery.params);

    int added = 0;
    platform::db::TransactionGuard transaction(connection);
    for (; !screens->eof(); screens->moveNext()) {
        // The form number is bound twice, as the last inserted value and as the first value of the
        // NOT EXISTS test. Where the row already exists, that test makes the statement insert
        // nothing.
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
    // A throw in the loop skips this line, so no screen's row is committed without the others.
    transaction.commit();
    return added;
}

} // namespace app
