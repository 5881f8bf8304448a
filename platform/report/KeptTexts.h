#pragma once

#include "platform/report/ReportFont.h"

#include <QHash>
#include <QSet>
#include <QSize>
#include <QString>

namespace platform::report {

// A text as it is measured or drawn: the same key gives the same result.
struct TextKey {
    QString text;
    ReportFont font;
    QSize box;
    int flags = 0;

    bool operator==(const TextKey&) const = default;
};

inline size_t qHash(const TextKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font.family, key.font.size, key.font.bold, key.font.italic,
                      key.font.underline, key.box.width(), key.box.height(), key.flags);
}

// Results of text work kept for the texts that come again: the labels of a
// report are measured and drawn on every page and in every report of a run.
// A result is kept from the second time its text is asked for, so the many
// texts printed only once (the figures of the rows) cost nothing to keep.
// At most `capacity` results are kept; when full, it starts afresh. Not
// thread-safe: use from the UI thread.
template<typename Result>
class KeptTexts {
public:
    explicit KeptTexts(qsizetype capacity) : m_capacity(capacity) {}

    // The result for the key, made by `make()` unless kept. Valid until the next call.
    template<typename Make>
    const Result& get(const TextKey& key, Make&& make)
    {
        if (const auto it = m_kept.constFind(key); it != m_kept.constEnd())
            return it.value();
        const size_t hash = qHash(key);
        if (m_seen.contains(hash)) {
            if (m_kept.size() >= m_capacity)
                m_kept.clear();
            return m_kept.insert(key, make()).value();
        }
        if (m_seen.size() >= 4 * m_capacity)
            m_seen.clear();
        m_seen.insert(hash);
        m_last = make();
        return m_last;
    }

    void clear()
    {
        m_kept.clear();
        m_seen.clear();
        m_last = Result();
    }

private:
    QHash<TextKey, Result> m_kept;
    QSet<size_t> m_seen;
    Result m_last;
    qsizetype m_capacity;
};

} // namespace platform::report
