/*
 * Builds parameterised SELECT statements over the screen catalogue and an LEA's status rows; the
 * SQL text and its values travel together in a SqlQuery. Values are matched to the question marks
 * by position, so a condition and its values must be appended in the same order. Both builders
 * fork on formNumbers: with a number list the flag and corrected P-2 options are ignored, without
 * one they help decide the rows.
 */
#include "app/mainwindow/FormsListQuery.h"

#include "core/clsGlobalParam.h"
#include "platform/db/Connection.h"

#include <QStringList>

namespace app {

namespace {

using platform::Value;

// The R alias needs the PY_CORRECTION_REASON join, so this set fits the standard list alone. %1
// must be filled by a single arg() call: the text put in contains %08X, which a second call could
// take for another place marker.
const QString StandardColumns = QStringLiteral(
    "F.SELECTED AS SELECTED, F.FORM_DISPLAY_NAME AS FORM_DISPLAY_NAME, S.PY_FORMS_CORRECTED AS CORRECTED, "
    "R.PY_REASON_DESC AS REASON_CODE, F.FORM_TITLE1 AS FORM_TITLE1, F.FORM_NAME AS FORM_NAME, F.FORM_NO AS FORM_NO, "
    "%1 AS CERTIFICATE_NUMBER, S.NUM_RECORD AS NUM_RECORD, S.NUM_ERROR AS NUM_ERROR, S.NUM_WARNING AS NUM_WARNING, "
    "S.LAST_MODIFIED_DATE AS LAST_MODIFIED_DATE, S.LAST_EDIT_CHECK_DATE AS LAST_EDIT_CHECK_DATE, "
    "S.LAST_EXPORT_DATE AS LAST_EXPORT_DATE, S.LAST_IMPORT_DATE AS LAST_IMPORT_DATE, "
    "S.PY_CORRECTION_NOTE AS PY_CORRECTION_NOTE, S.PY_REASON_CODE AS PY_REASON_CODE, "
    "F.program_type AS PROGRAM_TYPE");

const QString NumberColumns = QStringLiteral(
    "F.SELECTED AS SELECTED, F.FORM_DISPLAY_NAME AS FORM_DISPLAY_NAME, F.FORM_TITLE1 AS FORM_TITLE1, "
    "F.FORM_NAME AS FORM_NAME, F.FORM_NO AS FORM_NO, %1 AS CERTIFICATE_NUMBER, S.NUM_RECORD AS NUM_RECORD, "
    "S.NUM_ERROR AS NUM_ERROR, S.NUM_WARNING AS NUM_WARNING, S.LAST_MODIFIED_DATE AS LAST_MODIFIED_DATE, "
    "S.LAST_EDIT_CHECK_DATE AS LAST_EDIT_CHECK_DATE, S.LAST_EXPORT_DATE AS LAST_EXPORT_DATE, "
    "S.LAST_IMPORT_DATE AS LAST_IMPORT_DATE, F.program_type AS PROGRAM_TYPE");

// The group certificate number's 32-bit pattern as eight hexadecimal digits.
const QString HexCertificate = QStringLiteral("CASE WHEN S.CERTIFICATE_NUMBER IS NULL THEN NULL "
                                              "ELSE printf('%08X', S.CERTIFICATE_NUMBER & 4294967295) END");

// Three gives "?, ?, ?"; zero gives an empty string, so the caller then writes empty parentheses.
QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

// The prefix has to end in IN, as just the bracketed list is added here. Numbers are bound in list
// order, duplicates included: 5, 5, 9 gives three marks and three values.
void appendNumbers(SqlQuery& query, const QString& prefix, const QList<qint32>& numbers)
{
    query.sql += prefix + QLatin1Char('(') + placeholders(numbers.size()) + QLatin1Char(')');
    for (qint32 number : numbers)
        query.params.push_back(number);
}

} // namespace

std::optional<qint32> charterTypeOf(platform::db::Connection& connection, const core::clsGlobalParam& context)
{
    return charterTypeOf(connection, context.ReportYear, context.CountyID, context.DistrictID, context.SchoolId);
}

SqlQuery applicableScreensQuery(const FormsListRequest& request, const QString& periodText)
{
    SqlQuery query;
    query.sql = QStringLiteral("SELECT FORM_NO FROM OZR_MULV_FORMS WHERE REPORTING_PERIOD LIKE ?");
    query.params = {reportingPeriodPattern(periodText)};
    // An empty number list still counts as given and takes this branch; an absent one falls
    // through to the flag test.
    if (request.formNumbers) {
        appendNumbers(query, QStringLiteral(" AND FORM_NO IN "), *request.formNumbers);
        return query;
    }
    // A column name cannot be bound as a parameter, so it goes into the text. An empty name turns
    // into 0 = 1, which keeps the statement valid and yields no rows.
    const QString flag = catalogueFlagColumn(request.flagColumn);
    query.sql
        += flag.isEmpty() ? QStringLiteral(" AND 0 = 1") : QStringLiteral(" AND ") + flag + QStringLiteral(" = 'Y'");
    if (request.correctedP2)
        query.sql += QStringLiteral(" AND FORM_NO NOT IN (27, 28)");
    return query;
}

SqlQuery formsListQuery(
    platform::db::Connection& connection, const FormsListRequest& request, const core::clsGlobalParam& context)
{
    const QString statusOfTheLea = QStringLiteral(" AND S.COUNTY_ID = ? AND S.SCHOOL_DISTRICT_ID = ? "
                                                  "AND S.SCHOOL_ID = ? AND S.FISCAL_YEAR = ? AND S.PERIOD_ID = ?");
    // The five values stand in the order of the five marks above: county, district, school, year,
    // period.
    const std::vector<Value> lea{
        context.CountyID, context.DistrictID, context.SchoolId, context.ReportYear, context.ReportPeriod};
    SqlQuery query;
    if (request.formNumbers) {
        // WHERE 1 = 1 lets the conditions that follow start with AND. The mask in HexCertificate
        // keeps the low 32 bits, so -1 prints as FFFFFFFF and 255 as 000000FF.
        query.sql = QStringLiteral("SELECT ") + NumberColumns.arg(HexCertificate)
            + QStringLiteral(
                " FROM OZR_MULV_FORMS F INNER JOIN LEA_FORMS_STATUS S ON S.FORM_NO = F.FORM_NO WHERE 1 = 1");
        appendNumbers(query, QStringLiteral(" AND F.FORM_NO IN "), *request.formNumbers);
        query.sql += statusOfTheLea;
        query.params.insert(query.params.end(), lea.begin(), lea.end());
        const SqlQuery yearAndPeriod = yearAndPeriodConditions(connection, context.ReportYear, context.PeriodText);
        query.sql += yearAndPeriod.sql;
        query.params.insert(query.params.end(), yearAndPeriod.params.begin(), yearAndPeriod.params.end());
    } else {
        query.sql = QStringLiteral("SELECT ") + StandardColumns.arg(HexCertificate)
            + QStringLiteral(" FROM OZR_MULV_FORMS F INNER JOIN LEA_FORMS_STATUS S ON S.FORM_NO = F.FORM_NO "
                             "LEFT JOIN PY_CORRECTION_REASON R ON R.PY_REASON_CODE = S.PY_REASON_CODE WHERE 1 = 1");
        ListedScreensFilter filter;
        filter.flagColumn = request.flagColumn;
        filter.category = request.category;
        filter.correctedP2 = request.correctedP2;
        filter.logonUserGroup = context.LogonUserGroup;
        filter.reportYear = context.ReportYear;
        filter.periodText = context.PeriodText;
        const SqlQuery listed = listedScreensConditions(connection, filter);
        // The listed conditions come before the LEA's in the text, so their values go first too.
        query.sql += listed.sql + statusOfTheLea;
        query.params = listed.params;
        query.params.insert(query.params.end(), lea.begin(), lea.end());
    }
    query.sql += QStringLiteral(" ORDER BY F.OrderNo");
    return query;
}

} // namespace app
