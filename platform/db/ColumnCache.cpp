/*
 * Holds column lists for one schema state at a time: a lookup under another state misses, and the
 * next keep under it empties the map first.
 */
#include "platform/db/ColumnCache.h"

namespace platform::db {

const std::vector<ColumnInfo>* ColumnCache::find(const QString& schema, const QString& table) const
{
    if (schema != m_schema)
        return nullptr;
    const auto found = m_columns.constFind(table);
    // Points into the hash, so it is valid only until the next keep or clear.
    return found == m_columns.constEnd() ? nullptr : &found.value();
}

void ColumnCache::keep(const QString& schema, const QString& table, std::vector<ColumnInfo> columns)
{
    if (schema != m_schema) {
        m_columns.clear();
        m_schema = schema;
    }
    m_columns.insert(table, std::move(columns));
}

void ColumnCache::clear()
{
    m_columns.clear();
    m_schema.clear();
}

} // namespace platform::db
