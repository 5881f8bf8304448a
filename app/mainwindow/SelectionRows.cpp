/*
 * Builds the rows of texts that describe LEAs and programs, either from the current row of a list
 * or from a query over everything the logged-on group may handle. The row functions fix the order
 * of the texts, and readers go by position, so list and directory rows have to stay aligned.
 * allLeas and allPrograms choose their SQL conditions by group and pass each result row through
 * these functions. An empty value in a required column raises an error and ends the whole read.
 */
#include "app/mainwindow/SelectionRows.h"

#include "core/clsGlobalParam.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"

namespace app::SelectionRows {

namespace {

using platform::Value;

// Both Null and an empty text raise error 94, so the texts read through here are present in every
// finished row.
Value required(const platform::db::Recordset& rs, const QString& field)
{
    const Value value = rs.value(field);
    if (value.isEmptyOrNull())
        throw platform::errors::AppError(94, QStringLiteral("Invalid use of Null"));
    return value;
}

QString text(const platform::db::Recordset& rs, const QString& field)
{
    return rs.value(field).toString();
}

QString schoolCode(const Value& schoolId)
{
    // Pads to seven digits: 12 becomes "0000012", and a missing school becomes "0000000".
    return QStringLiteral("%1").arg(schoolId.isEmptyOrNull() ? 0 : schoolId.toLong(), 7, 10, QLatin1Char('0'));
}

// Appends the region values to params and returns as many question marks. It must therefore be
// called when params holds just the values of the placeholders that stand earlier in the SQL.
QString regionPlaceholders(
    std::vector<Value>& params, platform::db::Connection& connection, const core::clsGlobalParam& window, qint32 year)
{
    const auto rows = connection.query(QStringLiteral("SELECT SELPA_AU_REGION FROM KIV_LEAS WHERE LEA_TYPE = 5 "
                                                      "AND SCHOOL_DISTRICT_ID = ? AND STAT_TYPE = 'OPEN' "
                                                      "AND FISCAL_YEAR = ?"),
        {window.DistrictID, year});
    QStringList marks;
    for (; !rows->eof(); rows->moveNext()) {
        marks.append(QStringLiteral("?"));
        params.push_back(rows->value(0));
    }
    // With no open SELPA row for the district, the window's own region is used. This also keeps
    // the IN list from being empty, which would not be valid SQL.
    if (marks.isEmpty()) {
        marks.append(QStringLiteral("?"));
        params.push_back(window.AURegion);
    }
    return marks.join(QStringLiteral(", "));
}

} // namespace

// Nine texts: district, school, both names, county, correction mark, LEA type, SELPA and SELPA
// county. The last is empty for other lists, without reading the column, so the length stays the
// same.
QStringList leaRowOfList(const platform::db::Recordset& rs, bool selpaList)
{
    return {required(rs, QStringLiteral("DISTRICT_ID")).toString(), schoolCode(rs.value(QStringLiteral("SCHOOL_ID"))),
        text(rs, QStringLiteral("DISTRICT_NAME")), text(rs, QStringLiteral("SCHOOL_NAME")),
        required(rs, QStringLiteral("COUNTY_ID")).toString(), required(rs, QStringLiteral("CORRECTED")).toString(),
        required(rs, QStringLiteral("LEA_TYPE")).toString(), text(rs, QStringLiteral("SELPA_ID")),
        selpaList ? text(rs, QStringLiteral("SELPA_COUNTY")) : QString()};
}

// The same nine positions under the directory's column names, for example SELPA_DISTRICTREGION at
// index 7 and AU_COUNTY at index 8.
QStringList leaRowOfDirectory(const platform::db::Recordset& rs)
{
    return {required(rs, QStringLiteral("SCHOOL_DISTRICT_ID")).toString(),
        schoolCode(rs.value(QStringLiteral("SCHOOL_ID"))), text(rs, QStringLiteral("SCHOOL_DISTRICT_NAME")),
        text(rs, QStringLiteral("SCHOOL_NAME")), required(rs, QStringLiteral("COUNTY_ID")).toString(),
        required(rs, QStringLiteral("PY_LEA_CORRECTED")).toString(),
        required(rs, QStringLiteral("LEA_TYPE")).toString(), text(rs, QStringLiteral("SELPA_DISTRICTREGION")),
        text(rs, QStringLiteral("AU_COUNTY"))};
}

QStringList programRowOfList(const platform::db::Recordset& rs)
{
    return {required(rs, QStringLiteral("FORM_DISPLAY_NAME")).toString(),
        required(rs, QStringLiteral("FORM_NO")).toString(), required(rs, QStringLiteral("FORM_NAME")).toString(),
        required(rs, QStringLiteral("CORRECTED")).toString(), required(rs, QStringLiteral("PROGRAM_TYPE")).toString()};
}

// The year, group, school and region of group 5 come from global, the county and district from
// window. A group without a case gets an empty result and no query is run.
TextRows allLeas(
    platform::db::Connection& connection, const core::clsGlobalParam& global, const core::clsGlobalParam& window)
{
    const qint32 county = window.CountyID;
    const qint32 district = window.DistrictID;
    const qint32 year = global.ReportYear;
    QString conditions;
    std::vector<Value> params;
    bool ordered = true;
    const QString districtRow = QStringLiteral("(COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = 3)");
    // A Null CHARTER_TYPE makes the comparison unknown in SQL, so such a row is left out as well.
    const QString charterRows = QStringLiteral("(COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = 4 "
                                               "AND CHARTER_ID = 'Y' AND CHARTER_TYPE <> 4)");
    switch (global.LogonUserGroup) {
    case 2:
        // Charter schools whose supplement their district fills are not the
        // county office's; a flag left Null is not known to be "no" either.
        conditions = QStringLiteral("(COUNTY_ID = ? AND LEA_TYPE = 2) OR (COUNTY_ID = ? AND LEA_TYPE = 3) "
                                    "OR (COUNTY_ID = ? AND LEA_TYPE = 4 AND CHARTER_ID = 'Y' "
                                    "AND CS_BA_CHARTER_FILL_BY_DIST = 0) "
                                    "OR (AU_COUNTY = ? AND LEA_TYPE IN (2, 3, 5))");
        // The county is given four times, once for each placeholder in the four alternatives.
        params = {county, county, county, county};
        break;
    case 3:
        // Set before the conditions are built, because regionPlaceholders appends to it. With
        // county 10, district 62000 and regions AB and CD the list ends as 10, 62000, AB, CD, 10,
        // 62000.
        params = {county, district};
        if (global.bSelpaAu) {
            conditions = districtRow
                + QStringLiteral(
                    " OR (LEA_TYPE IN (3, 2, 5) AND SELPA_AU_REGION IN (%1) AND SELPA_AU_REGION IS NOT NULL "
                    "AND SELPA_DISTRICTREGION IS NOT NULL)")
                      .arg(regionPlaceholders(params, connection, window, year));
        } else {
            conditions = districtRow
                + QStringLiteral(" OR (LEA_TYPE IN (3, 2, 5) AND SCHOOL_DISTRICT_ID = ? "
                                 "AND SELPA_DISTRICTREGION IS NOT NULL)");
            // Stands between the values of the district row and those of the charter rows, as its
            // placeholder does.
            params.push_back(district);
        }
        conditions += QStringLiteral(" OR ") + charterRows;
        params.insert(params.end(), {county, district});
        break;
    case 4:
        conditions = QStringLiteral("COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND CHARTER_ID = 'Y' "
                                    "AND LEA_TYPE = 4");
        params = {county, district, global.SchoolId};
        break;
    case 7:
        conditions = QStringLiteral("COUNTY_ID = ? AND LEA_TYPE = 2");
        params = {county};
        break;
    case 5:
        conditions = QStringLiteral("LEA_TYPE IN (3, 2, 5) AND SELPA_AU_REGION = ? AND SELPA_AU_REGION IS NOT NULL "
                                    "AND SELPA_DISTRICTREGION IS NOT NULL");
        params = {global.AURegion};
        // The rows of this group come in whatever order the database returns them.
        ordered = false;
        break;
    default:
        return {};
    }
    // Every row set lies in the working fiscal year: the directory holds a row per year.
    params.insert(params.begin(), year);
    QString sql = QStringLiteral("SELECT DISTINCT SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, "
                                 "COUNTY_ID, PY_LEA_CORRECTED, LEA_TYPE, SELPA_DISTRICTREGION, AU_COUNTY FROM KIV_LEAS "
                                 "WHERE STAT_TYPE = 'OPEN' AND FISCAL_YEAR = ? AND (")
        + conditions + QLatin1Char(')');
    if (ordered)
        sql += QStringLiteral(" ORDER BY LEA_TYPE, SCHOOL_DISTRICT_ID, SCHOOL_ID, SELPA_DISTRICTREGION");
    const auto rows = connection.query(sql, params);
    TextRows result;
    for (; !rows->eof(); rows->moveNext())
        result.append(leaRowOfDirectory(*rows));
    return result;
}

TextRows allPrograms(platform::db::Connection& connection, qint32 logonUserGroup)
{
    QString conditions;
    switch (logonUserGroup) {
    case 2:
        // The alternatives stand directly after WHERE with nothing else joined by AND, so they
        // need no outer parentheses. Adding a common condition would require them.
        conditions = QStringLiteral("(COE = 'Y' AND CATEGORY IN ('A', 'T', 'CA', 'R')) "
                                    "OR (SCHD = 'Y' AND CATEGORY IN ('A', 'R')) OR (SELPA = 'Y' AND CATEGORY = 'S')");
        break;
    case 3:
        conditions = QStringLiteral("(SCHD = 'Y' AND CATEGORY IN ('A', 'R')) OR (SELPA = 'Y' AND CATEGORY = 'S') "
                                    "OR CHARTER = 'Y'");
        break;
    case 4:
        conditions = QStringLiteral("COE = 'Y' AND CATEGORY = 'CA'");
        break;
    case 5:
        conditions = QStringLiteral("SELPA = 'Y' AND CATEGORY = 'S'");
        break;
    case 7:
        // Form 89 is left out of this group's programs, though group 2 can get it through category
        // 'T'.
        conditions = QStringLiteral("COE = 'Y' AND CATEGORY = 'T' AND FORM_NO <> 89");
        break;
    default:
        return {};
    }
    const auto rows
        = connection.query(QStringLiteral("SELECT DISTINCT FORM_DISPLAY_NAME, FORM_NO, FORM_NAME, 'No' AS CORRECTED, "
                                          "program_type AS PROGRAM_TYPE FROM OZR_MULV_FORMS WHERE ")
            + conditions + QStringLiteral(" ORDER BY PROGRAM_TYPE"));
    TextRows result;
    for (; !rows->eof(); rows->moveNext())
        result.append(programRowOfList(*rows));
    return result;
}

} // namespace app::SelectionRows
