/*
 * Turns column conditions into a WHERE clause and refuses table or column names the catalog does
 * not know. Names go into the SQL text only after that check and quoted, while values travel
 * separately through params.
 */
#include "core/ColumnConditions.h"

#include "platform/db/Catalog.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"

#include <QStringList>

namespace core {

using platform::db::DbError;

void requireKnownTable(const platform::db::Catalog& catalog, const QString& table)
{
    if (!catalog.hasTable(table))
        throw DbError(QStringLiteral("\"%1\" is not a table of the database").arg(table), DbError::Misuse);
}

QString whereClauseFor(const platform::db::Catalog& catalog, const QString& table,
    const ColumnConditions& conditions, std::vector<platform::Value>& params)
{
    if (conditions.empty())
        return QString();
    QStringList terms;
    for (const ColumnCondition& condition : conditions) {
        if (!catalog.hasColumn(table, condition.column))
            throw DbError(QStringLiteral("\"%1\" is not a column of %2").arg(condition.column, table),
                DbError::Misuse);
        const QString column = platform::db::quoteIdentifier(condition.column);
        // SQL's "= NULL" is never true, so such a value becomes IS NULL and adds no parameter.
        if (condition.value.isEmptyOrNull()) {
            terms << column + QStringLiteral(" IS NULL");
        } else {
            // Each placeholder is paired with one appended value in the same order; values already
            // in params stay ahead of them.
            terms << column + QStringLiteral(" = ?");
            params.push_back(condition.value);
        }
    }
    return QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

} // namespace core
