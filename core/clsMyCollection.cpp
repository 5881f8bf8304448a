/*
 * Implements a list counted from 1 over a vector counted from 0, with set operations built on two
 * primitives: ContainData decides membership and AddUnique keeps results free of repeats.
 * Membership compares upper-cased texts, whereas SameDataAndOrder compares the texts as they
 * stand. Each membership test scans the list, so the set operations take time proportional to the
 * product of the list sizes.
 */
#include "core/clsMyCollection.h"

#include "platform/errors/AppError.h"

namespace core {

namespace {

constexpr int SubscriptOutOfRange = 9;

// Comparing texts makes values of different types the same item when their texts agree.
QString membershipText(const platform::Value& value)
{
    return value.toString().toUpper();
}

// Checks the lower bound only, because Item and setItem each give an index above Count() a meaning
// of their own.
void requireIndex(int index)
{
    if (index < 1)
        throw platform::errors::AppError(SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

} // namespace

void clsMyCollection::Add(const platform::Value& aData)
{
    m_items.push_back(aData);
}

void clsMyCollection::AddUnique(const platform::Value& aData)
{
    if (!ContainData(aData))
        Add(aData);
}

bool clsMyCollection::ContainData(const platform::Value& aData) const
{
    const QString wanted = membershipText(aData);
    for (const platform::Value& item : m_items) {
        if (membershipText(item) == wanted)
            return true;
    }
    return false;
}

void clsMyCollection::removeAll()
{
    m_items.clear();
}

QString clsMyCollection::Join(const QString& Seperator) const
{
    QString text;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (i > 0)
            text += Seperator;
        text += m_items[i].toString();
    }
    return text;
}

platform::Value clsMyCollection::Item(int I) const
{
    requireIndex(I);
    if (I > Count())
        return platform::Value::null();
    return m_items[std::size_t(I - 1)];
}

void clsMyCollection::setItem(int I, const platform::Value& aData)
{
    requireIndex(I);
    // No gap is filled: setItem(10, x) on a list of three items stores x as item 4.
    if (I > Count())
        Add(aData);
    else
        m_items[std::size_t(I - 1)] = aData;
}

clsMyCollection clsMyCollection::Union(const clsMyCollection& aColl) const
{
    clsMyCollection result;
    // AddUnique also drops repeats within this list: "A", "a" joined with "B", "a" gives "A", "B".
    for (const platform::Value& item : m_items)
        result.AddUnique(item);
    for (const platform::Value& item : aColl.m_items)
        result.AddUnique(item);
    return result;
}

clsMyCollection clsMyCollection::Intersect(const clsMyCollection& aColl) const
{
    clsMyCollection result;
    // Walking aColl gives the result its order and case: "ID", "Name" intersected with "name",
    // "id" gives "name", "id".
    for (const platform::Value& item : aColl.m_items) {
        if (ContainData(item))
            result.AddUnique(item);
    }
    return result;
}

clsMyCollection clsMyCollection::Subtract(const clsMyCollection& aColl) const
{
    clsMyCollection result;
    for (const platform::Value& item : m_items) {
        if (!aColl.ContainData(item))
            result.AddUnique(item);
    }
    return result;
}

bool clsMyCollection::SameData(const clsMyCollection& aColl) const
{
    if (Count() != aColl.Count())
        return false;
    // One direction is enough for lists without repeats: with equal counts, finding every item in
    // aColl leaves no other item there.
    for (const platform::Value& item : m_items) {
        if (!aColl.ContainData(item))
            return false;
    }
    return true;
}

bool clsMyCollection::SameDataAndOrder(const clsMyCollection& aColl) const
{
    if (Count() != aColl.Count())
        return false;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // Position and case count here, so "Id" and "ID" differ although SameData treats them as
        // equal.
        if (m_items[i].toString() != aColl.m_items[i].toString())
            return false;
    }
    return true;
}

} // namespace core
