#pragma once

#include "platform/value/Value.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace platform::db {

// The order of Recordset::setSort, read from a text such as
// "Where_Clause, Res_County_ID DESC,Line_Name2": field names (or [names], or
// "names" quoted as SQL identifiers, a doubled quote standing for one)
// separated by commas, each optionally followed by ASC or DESC. Null comes
// first in ascending order (last in descending); texts compare without regard
// to case.
class SortOrder {
public:
    SortOrder() = default; // no order

    // Throws DbError (BadCriteria) on text it cannot read.
    static SortOrder parse(const QString& text);

    bool isEmpty() const { return m_keys.empty(); }
    const QString& text() const { return m_text; }

    // Binds field names to indexes; an unknown name throws DbError (BadCriteria).
    void resolveFields(const std::function<int(const QString&)>& fieldIndex);
    // Negative, zero or positive as row a sorts before, with or after row b.
    int compare(std::span<const Value> a, std::span<const Value> b) const;

private:
    struct Key {
        QString fieldName;
        int field = -1;
        bool descending = false;
    };

    std::vector<Key> m_keys;
    QString m_text;
};

} // namespace platform::db
