/*
 * Keeps keyed and unkeyed items in one vector in the order added; lookups by key share one linear
 * search, and lookups by position count from 1.
 */
#include "platform/value/KeyedCollection.h"

#include <stdexcept>

namespace platform {

int KeyedCollection::indexOf(const QString& key) const
{
    // An empty key marks an item without one, so it matches nothing, and add() accepts several
    // such items.
    for (int i = 0; i < count(); ++i)
        if (!key.isEmpty() && m_items[i].first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void KeyedCollection::add(const Value& item, const QString& key)
{
    if (!key.isEmpty() && indexOf(key) >= 0)
        throw std::invalid_argument("key is already associated with an element of this collection");
    m_items.emplace_back(key, item);
}

bool KeyedCollection::contains(const QString& key) const { return indexOf(key) >= 0; }

// The reference points into the vector, so a later add() or remove() can leave it dangling.
const Value& KeyedCollection::item(const QString& key) const
{
    const int i = indexOf(key);
    if (i < 0)
        throw std::out_of_range("no item with key " + key.toStdString());
    return m_items[i].second;
}

const Value& KeyedCollection::item(int oneBasedIndex) const
{
    if (oneBasedIndex < 1 || oneBasedIndex > count())
        throw std::out_of_range("collection index out of range");
    return m_items[oneBasedIndex - 1].second;
}

void KeyedCollection::remove(const QString& key)
{
    const int i = indexOf(key);
    if (i < 0)
        throw std::out_of_range("no item with key " + key.toStdString());
    m_items.erase(m_items.begin() + i);
}

} // namespace platform
