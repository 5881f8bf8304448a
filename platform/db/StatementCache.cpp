/*
 * Hands out prepared statements by SQL text, each through a lease, and reuses a parsed one where
 * it can. A map finds the entry of a text, while a list orders the texts by last use; both change
 * together, or eviction would pick a text the map does not hold. Cache and lease share the entry,
 * so evicting or clearing it leaves a running statement alive until its lease ends.
 */
#include "platform/db/StatementCache.h"

#include <utility>

namespace platform::db {

namespace {

// The word must end where it matches: "END" fits "end;" but not "ENDING".
bool startsWithWord(QStringView text, QLatin1StringView word)
{
    return text.size() >= word.size() && text.first(word.size()).compare(word, Qt::CaseInsensitive) == 0
        && (text.size() == word.size() || !text[word.size()].isLetterOrNumber());
}

} // namespace

StatementCache::Lease::Lease(std::shared_ptr<Entry> entry)
    : m_entry(std::move(entry))
{
    m_entry->inUse = true;
}

StatementCache::Lease::~Lease()
{
    // A lease that was moved from holds no entry and has nothing to release.
    if (!m_entry)
        return;
    // Reset ends the statement's read of the database; its bindings go so
    // that the texts of the last row are not kept.
    m_entry->statement.reset();
    m_entry->statement.clearBindings();
    m_entry->inUse = false;
}

std::shared_ptr<const RecordsetShape> StatementCache::Lease::shape() const
{
    // A shape kept at count 0 is withheld once the count is 1, as the columns may differ.
    if (m_entry->shapeAt != m_entry->statement.timesPreparedAgain())
        return nullptr;
    return m_entry->shape;
}

void StatementCache::Lease::keepShape(std::shared_ptr<const RecordsetShape> shape) const
{
    m_entry->shape = std::move(shape);
    m_entry->shapeAt = m_entry->statement.timesPreparedAgain();
}

bool StatementCache::isKept(const QString& sql)
{
    const QStringView text = QStringView(sql).trimmed();
    static const QLatin1StringView Kept[] = {
        QLatin1StringView("SELECT"), QLatin1StringView("INSERT"), QLatin1StringView("UPDATE"),
        QLatin1StringView("DELETE"), QLatin1StringView("REPLACE"), QLatin1StringView("WITH"),
        QLatin1StringView("SAVEPOINT"), QLatin1StringView("RELEASE"), QLatin1StringView("BEGIN"),
        QLatin1StringView("COMMIT"), QLatin1StringView("ROLLBACK"), QLatin1StringView("END"),
    };
    for (const QLatin1StringView word : Kept) {
        if (startsWithWord(text, word))
            return true;
    }
    return false;
}

StatementCache::Lease StatementCache::acquire(Connection& connection, const QString& sql)
{
    const auto found = m_entries.find(sql);
    if (found != m_entries.end()) {
        Slot& slot = found->second;
        if (!slot.entry->inUse) {
            // Splicing moves the list node itself, so slot.order stays valid.
            m_order.splice(m_order.begin(), m_order, slot.order);
            return Lease(slot.entry);
        }
        return Lease(std::make_shared<Entry>(Entry{Statement(connection, sql), false, nullptr, -1}));
    }
    // Prepared before anything is evicted, so that a syntax error leaves the cache as it was.
    auto entry = std::make_shared<Entry>(Entry{Statement(connection, sql), false, nullptr, -1});
    if (!isKept(sql))
        return Lease(std::move(entry));
    if (m_entries.size() >= Capacity) {
        m_entries.erase(m_order.back());
        m_order.pop_back();
    }
    m_order.push_front(sql);
    m_entries.emplace(sql, Slot{entry, m_order.begin()});
    return Lease(std::move(entry));
}

void StatementCache::clear()
{
    m_entries.clear();
    m_order.clear();
}

} // namespace platform::db
