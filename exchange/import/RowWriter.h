#pragma once

#include "platform/value/Value.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform::db {
class Connection;
}

namespace exchange {

// Column names and their values, in the same order.
struct ColumnValues {
    QStringList names;
    std::vector<platform::Value> values;
    void add(const QString& name, const platform::Value& value)
    {
        names << name;
        values.push_back(value);
    }
};

// Writes rows of one table found by their key: a row is updated when it
// exists, else added with its key. The statements' texts are built once for
// the key and column names given, so that many rows of the same shape cost
// no text work (the connection keeps the prepared statements). Names are
// quoted (they must have been checked against the catalogue), values bound.
class KeyedRowWriter {
public:
    KeyedRowWriter(platform::db::Connection& connection, const QString& table, const QStringList& keyNames,
                   const QStringList& setNames);

    // True when the table has a row with the key (values in key order).
    bool exists(const std::vector<platform::Value>& key);

    // Writes the row (set values in the order of setNames); `known` is what
    // exists() just answered for the key, when the caller asked it. True
    // when the row existed. Throws DbError when the database refuses the write.
    bool write(const std::vector<platform::Value>& key, const std::vector<platform::Value>& set,
               std::optional<bool> known = std::nullopt);

private:
    platform::db::Connection& m_connection;
    bool m_setsColumns = false;
    QString m_existsSql;
    QString m_updateSql;
    QString m_insertSql;
    std::vector<int> m_insertedSetColumns; // positions in setNames that are not key columns
    std::vector<platform::Value> m_params; // reused per row
};

// Writes the columns `set` of the row with the key `key` in `table` (see
// KeyedRowWriter). True when the row existed. Throws DbError when the
// database refuses the write.
bool writeRowByKey(platform::db::Connection& connection, const QString& table, const ColumnValues& key,
                   const ColumnValues& set);

// True when the table has a row with the key.
bool rowExists(platform::db::Connection& connection, const QString& table, const ColumnValues& key);

// "a = ? AND b = ?" of the key's names, quoted.
QString keyCondition(const ColumnValues& key);

} // namespace exchange
