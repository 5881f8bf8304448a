/*
 * Builds the parameterised SELECT behind the LEA list from a snapshot of who is logged on and
 * which kind is on show. leaListScopeOf copies the needed facts into a plain struct; leaListQuery
 * picks columns, base conditions and ordering by kind, then appends the condition that
 * extraConditions chooses for the pair of logged-on group and kind. Text and parameters grow side
 * by side, so a question mark and its value must be added in the same order. The connection is
 * read only for a SELPA-administering district that views the SELPA kind.
 */
#include "app/mainwindow/LeaListQuery.h"

#include "core/clsGlobalParam.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QStringList>

#include <optional>

namespace app {

namespace {

using platform::Value;

// Every column name of this list also occurs in SelpaColumns, so a row of either list can be read
// by these names.
const QString GeneralColumns = QStringLiteral(
    "SELECTED, PY_LEA_CORRECTED AS CORRECTED, COUNTY_ID, SCHOOL_DISTRICT_ID AS DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
    "SCHOOL_DISTRICT_NAME AS DISTRICT_NAME, SCHOOL_NAME, DISTRICT_TYPE, FISCAL_YEAR, COUNTY_ID AS LOCATION_COUNTY_ID, "
    "LOWEST_GRADE, HIGHEST_GRADE, SELPA_AU_REGION, SELPA_DISTRICTREGION AS SELPA_ID, LEA_TYPE");

// The two extra columns, SELPA_NAME and SELPA_COUNTY, stand in the middle. SCHOOL_NAME is
// therefore the 10th column here but the 8th in GeneralColumns, and a position taken from one list
// does not fit the other from there on.
const QString SelpaColumns = QStringLiteral(
    "SELECTED, PY_LEA_CORRECTED AS CORRECTED, COUNTY_ID, SCHOOL_DISTRICT_ID AS DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
    "SCHOOL_DISTRICT_NAME AS DISTRICT_NAME, SELPA_NAME, AU_COUNTY AS SELPA_COUNTY, SCHOOL_NAME, DISTRICT_TYPE, "
    "FISCAL_YEAR, COUNTY_ID AS LOCATION_COUNTY_ID, LOWEST_GRADE, HIGHEST_GRADE, SELPA_AU_REGION, "
    "SELPA_DISTRICTREGION AS SELPA_ID, LEA_TYPE");

// Holds no question mark, so it can be joined to a condition without adding a parameter.
const QString RegionsKnown = QStringLiteral("SELPA_AU_REGION IS NOT NULL AND SELPA_DISTRICTREGION IS NOT NULL");

// The regions of the SELPAs a district administers (any fiscal year); the
// user's own region when it administers none.
std::vector<Value> regionsOf(platform::db::Connection& connection, const LeaListScope& scope)
{
    std::vector<Value> regions;
    const auto rows = connection.query(QStringLiteral("SELECT SELPA_AU_REGION FROM KIV_LEAS WHERE LEA_TYPE = 5 "
                                                      "AND SCHOOL_DISTRICT_ID = ? AND STAT_TYPE = 'OPEN'"),
        {scope.ownDistrictId});
    for (; !rows->eof(); rows->moveNext())
        regions.push_back(rows->value(0));
    // The fallback keeps the result non-empty, because the caller writes one marker per region and
    // an empty IN () is not valid SQL.
    if (regions.empty())
        regions.push_back(scope.auRegion);
    return regions;
}

QString placeholders(std::size_t count)
{
    // A count of 3 gives "?, ?, ?"; the markers must match the number of values the caller binds.
    QStringList marks;
    for (std::size_t i = 0; i < count; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

// The scope of a pair of logged-on group and kind on show; nothing for a pair
// that has none (it lists no LEA).
std::optional<SqlQuery> extraConditions(platform::db::Connection& connection, const LeaListScope& s)
{
    // The logged-on group is the tens digit and the kind the units digit: group 2 viewing kind 5
    // gives 2 * 10 + 5 = 25. The pairs stay distinct only while the kind is a single digit.
    const qint32 pair = s.logonUserGroup * 10 + s.userGroup;
    switch (pair) {
    case 22:
    case 27:
    case 77:
        return SqlQuery{QStringLiteral("LEA_TYPE = 2 AND COUNTY_ID = ? AND SCHOOL_ID = 0"), {s.ownCountyId}};
    case 23:
        return SqlQuery{QStringLiteral("LEA_TYPE = 3 AND COUNTY_ID = ?"), {s.ownCountyId}};
    case 24:
        // The NULL test is needed because NULL <> -1 is not true in SQL and would drop those rows.
        // The parentheses keep the OR apart from the conditions joined by AND around it.
        return SqlQuery{QStringLiteral("(CS_BA_CHARTER_FILL_BY_DIST IS NULL OR CS_BA_CHARTER_FILL_BY_DIST <> -1) "
                                       "AND LEA_TYPE = 4 AND CHARTER_ID = 'Y' AND COUNTY_ID = ?"),
            {s.ownCountyId}};
    case 25:
        // Both branches bind the user's own county. With auCountyId 0 it is compared with
        // AU_COUNTY and LEA_TYPE 3 is included; otherwise it is compared with COUNTY_ID and
        // LEA_TYPE 3 is left out.
        if (s.auCountyId == 0)
            return SqlQuery{
                QStringLiteral("LEA_TYPE IN (3, 2, 5) AND AU_COUNTY = ? AND ") + RegionsKnown, {s.ownCountyId}};
        return SqlQuery{QStringLiteral("LEA_TYPE IN (2, 5) AND COUNTY_ID = ? AND ") + RegionsKnown, {s.ownCountyId}};
    case 33:
        return SqlQuery{QStringLiteral("LEA_TYPE = 3 AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ?"),
            {s.ownCountyId, s.ownDistrictId}};
    case 34:
        return SqlQuery{
            QStringLiteral("LEA_TYPE = 4 AND COUNTY_ID = ? AND CHARTER_ID = 'Y' AND SCHOOL_DISTRICT_ID = ?"),
            {s.ownCountyId, s.ownDistrictId}};
    case 35: {
        if (s.selpaAu) {
            std::vector<Value> regions = regionsOf(connection, s);
            // Braced initialisers are evaluated from left to right, so regions.size() is read
            // before the vector is moved into the parameters. Two regions give "IN (?, ?)" and two
            // values.
            return SqlQuery{QStringLiteral("LEA_TYPE IN (3, 2, 5) AND SELPA_AU_REGION IN (%1) AND %2")
                                .arg(placeholders(regions.size()), RegionsKnown),
                std::move(regions)};
        }
        // A district of the kind "SELPA AU" that administers no SELPA has no
        // scope of its own: it lists nothing rather than every LEA.
        if (s.districtType == QLatin1String("SELPA AU"))
            return std::nullopt;
        // Asks only for a known SELPA_DISTRICTREGION, unlike RegionsKnown, so rows without a
        // SELPA_AU_REGION stay in this list.
        return SqlQuery{QStringLiteral("LEA_TYPE IN (3, 2, 5) AND SCHOOL_DISTRICT_ID = ? "
                                       "AND SELPA_DISTRICTREGION IS NOT NULL"),
            {s.ownDistrictId}};
    }
    case 44:
        return SqlQuery{QStringLiteral("LEA_TYPE = 4 AND COUNTY_ID = ? AND CHARTER_ID = 'Y' AND SCHOOL_DISTRICT_ID = ? "
                                       "AND SCHOOL_ID = ?"),
            {s.ownCountyId, s.ownDistrictId, s.ownSchoolId}};
    case 55:
        return SqlQuery{
            QStringLiteral("LEA_TYPE IN (3, 2, 5) AND SELPA_AU_REGION = ? AND ") + RegionsKnown, {s.auRegion}};
    default:
        return std::nullopt;
    }
}

} // namespace

SqlQuery leaListQuery(platform::db::Connection& connection, const LeaListScope& scope)
{
    const std::optional<SqlQuery> extra = extraConditions(connection, scope);
    SqlQuery query;
    if (isSelpaList(scope.userGroup)) {
        query.sql = QStringLiteral("SELECT ") + SelpaColumns
            + QStringLiteral(" FROM KIV_LEAS WHERE STAT_TYPE = 'OPEN' AND FISCAL_YEAR = ?");
        query.params = {scope.reportYear};
    } else {
        // The general list is always held to the user's own county, even where the pair's
        // condition names the county again.
        query.sql = QStringLiteral("SELECT ") + GeneralColumns
            + QStringLiteral(" FROM KIV_LEAS WHERE STAT_TYPE = 'OPEN' AND FISCAL_YEAR = ? AND COUNTY_ID = ?");
        query.params = {scope.reportYear, scope.ownCountyId};
    }
    if (extra) {
        query.sql += QStringLiteral(" AND ") + extra->sql;
        // The extra values go last because their text does. For pair 33 the bound values are year,
        // county, county, district.
        query.params.insert(query.params.end(), extra->params.begin(), extra->params.end());
    } else {
        // Merely omitting the missing condition would widen the list to the whole county, or for
        // the SELPA kind to every county.
        query.sql += QStringLiteral(" AND 0 = 1");
    }
    // Has to stay the last addition, since no condition can follow ORDER BY.
    query.sql += isSelpaList(scope.userGroup)
        ? QStringLiteral(" ORDER BY SELPA_AU_REGION, SELPA_DISTRICTREGION")
        : QStringLiteral(" ORDER BY COUNTY_NAME, SCHOOL_DISTRICT_NAME, SCHOOL_NAME");
    return query;
}

LeaListScope leaListScopeOf(const core::clsGlobalParam& context, qint32 kind, qint32 ownCountyId,
    qint32 ownDistrictId, qint32 ownSchoolId)
{
    // A field added to LeaListScope must be copied here too, or the query sees its default value.
    LeaListScope scope;
    scope.logonUserGroup = context.LogonUserGroup;
    scope.userGroup = kind;
    scope.ownCountyId = ownCountyId;
    scope.ownDistrictId = ownDistrictId;
    scope.ownSchoolId = ownSchoolId;
    scope.reportYear = context.ReportYear;
    scope.auRegion = context.AURegion;
    scope.auCountyId = context.AuCountyId;
    scope.selpaAu = context.bSelpaAu;
    scope.districtType = context.DistrictType;
    return scope;
}

} // namespace app
