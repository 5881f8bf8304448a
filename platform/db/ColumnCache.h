#pragma once

#include "platform/db/Catalog.h"

#include <QHash>
#include <QString>

#include <vector>

namespace platform::db {

// The columns Catalog read of one connection's tables, kept while the schema
// they were read under stays: screens ask for the same tables' columns and
// keys on every save. The schema is named by every database of the
// connection (main, temp and each attached one), its file and its schema
// version, which SQLite raises on every change of that database's schema;
// whatever changed, the whole cache goes.
class ColumnCache {
public:
    // The columns kept for `table` under `schema`; null when none are.
    const std::vector<ColumnInfo>* find(const QString& schema, const QString& table) const;
    void keep(const QString& schema, const QString& table, std::vector<ColumnInfo> columns);
    void clear();

private:
    QString m_schema;
    QHash<QString, std::vector<ColumnInfo>> m_columns; // by the table name as asked
};

} // namespace platform::db
