#include "app/mainwindow/FormsListQuery.h"

#include "core/clsGlobalParam.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"

#include <QStringList>

namespace app {

namespace {

using platform::Value;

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
const QString HexCertificate = QStringLiteral(
    "CASE WHEN S.CERTIFICATE_NUMBER IS NULL THEN NULL "
    "ELSE printf('%08X', S.CERTIFICATE_NUMBER & 4294967295) END");

// Only the four flag columns of the catalogue are ever tested.
QString checkedFlag(const QString& column)
{
    static const QStringList flags{QStringLiteral("COE"), QStringLiteral("SCHD"), QStringLiteral("CHARTER"),
        QStringLiteral("SELPA")};
    return flags.contains(column) ? column : QString();
}

QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

// The forms a list leaves out in the period mode for the logged-on group.
QList<qint32> excludedForms(bool correctedP2, qint32 logonUserGroup)
{
    if (correctedP2)
        return logonUserGroup == 7 ? QList<qint32>{89, 27, 28} : QList<qint32>{27, 28};
    return logonUserGroup == 7 ? QList<qint32>{89, 30} : QList<qint32>{};
}

void appendNumbers(SqlQuery& query, const QString& prefix, const QList<qint32>& numbers)
{
    query.sql += prefix + QLatin1Char('(') + placeholders(numbers.size()) + QLatin1Char(')');
    for (qint32 number : numbers)
        query.params.push_back(number);
}

QString periodPattern(const QString& periodText)
{
    return QLatin1Char('%') + periodText + QLatin1Char('%');
}

} // namespace

std::optional<qint32> charterTypeOf(platform::db::Connection& connection, const core::clsGlobalParam& context)
{
    const Value type = connection.scalar(
        QStringLiteral("SELECT CHARTER_TYPE FROM KIV_LEAS WHERE LEA_TYPE = 4 AND CHARTER_ID = 'Y' AND STAT_TYPE = 'OPEN' "
                       "AND FISCAL_YEAR = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {context.ReportYear, context.CountyID, context.DistrictID, context.SchoolId});
    if (type.isEmptyOrNull() || !type.isNumeric())
        return std::nullopt;
    return qint32(type.toLong());
}

bool isCountyOfficeDistrictId(qint32 districtId)
{
    return QString::number(districtId).startsWith(QLatin1String("10"));
}

FormsListFlag formsListFlag(qint32 userGroup, qint32 logonUserGroup, qint32 districtId,
    std::optional<qint32> charterType)
{
    if (userGroup == 4 && logonUserGroup == 2)
        return {QStringLiteral("COE"), QStringLiteral("Charter School(s)")};
    switch (userGroup) {
    case 2:
        return {QStringLiteral("COE"), QStringLiteral("County Offices of Zerirovad")};
    case 7:
        return {QStringLiteral("COE"), QStringLiteral("County Auditor")};
    case 3:
        return {QStringLiteral("SCHD"), QStringLiteral("District(s)")};
    case 4: {
        const bool countyCharter = isCountyOfficeDistrictId(districtId) || charterType == 5;
        return {countyCharter ? QStringLiteral("COE") : QStringLiteral("CHARTER"), QStringLiteral("Charter School(s)")};
    }
    case 5:
        return {QStringLiteral("SELPA"), QStringLiteral("SELPA LEA(s)")};
    default:
        return {QStringLiteral("SCHD"), QStringLiteral("School District(s)")};
    }
}

SqlQuery applicableScreensQuery(const FormsListRequest& request, const QString& periodText)
{
    SqlQuery query;
    query.sql = QStringLiteral("SELECT FORM_NO FROM OZR_MULV_FORMS WHERE REPORTING_PERIOD LIKE ?");
    query.params = {periodPattern(periodText)};
    if (request.formNumbers) {
        appendNumbers(query, QStringLiteral(" AND FORM_NO IN "), *request.formNumbers);
        return query;
    }
    const QString flag = checkedFlag(request.flagColumn);
    query.sql += flag.isEmpty() ? QStringLiteral(" AND 0 = 1") : QStringLiteral(" AND ") + flag + QStringLiteral(" = 'Y'");
    if (request.correctedP2)
        query.sql += QStringLiteral(" AND FORM_NO NOT IN (27, 28)");
    return query;
}

SqlQuery formsListQuery(platform::db::Connection& connection, const FormsListRequest& request,
    const core::clsGlobalParam& context)
{
    const QString yearColumn = QStringLiteral("FY_") + QString::number(context.ReportYear);
    const bool yearKnown = platform::db::Catalog(connection).hasColumn(QStringLiteral("OZR_MULV_FORMS"), yearColumn);

    SqlQuery query;
    if (request.formNumbers) {
        query.sql = QStringLiteral("SELECT ") + NumberColumns.arg(HexCertificate)
            + QStringLiteral(" FROM OZR_MULV_FORMS F INNER JOIN LEA_FORMS_STATUS S ON S.FORM_NO = F.FORM_NO WHERE 1 = 1");
        appendNumbers(query, QStringLiteral(" AND F.FORM_NO IN "), *request.formNumbers);
    } else {
        query.sql = QStringLiteral("SELECT ") + StandardColumns.arg(HexCertificate)
            + QStringLiteral(" FROM OZR_MULV_FORMS F INNER JOIN LEA_FORMS_STATUS S ON S.FORM_NO = F.FORM_NO "
                             "LEFT JOIN PY_CORRECTION_REASON R ON R.PY_REASON_CODE = S.PY_REASON_CODE WHERE 1 = 1");
        const QString flag = checkedFlag(request.flagColumn);
        query.sql += flag.isEmpty() ? QStringLiteral(" AND 0 = 1")
                                    : QStringLiteral(" AND F.") + flag + QStringLiteral(" = 'Y'");
        const QList<qint32> excluded = excludedForms(request.correctedP2, context.LogonUserGroup);
        if (!excluded.isEmpty())
            appendNumbers(query, QStringLiteral(" AND F.FORM_NO NOT IN "), excluded);
        if (request.category) {
            query.sql += QStringLiteral(" AND F.CATEGORY = ?");
            query.params.push_back(*request.category);
        }
    }
    query.sql += QStringLiteral(" AND S.COUNTY_ID = ? AND S.SCHOOL_DISTRICT_ID = ? AND S.SCHOOL_ID = ? "
                                "AND S.FISCAL_YEAR = ? AND S.PERIOD_ID = ?");
    query.params.insert(query.params.end(),
        {context.CountyID, context.DistrictID, context.SchoolId, context.ReportYear, context.ReportPeriod});
    query.sql += yearKnown ? QStringLiteral(" AND F.") + platform::db::quoteIdentifier(yearColumn) + QStringLiteral(" = 'Y'")
                           : QStringLiteral(" AND 0 = 1");
    query.sql += QStringLiteral(" AND F.REPORTING_PERIOD LIKE ? ORDER BY F.OrderNo");
    query.params.push_back(periodPattern(context.PeriodText));
    return query;
}

} // namespace app
