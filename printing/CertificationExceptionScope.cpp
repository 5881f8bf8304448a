/*
 * Turns the logged-on user's group and LEA into the SQL that picks certification notes and the
 * directory row for the report's heading. ofLogon gathers the scope, and notesQuery chooses a
 * filter by member and group and passes it to notes, which adds the common columns, limits and
 * order. The SELPA member first runs selpaMembers, which reads district ids from the database. The
 * other members' statements are built without any database access. Throughout, values are bound by
 * position, so they must be appended in the order in which their marks stand in the text.
 */
#include "printing/CertificationExceptionScope.h"

#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"

namespace printing {

namespace {

using platform::Value;

// How the LEA line shows the school and district codes of a note.
enum class SchoolColumn { EmptyUpToZero, EmptyAtZero, Empty };

// Gives the text up to and including "WHERE ", so a filter has to follow. The column aliases are
// the names by which the report reads the rows.
QString selectOf(SchoolColumn school, bool storedDistrict)
{
    QString schoolColumn;
    switch (school) {
    // The first two differ for negative ids: school -1 is blank under EmptyUpToZero but shows as
    // -1 under EmptyAtZero.
    case SchoolColumn::EmptyUpToZero: schoolColumn = QStringLiteral("iif(n.SCHOOL_ID <= 0, '', n.SCHOOL_ID)"); break;
    case SchoolColumn::EmptyAtZero: schoolColumn = QStringLiteral("iif(n.SCHOOL_ID = 0, '', n.SCHOOL_ID)"); break;
    case SchoolColumn::Empty: schoolColumn = QStringLiteral("''"); break;
    }
    // Unless the stored code is wanted, the county goes in front in at least two digits: county 7
    // with district 12345 reads "07  12345", and county 19 reads "19  12345".
    const QString districtColumn = storedDistrict
        ? QStringLiteral("n.School_District_id")
        : QStringLiteral("(CASE WHEN n.County_id < 10 THEN '0' || n.County_id ELSE n.County_id END) || '  ' || "
                         "n.School_District_id");
    // Only an answer of 1 is YES. Null, meaning no answer stored, turns into NO like every other
    // value.
    return QStringLiteral("SELECT iif(n.Qn1 = 1, 'YES', 'NO') AS Qn1, iif(n.Qn2 = 1, 'YES', 'NO') AS Qn2, "
                          "iif(n.Qn3 = 1, 'YES', 'NO') AS Qn3, iif(n.Qn4 = 1, 'YES', 'NO') AS Qn4, ")
        + schoolColumn + QStringLiteral(" AS SCHOOL_ID, ") + districtColumn
        + QStringLiteral(" AS SCHOOL_DISTRICT_ID, n.County_id AS COUNTY_ID, n.Fiscal_Year AS FISCAL_YEAR, "
                         "n.period_id AS PERIOD_ID, n.TYPE, n.Qn1Comments, n.Qn2Comments, n.Qn3Comments, "
                         "n.Qn4Comments, n.SCHOOL_DISTRICT_NAME, n.SCHOOL_NAME FROM MulvLeaNotes n WHERE ");
}

// The result is compared with n.TYPE as a bound value, so the spelling has to match the stored
// types.
const char* noteTypeOf(ExceptionMember member)
{
    switch (member) {
    case ExceptionMember::County: return "COUNTY";
    case ExceptionMember::District: return "DISTRICT";
    case ExceptionMember::Charter: return "CHARTER";
    case ExceptionMember::Selpa: return "SELPA";
    case ExceptionMember::Tax: return "TAX";
    }
    return "";
}

// "?, ?, ?" for the ids, appended to the values.
QString placeholders(const std::vector<qint32>& ids, std::vector<Value>& params)
{
    // Values go to the end of the list, so whatever belongs to earlier marks must already be in
    // it. An empty id list would give "IN ()", which is why callers test for that first.
    QStringList marks;
    for (qint32 id : ids) {
        marks.append(QStringLiteral("?"));
        params.emplace_back(id);
    }
    return marks.join(QStringLiteral(", "));
}

// The filter's own values come in through params, and year, period and type are added after them.
SqlQuery notes(ExceptionMember member, const ExceptionScope& s, SchoolColumn school, bool storedDistrict,
    const QString& filter, std::vector<Value> params)
{
    // The brackets matter for filters containing OR. Without them AND would bind more tightly, and
    // the first alternative would return notes of every year, period and type.
    SqlQuery query{selectOf(school, storedDistrict) + QLatin1Char('(') + filter
            + QStringLiteral(") AND n.Fiscal_Year = ? AND n.period_id = ? AND n.TYPE = ? "
                             "ORDER BY n.County_id, n.School_District_id, n.SCHOOL_ID"),
        std::move(params)};
    query.params.insert(query.params.end(), {Value(s.year), Value(s.period), Value(QLatin1String(noteTypeOf(member)))});
    return query;
}

// A filter that selects nothing: a group the member offers no selection to.
SqlQuery nothing(ExceptionMember member, const ExceptionScope& s)
{
    // The year, period and type are still bound, so the statement runs normally and the caller
    // finds an empty result.
    return notes(member, s, SchoolColumn::EmptyUpToZero, false, QStringLiteral("0 = 1"), {});
}

// Reads the first column and keeps each id once, in order of first appearance. The value leaveOut
// counts only if leaveOutOne is set, so that 0 need not act as a special id. Rows 10, Null, 12, 10
// with 12 left out give just 10.
std::vector<qint32> idsOf(const SqlQuery& query, qint32 leaveOut, bool leaveOutOne)
{
    std::vector<qint32> ids;
    auto rows = core::gAdoUtils->getNewRecordSet(query.sql, query.params);
    for (; !rows->eof(); rows->moveNext()) {
        const Value id = rows->value(0);
        if (id.isEmptyOrNull() || (leaveOutOne && id.toLong() == leaveOut))
            continue;
        if (std::find(ids.begin(), ids.end(), id.toLong()) == ids.end())
            ids.push_back(id.toLong());
    }
    return ids;
}

// Like idsOf for texts, but repeated values stay in the list. That does no harm in the IN list
// built from them.
QStringList textsOf(const SqlQuery& query)
{
    QStringList texts;
    auto rows = core::gAdoUtils->getNewRecordSet(query.sql, query.params);
    for (; !rows->eof(); rows->moveNext()) {
        const Value text = rows->value(0);
        if (!text.isEmptyOrNull())
            texts.append(text.toString());
    }
    return texts;
}

} // namespace

ExceptionScope ExceptionScope::ofLogon(const core::clsGlobalParam& window)
{
    // Identity and group come from the global logon, while year and period come from the window.
    // Both region fields are kept because they may differ and are used for different groups. The
    // initialisers must stay in the order in which the struct declares its members.
    const core::clsGlobalParam& g = core::gGlobalParam;
    return {.countyId = g.lnglogonCounty, .districtId = g.lnglogonDistrict, .schoolId = g.lnglogonSchool,
        .year = window.ReportYear, .period = window.ReportPeriod, .logonUserGroup = g.LogonUserGroup,
        .selpaAu = g.bSelpaAu, .auRegion = g.AURegion, .windowAuRegion = window.AURegion,
        .countyName = g.LogonCountyName, .districtName = g.LogonDistrictName};
}

std::vector<qint32> selpaMembers(const ExceptionScope& s)
{
    switch (s.logonUserGroup) {
    // The county id is bound twice, once to exclude the county's own LEAs and once to match the
    // administrative unit's county.
    case 2:
        return idsOf({QStringLiteral("SELECT school_district_id FROM kiv_leas WHERE COUNTY_ID <> ? AND AU_County = ? "
                                     "AND FISCAL_YEAR = ? AND lea_type IN (2, 3, 5) AND stat_type = 'OPEN'"),
                         {Value(s.countyId), Value(s.countyId), Value(s.year)}},
            0, false);
    case 3: {
        // A district that administers no SELPA has no members, and no query is run.
        if (!s.selpaAu)
            return {};
        QStringList regions = textsOf({QStringLiteral("SELECT SELPA_AU_Region FROM kiv_leas WHERE LEA_TYPE = 5 "
                                                      "AND SCHOOL_DISTRICT_ID = ? AND stat_type = 'OPEN' "
                                                      "AND FISCAL_YEAR = ?"),
            {Value(s.districtId), Value(s.year)}});
        // With the window's region as a fallback the list holds at least one entry, so the IN list
        // below is never empty.
        if (regions.isEmpty())
            regions.append(s.windowAuRegion);
        // The district's own rows (its district row and its charter schools)
        // belong to the union too, but the district itself is no member.
        std::vector<Value> params;
        QStringList marks;
        for (const QString& region : regions) {
            marks.append(QStringLiteral("?"));
            params.emplace_back(region);
        }
        // The year's mark stands behind the regions in the text, so it is bound last. Two regions
        // give three values.
        params.emplace_back(s.year);
        return idsOf({QStringLiteral("SELECT school_district_id FROM kiv_leas WHERE LEA_TYPE IN (3, 2, 5) "
                                     "AND SELPA_AU_Region IN (")
                             + marks.join(QStringLiteral(", "))
                             + QStringLiteral(") AND SELPA_AU_Region IS NOT NULL AND SELPA_DistrictRegion IS NOT NULL "
                                              "AND stat_type = 'OPEN' AND FISCAL_YEAR = ?"),
                         params},
            s.districtId, true);
    }
    // The region is already known from the logon and needs no lookup. The user's own district is
    // excluded in the SQL and again while the ids are collected.
    case 5:
        return idsOf({QStringLiteral("SELECT SCHOOL_DISTRICT_ID FROM kiv_leas WHERE LEA_TYPE IN (3, 2, 5) "
                                     "AND SELPA_AU_Region = ? AND SCHOOL_DISTRICT_ID <> ? "
                                     "AND SELPA_AU_Region IS NOT NULL AND SELPA_DistrictRegion IS NOT NULL "
                                     "AND stat_type = 'OPEN' AND FISCAL_YEAR = ?"),
                         {Value(s.auRegion), Value(s.districtId), Value(s.year)}},
            s.districtId, true);
    default:
        return {};
    }
}

// Each member and group pair leads to one filter. The SELPA case leaves the first switch because
// its filters depend on a list of districts that has to be read first.
std::optional<SqlQuery> notesQuery(ExceptionMember member, const ExceptionScope& s)
{
    const Value c(s.countyId);
    const Value d(s.districtId);
    const Value sc(s.schoolId);
    const qint32 group = s.logonUserGroup;
    using enum SchoolColumn;
    switch (member) {
    case ExceptionMember::County:
        return notes(member, s, EmptyUpToZero, false, QStringLiteral("n.County_id = ? AND n.School_District_id = ?"),
            {c, d});
    // A county office sees the notes of its whole county and a district only its own. Every other
    // group gets the query without rows.
    case ExceptionMember::District:
        if (group == 2)
            return notes(member, s, EmptyUpToZero, false, QStringLiteral("n.County_id = ?"), {c});
        if (group == 3)
            return notes(member, s, EmptyUpToZero, false,
                QStringLiteral("n.County_id = ? AND n.School_District_id = ?"), {c, d});
        return nothing(member, s);
    case ExceptionMember::Charter:
        if (group == 2)
            return notes(member, s, EmptyUpToZero, false, QStringLiteral("n.County_id = ? AND n.SCHOOL_ID > 0"), {c});
        if (group == 3)
            return notes(member, s, EmptyUpToZero, false,
                QStringLiteral("n.County_id = ? AND n.SCHOOL_ID > 0 AND n.School_District_id = ?"), {c, d});
        // A charter school sees only its own notes, with the district code as stored, without the
        // county in front.
        if (group == 4)
            return notes(member, s, EmptyAtZero, true,
                QStringLiteral("n.County_id = ? AND n.School_District_id = ? AND n.SCHOOL_ID = ?"), {c, d, sc});
        return nothing(member, s);
    case ExceptionMember::Tax:
        if (group == 2 || group == 7)
            return notes(member, s, EmptyUpToZero, false,
                QStringLiteral("n.County_id = ? AND n.School_District_id = ?"), {c, d});
        return nothing(member, s);
    case ExceptionMember::Selpa:
        break;
    }

    // Read before the group is examined, though group 7 and the default below make no use of it;
    // selpaMembers returns an empty list for them without a query.
    const std::vector<qint32> members = selpaMembers(s);
    std::vector<Value> params;
    switch (group) {
    case 2: {
        if (members.empty())
            return notes(member, s, EmptyUpToZero, false, QStringLiteral("n.County_id = ?"), {c});
        // The county goes in ahead of the ids since its mark comes first. For county 7 with
        // members 101 and 102 the list is 7, 101, 102, and notes adds year, period and type. Own
        // county rows include schools; those of the members are limited to SCHOOL_ID of 0 or less.
        params.push_back(c);
        const QString filter = QStringLiteral("n.County_id = ? OR (n.School_District_id IN (")
            + placeholders(members, params) + QStringLiteral(") AND n.SCHOOL_ID <= 0)");
        return notes(member, s, EmptyUpToZero, false, filter, params);
    }
    case 3: {
        // Covers both a district that administers no SELPA and one whose regions hold no other
        // LEA. They get the same filter and differ only in how a negative school id is shown.
        if (members.empty())
            return notes(member, s, s.selpaAu ? EmptyUpToZero : EmptyAtZero, false,
                QStringLiteral("n.County_id = ? AND n.School_District_id = ?"), {c, d});
        // With members the county is no longer tested, because a region can reach into other
        // counties. The district's own notes include its schools, the members' notes do not.
        params.push_back(d);
        const QString filter = QStringLiteral("n.School_District_id = ? OR (n.School_District_id IN (")
            + placeholders(members, params) + QStringLiteral(") AND n.SCHOOL_ID <= 0)");
        return notes(member, s, EmptyUpToZero, false, filter, params);
    }
    // An empty list ends the run here instead of giving a query without rows, so the caller can
    // tell the two apart.
    case 5: {
        if (members.empty())
            return std::nullopt;
        const QString in = placeholders(members, params);
        // The member list comes first in this filter, so the user's own district and school are
        // bound after it.
        params.insert(params.end(), {d, sc});
        const QString filter = QStringLiteral("(n.School_District_id IN (") + in
            + QStringLiteral(") AND n.SCHOOL_ID <= 0) OR (n.School_District_id = ? AND n.SCHOOL_ID = ?)");
        return notes(member, s, Empty, false, filter, params);
    }
    case 7:
        return notes(member, s, EmptyAtZero, false,
            QStringLiteral("n.County_id = ? AND n.School_District_id = ? AND n.SCHOOL_ID = ?"), {c, d, sc});
    default:
        return nothing(member, s);
    }
}

SqlQuery headingQuery(ExceptionMember member, const ExceptionScope& s)
{
    const Value c(s.countyId);
    const Value d(s.districtId);
    const Value sc(s.schoolId);
    const Value y(s.year);
    const QString select = QStringLiteral("SELECT * FROM kiv_leas WHERE FISCAL_YEAR = ? AND ");
    // The shared text starts with the year's mark, so the year is put in front of the values
    // given. These therefore list only what the filter itself asks for, in its order.
    const auto query = [&](const char* filter, std::vector<Value> params) {
        params.insert(params.begin(), y);
        return SqlQuery{select + QLatin1String(filter), std::move(params)};
    };
    const qint32 group = s.logonUserGroup;
    switch (member) {
    case ExceptionMember::County:
        return query("lea_type = 2 AND county_id = ? AND school_id = 0", {c});
    // A county office gets the row of type 2 for its county as heading, and any other group the
    // row of its own district.
    case ExceptionMember::District:
        if (group == 2)
            return query("lea_type = 2 AND stat_type = 'OPEN' AND school_id = 0 AND county_id = ?", {c});
        return query("lea_type = 3 AND stat_type = 'OPEN' AND school_id = 0 AND county_id = ? "
                     "AND school_district_id = ?",
            {c, d});
    case ExceptionMember::Charter:
        if (group == 2)
            return query("lea_type = 2 AND county_id = ?", {c});
        // The district precedes the county in this filter, so the values are given as d, c and not
        // in the usual order.
        if (group == 3)
            return query("school_district_id = ? AND lea_type = 3 AND county_id = ?", {d, c});
        return query("school_id > 0 AND stat_type = 'OPEN' AND charter_id = 'Y' AND lea_type = 4 "
                     "AND school_district_id = ? AND school_id = ? AND county_id = ?",
            {d, sc, c});
    // No LEA type is tested, because several kinds of user can run this report; the row is found
    // by the exact ids of the logon.
    case ExceptionMember::Selpa:
        return query("school_district_id = ? AND school_id = ? AND county_id = ?", {d, sc, c});
    case ExceptionMember::Tax:
        return query("lea_type = 2 AND county_id = ? AND school_id = 0", {c});
    }
    return query("0 = 1", {});
}

} // namespace printing
