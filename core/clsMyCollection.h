#pragma once

#include "platform/value/Value.h"

#include <QString>

#include <vector>

namespace core {

// The ordered list in which the program hands names around (table, column and
// key names). Items are counted from 1. Membership ignores letter case: two
// items are the same when their texts, upper-cased, are equal (no trimming).
// The set operations return new lists and never change their operands.
class clsMyCollection {
public:
    // Appends a copy of the value as item Count() + 1.
    void Add(const platform::Value& aData);
    // Add, unless the list already contains the value.
    void AddUnique(const platform::Value& aData);
    bool ContainData(const platform::Value& aData) const;
    void removeAll();

    // The items as texts, in order, separated by Seperator; "" for an empty list.
    QString Join(const QString& Seperator) const;

    int Count() const { return int(m_items.size()); }
    // Item I (from 1); Null when I is above Count(). An index below 1 throws
    // AppError 9 (subscript out of range).
    platform::Value Item(int I) const;
    // Replaces item I; an index above Count() appends the value instead.
    // An index below 1 throws as Item does.
    void setItem(int I, const platform::Value& aData);

    // Items of this list, then of aColl, without repeats; of items that differ
    // only in case the first one met is kept.
    clsMyCollection Union(const clsMyCollection& aColl) const;
    // Items of aColl that this list contains, in aColl's order and case.
    clsMyCollection Intersect(const clsMyCollection& aColl) const;
    // Items of this list that aColl does not contain.
    clsMyCollection Subtract(const clsMyCollection& aColl) const;
    // Same count, and every item of this list contained in aColl (case ignored).
    bool SameData(const clsMyCollection& aColl) const;
    // Same count and equal items, case included, at every position.
    bool SameDataAndOrder(const clsMyCollection& aColl) const;

    // The bounds of the items: 1 and Count().
    int i1() const { return 1; }
    int i2() const { return Count(); }

private:
    std::vector<platform::Value> m_items;
};

} // namespace core
