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
    QStringList terms;
    for (size_t i = 0; i < values.size(); ++i)
        terms << column + QStringLiteral(" <> ?");
    return {QLatin1Char('(') + terms.join(QStringLiteral(" AND ")) + QLatin1Char(')'), values};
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

SqlCondition SqlCondition::join(const QString& op, const SqlCondition& other) const
{
    SqlCondition joined{QLatin1Char('(') + sql + QLatin1Char(')') + op + QLatin1Char('(') + other.sql + QLatin1Char(')'),
                        params};
    joined.params.insert(joined.params.end(), other.params.begin(), other.params.end());
    return joined;
}

} // namespace exchange
