/*
 * Builds pieces of WHERE clauses as text with question marks and a list of values beside it. The
 * operators combine finished pieces, and each step keeps the values in the order of their marks,
 * as binding goes by position.
 */
#include "exchange/SqlCondition.h"

#include <QStringList>

namespace exchange {

SqlCondition SqlCondition::equals(const QString& column, const platform::Value& value)
{
    return {column + QStringLiteral(" = ?"), {value}};
}

SqlCondition SqlCondition::differs(const QString& column, const platform::Value& value)
{
    return {column + QStringLiteral(" <> ?"), {value}};
}

SqlCondition SqlCondition::differsFromAll(const QString& column, const std::vector<platform::Value>& values)
{
    if (values.empty())
        return always();
    // NOT (c IN (...)) is NULL when the column is NULL, so such a row is matched neither here nor
    // by isOneOf.
    return !isOneOf(column, values);
}

SqlCondition SqlCondition::isOneOf(const QString& column, const std::vector<platform::Value>& values)
{
    if (values.empty())
        return never();
    QStringList marks;
    for (size_t i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    return {column + QStringLiteral(" IN (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')'), values};
}

SqlCondition SqlCondition::rowIn(const QStringList& columns, const std::vector<std::vector<platform::Value>>& rows)
{
    if (rows.empty() || columns.isEmpty())
        return never();
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString row = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    QStringList valueRows;
    SqlCondition condition;
    // Columns a, b with the rows (1, 2) and (3, 4) give (a, b) IN (VALUES (?, ?), (?, ?)) and the
    // parameters 1, 2, 3, 4. Each row must hold one value per column.
    for (const std::vector<platform::Value>& values : rows) {
        valueRows << row;
        condition.params.insert(condition.params.end(), values.begin(), values.end());
    }
    condition.sql = QLatin1Char('(') + columns.join(QStringLiteral(", ")) + QStringLiteral(") IN (VALUES ")
        + valueRows.join(QStringLiteral(", ")) + QLatin1Char(')');
    return condition;
}

SqlCondition SqlCondition::join(const QString& op, const SqlCondition& other) const
{
    // Each side gets its own parentheses, so an OR inside one side cannot regroup with an AND that
    // joins it to the other.
    SqlCondition joined{QLatin1Char('(') + sql + QLatin1Char(')') + op + QLatin1Char('(') + other.sql + QLatin1Char(')'),
                        params};
    joined.params.insert(joined.params.end(), other.params.begin(), other.params.end());
    return joined;
}

} // namespace exchange
