#pragma once

#include "platform/value/Value.h"

#include <QString>
#include <QStringList>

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

// Writes the columns `set` of the row with the key `key` in `table`: the row
// is updated when it exists, else added with its key. Names are quoted (they
// must have been checked against the catalogue), values bound. True when the
// row existed. Throws DbError when the database refuses the write.
bool writeRowByKey(platform::db::Connection& connection, const QString& table, const ColumnValues& key,
                   const ColumnValues& set);

// True when the table has a row with the key.
bool rowExists(platform::db::Connection& connection, const QString& table, const ColumnValues& key);

// "a = ? AND b = ?" of the key's names, quoted.
QString keyCondition(const ColumnValues& key);

} // namespace exchange
