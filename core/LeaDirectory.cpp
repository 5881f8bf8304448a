/*
 * Answers questions about rows of KIV_LEAS and flags one of them. The grade functions turn a
 * column value already read by the caller into a number and touch no database. The other two build
 * one SQL statement each and run it on the caller's connection, with values bound to ? marks; only
 * the column name and the conditions become part of the SQL text.
 */
#include "core/LeaDirectory.h"

#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"

namespace core::LeaDirectory {

qint16 lowestGrade(const platform::Value& lowestGradeColumn)
{
    return lowestGradeColumn.isEmptyOrNull() ? qint16(0) : qint16(lowestGradeColumn.toLong());
}

qint16 highestGrade(const platform::Value& highestGradeColumn)
{
    return highestGradeColumn.isEmptyOrNull() ? qint16(12) : qint16(highestGradeColumn.toLong());
}

QString openLeaName(platform::db::Connection& connection, qint32 workingYear, const QString& nameColumn,
    const QString& conditions, std::vector<platform::Value> values)
{
    // The year goes last because its ? stands in ORDER BY, after those of the conditions. The
    // parentheses around the conditions keep an OR in them from letting in rows that are not open.
    values.emplace_back(workingYear);
    // FISCAL_YEAR <> ? is 0 for the working year and 1 for others, so with 2024 bound a 2024 row
    // sorts before a 2023 one; rowid settles ties.
    const platform::Value name = connection.scalar(QStringLiteral("SELECT ") + platform::db::quoteIdentifier(nameColumn)
            + QStringLiteral(" FROM KIV_LEAS WHERE STAT_TYPE = 'OPEN' AND (") + conditions
            + QStringLiteral(") ORDER BY FISCAL_YEAR <> ?, rowid LIMIT 1"),
        values);
    return name.isEmptyOrNull() ? QString() : name.toString();
}

void setPyLeaCorrected(platform::db::Connection& connection, const LeaKey& lea, bool corrected)
{
    // All four key parts must match, so other years of the same LEA keep their flag. STAT_TYPE is
    // not tested, and a key without a row changes nothing.
    connection.execute(QStringLiteral("UPDATE KIV_LEAS SET PY_LEA_CORRECTED = ? WHERE FISCAL_YEAR = ? AND COUNTY_ID = ?"
                                      " AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {corrected ? QStringLiteral("Yes") : QStringLiteral("No"), lea.fiscalYear, lea.countyId, lea.districtId,
            lea.schoolId});
}

} // namespace core::LeaDirectory
