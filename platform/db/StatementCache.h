#pragma once

#include "platform/db/Statement.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

namespace platform::db {

class Connection;
struct RecordsetShape;

// Prepared statements of one connection kept by their SQL text, so that a
// statement run again and again (a row written per call, a savepoint per
// row) is parsed once. Only data and transaction statements are kept:
// SQLite prepares them again by itself when the schema changed, while a
// PRAGMA may carry its answer from the time it was prepared. A statement is
// reset and its bindings cleared when its lease ends, so that a kept
// statement holds no read lock (DETACH, DROP and VACUUM need none running).
// The least recently used statement goes when the cache is full.
class StatementCache {
    struct Entry {
        Statement statement;
        bool inUse = false;
        // What a recordset read of the statement's columns, and when.
        std::shared_ptr<const RecordsetShape> shape;
        int shapeAt = -1;
    };
    using Order = std::list<QString>; // most recently used first

public:
    static constexpr std::size_t Capacity = 256;

    // A statement to run, reset and released when the lease goes.
    class Lease {
    public:
        Lease(Lease&& other) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();
        Statement& operator*() const { return m_entry->statement; }
        Statement* operator->() const { return &m_entry->statement; }

        // The fields a recordset read of the statement's columns, kept with
        // it; null when none were kept or SQLite prepared the statement again
        // since (ask after the first step).
        std::shared_ptr<const RecordsetShape> shape() const;
        void keepShape(std::shared_ptr<const RecordsetShape> shape) const;

    private:
        friend class StatementCache;
        explicit Lease(std::shared_ptr<Entry> entry);
        std::shared_ptr<Entry> m_entry; // outlives a clear() of the cache
    };

    // The kept statement of `sql`, else a newly prepared one (kept when it
    // may be). A statement already leased (the same text run while it runs)
    // is not shared: the caller gets one of its own. Throws DbError as
    // Statement does.
    Lease acquire(Connection& connection, const QString& sql);

    // Finalizes every kept statement (before the connection closes).
    void clear();

    std::size_t size() const { return m_entries.size(); }

    static bool isKept(const QString& sql);

private:
    struct Slot {
        std::shared_ptr<Entry> entry;
        Order::iterator order;
    };
    struct TextHash {
        std::size_t operator()(const QString& text) const { return qHash(text); }
    };

    std::unordered_map<QString, Slot, TextHash> m_entries;
    Order m_order;
};

} // namespace platform::db
