#pragma once

#include "platform/value/Value.h"

#include <QString>

#include <vector>

namespace platform::db {
class Catalog;
}

namespace core {

// A condition "column = value" of a lookup or a delete. The column must be a
// column of the table; the value is bound, never written into the SQL text.
// A Null (or Empty) value stands for "column IS NULL".
struct ColumnCondition {
    QString column;
    platform::Value value;
};
using ColumnConditions = std::vector<ColumnCondition>;

// The text " WHERE a = ? AND b IS NULL ..." for the conditions (empty text
// when there are none), appending the values to bind to `params`. Throws
// DbError when a column is not a column of `table`.
QString whereClauseFor(const platform::db::Catalog& catalog, const QString& table,
    const ColumnConditions& conditions, std::vector<platform::Value>& params);

// Throws DbError unless `table` is a table or view of the database.
void requireKnownTable(const platform::db::Catalog& catalog, const QString& table);

} // namespace core
