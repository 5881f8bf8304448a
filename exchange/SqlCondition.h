#pragma once

#include "platform/value/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace exchange {

// A condition of a WHERE clause with its values bound by position. Column
// names are written by the code; every value is a parameter.
struct SqlCondition {
    QString sql;
    std::vector<platform::Value> params;

    static SqlCondition always() { return {QStringLiteral("1 = 1"), {}}; }
    static SqlCondition never() { return {QStringLiteral("1 = 0"), {}}; }
    // column = value / column <> value
    static SqlCondition equals(const QString& column, const platform::Value& value);
    static SqlCondition differs(const QString& column, const platform::Value& value);
    // The column differs from every value: c NOT IN (?, ...); true for no value.
    static SqlCondition differsFromAll(const QString& column, const std::vector<platform::Value>& values);
    // The column is one of the values: c IN (?, ?); false for no value.
    static SqlCondition isOneOf(const QString& column, const std::vector<platform::Value>& values);
    // The columns, taken together, equal one of the rows of values:
    // (c1, c2) IN (VALUES (?, ?), ...); false for no row. However many rows,
    // the condition stays one shallow expression (SQLite limits the depth of
    // chained AND and OR).
    static SqlCondition rowIn(const QStringList& columns, const std::vector<std::vector<platform::Value>>& rows);

    SqlCondition operator&&(const SqlCondition& other) const { return join(QStringLiteral(" AND "), other); }
    SqlCondition operator||(const SqlCondition& other) const { return join(QStringLiteral(" OR "), other); }
    SqlCondition operator!() const { return {QStringLiteral("NOT (") + sql + QLatin1Char(')'), params}; }

private:
    SqlCondition join(const QString& op, const SqlCondition& other) const;
};

} // namespace exchange
