/*
 * Decides which catalogue screens an entry-screen list shows. kindScreenList maps the kind on show
 * and the logged-on group to a flag column, a category and a caption, while
 * listedScreensConditions turns a filter into SQL conditions with their values in marker order.
 * listedScreenCodes runs those conditions and gathers the form names. Column names cannot be bound
 * as parameters, so the flag column is checked against a fixed list and the year column against
 * the database; a name that fails its check yields a condition that matches nothing.
 */
#include "app/mainwindow/ListedScreens.h"

#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"

#include <QList>
#include <QStringList>

namespace app {

namespace {

using platform::Value;

// The forms a list leaves out in the period mode for the logged-on group.
QList<qint32> excludedForms(bool correctedP2, qint32 logonUserGroup)
{
    // The two modes leave out different forms: group 7 loses 89, 27 and 28 in corrected P-2, but
    // 89 and 30 otherwise. An empty list is an ordinary result, for which the caller writes no NOT
    // IN clause.
    if (correctedP2)
        return logonUserGroup == 7 ? QList<qint32>{89, 27, 28} : QList<qint32>{27, 28};
    return logonUserGroup == 7 ? QList<qint32>{89, 30} : QList<qint32>{};
}

} // namespace

KindScreenList kindScreenList(
    qint32 userGroup, qint32 logonUserGroup, qint32 districtId, std::optional<qint32> charterType)
{
    // Tested before the switch because this list depends on neither the district nor the charter
    // type, whatever values are passed for them.
    if (userGroup == 4 && logonUserGroup == 2)
        return {QStringLiteral("COE"), QStringLiteral("CA"), QStringLiteral("Charter School(s)")};
    switch (userGroup) {
    case 2:
        return {QStringLiteral("COE"), QStringLiteral("A"), QStringLiteral("County Offices of Zerirovad")};
    case 7:
        return {QStringLiteral("COE"), QStringLiteral("T"), QStringLiteral("County Auditor")};
    case 3:
        return {QStringLiteral("SCHD"), QStringLiteral("A"), QStringLiteral("District(s)")};
    case 4: {
        // An empty optional compares unequal to 5, so an unknown charter type counts as an
        // ordinary charter school unless the district id decides. District 10999 gives COE with
        // any type.
        const bool countyCharter = isCountyOfficeDistrictId(districtId) || charterType == 5;
        return {countyCharter ? QStringLiteral("COE") : QStringLiteral("CHARTER"), QStringLiteral("CA"),
            QStringLiteral("Charter School(s)")};
    }
    case 5:
        return {QStringLiteral("SELPA"), QStringLiteral("S"), QStringLiteral("SELPA LEA(s)")};
    default:
        return {QStringLiteral("SCHD"), QString(), QStringLiteral("School District(s)")};
    }
}

bool listReadsCharterType(qint32 userGroup, qint32 logonUserGroup)
{
    // Must agree with kindScreenList, which looks at charterType only in its case 4, reached when
    // the logged-on group is not 2.
    return userGroup == 4 && logonUserGroup != 2;
}

std::optional<qint32> charterTypeOf(
    platform::db::Connection& connection, qint32 year, qint32 county, qint32 district, qint32 school)
{
    const Value type = connection.scalar(
        QStringLiteral(
            "SELECT CHARTER_TYPE FROM KIV_LEAS WHERE LEA_TYPE = 4 AND CHARTER_ID = 'Y' AND STAT_TYPE = 'OPEN' "
            "AND FISCAL_YEAR = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {year, county, district, school});
    // A missing type and one that is not a number both come back as nothing, which kindScreenList
    // treats like any type other than 5.
    if (type.isEmptyOrNull() || !type.isNumeric())
        return std::nullopt;
    return qint32(type.toLong());
}

bool isCountyOfficeDistrictId(qint32 districtId)
{
    // Compares text, not size: 10 and 1099 qualify, 1100 and 2100 do not.
    return QString::number(districtId).startsWith(QLatin1String("10"));
}

QString catalogueFlagColumn(const QString& column)
{
    // The match is exact and case-sensitive, so "coe" gives an empty result.
    static const QStringList flags{
        QStringLiteral("COE"), QStringLiteral("SCHD"), QStringLiteral("CHARTER"), QStringLiteral("SELPA")};
    return flags.contains(column) ? column : QString();
}

QString reportingPeriodPattern(const QString& periodText)
{
    // "P-1" becomes "%P-1%", which finds the period anywhere in a longer text.
    return QLatin1Char('%') + periodText + QLatin1Char('%');
}

SqlQuery yearAndPeriodConditions(platform::db::Connection& connection, qint32 reportYear, const QString& periodText)
{
    SqlQuery query;
    const QString yearColumn = QStringLiteral("FY_") + QString::number(reportYear);
    // The year 2020 gives the column FY_2020. Its existence is checked first because a query that
    // names a missing column would fail instead of returning no rows.
    query.sql = platform::db::Catalog(connection).hasColumn(QStringLiteral("OZR_MULV_FORMS"), yearColumn)
        ? QStringLiteral(" AND F.") + platform::db::quoteIdentifier(yearColumn) + QStringLiteral(" = 'Y'")
        : QStringLiteral(" AND 0 = 1");
    // Added even after "0 = 1", so the text holds exactly one marker for the one value in either
    // case.
    query.sql += QStringLiteral(" AND F.REPORTING_PERIOD LIKE ?");
    query.params.push_back(reportingPeriodPattern(periodText));
    return query;
}

SqlQuery listedScreensConditions(platform::db::Connection& connection, const ListedScreensFilter& filter)
{
    SqlQuery query;
    const QString flag = catalogueFlagColumn(filter.flagColumn);
    // The name enters the text directly, which relies on catalogueFlagColumn returning one of its
    // four names or nothing.
    query.sql = flag.isEmpty() ? QStringLiteral(" AND 0 = 1") : QStringLiteral(" AND F.") + flag + QStringLiteral(" = 'Y'");
    const QList<qint32> excluded = excludedForms(filter.correctedP2, filter.logonUserGroup);
    if (!excluded.isEmpty()) {
        QStringList marks;
        for (qint32 form : excluded) {
            marks.append(QStringLiteral("?"));
            query.params.push_back(form);
        }
        query.sql += QStringLiteral(" AND F.FORM_NO NOT IN (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    // Without a category the list covers the screens of all categories.
    if (filter.category) {
        query.sql += QStringLiteral(" AND F.CATEGORY = ?");
        query.params.push_back(*filter.category);
    }
    const SqlQuery yearAndPeriod = yearAndPeriodConditions(connection, filter.reportYear, filter.periodText);
    query.sql += yearAndPeriod.sql;
    // The values must follow the markers: forms, category, period. Group 7 in corrected P-2 with
    // category "A" binds 89, 27, 28, "A", "%P-2%".
    query.params.insert(query.params.end(), yearAndPeriod.params.begin(), yearAndPeriod.params.end());
    return query;
}

QSet<QString> listedScreenCodes(platform::db::Connection& connection, const ListedScreensFilter& filter)
{
    const SqlQuery conditions = listedScreensConditions(connection, filter);
    // WHERE 1 = 1 gives the conditions something to attach to, as each begins with AND.
    const auto rows = connection.query(
        QStringLiteral("SELECT F.FORM_NAME FROM OZR_MULV_FORMS F WHERE 1 = 1") + conditions.sql, conditions.params);
    QSet<QString> codes;
    // Codes are stored in upper case, so a lookup in the set must use upper case as well.
    for (; !rows->eof(); rows->moveNext())
        codes.insert(rows->value(0).toString().toUpper());
    return codes;
}

} // namespace app
