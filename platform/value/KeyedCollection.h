#pragma once

#include "platform/value/Value.h"

#include <QString>
#include <utility>
#include <vector>

namespace platform {

// An ordered collection of values with optional text keys, compared without
// regard to case: the keyed collection that callers pass to the components
// (the validation parameters "DistrictType", "LogonDistrictID", ...).
class KeyedCollection {
public:
    // Adds an item; a key already present throws std::invalid_argument.
    void add(const Value& item, const QString& key = QString());
    bool contains(const QString& key) const;
    // The item of a key; a key not present throws std::out_of_range.
    const Value& item(const QString& key) const;
    const Value& item(int oneBasedIndex) const;
    int count() const { return static_cast<int>(m_items.size()); }
    void remove(const QString& key);
    void clear() { m_items.clear(); }

private:
    int indexOf(const QString& key) const;
    std::vector<std::pair<QString, Value>> m_items;
};

} // namespace platform
