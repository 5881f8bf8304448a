#include "platform/report/Band.h"

#include "platform/report/TextMeasure.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>

namespace platform::report {

namespace {

int bottomOf(const QRect& r) { return r.top() + r.height(); }

} // namespace

int printedHeight(const Band& band)
{
    int height = 0;
    for (const BandItem& b : band.items) {
        if (b.printable)
            height = std::max(height, bottomOf(b.item.rect));
    }
    return height;
}

void growBand(Band& band, const std::vector<int>& needed)
{
    struct Growth {
        int originalBottom;
        int delta; // how far the item's new bottom lies below its original bottom
    };
    const size_t n = band.items.size();
    std::vector<size_t> byTop(n);
    std::iota(byTop.begin(), byTop.end(), size_t(0));
    std::stable_sort(byTop.begin(), byTop.end(), [&](size_t a, size_t b) {
        return band.items[a].item.rect.top() < band.items[b].item.rect.top();
    });

    // An item moves by the largest growth of the items that end at or above
    // its top; items are handled top down, so those are final when it comes.
    std::vector<Growth> growths;
    auto shiftAt = [&growths](int y) {
        int shift = 0;
        for (const Growth& g : growths) {
            if (g.originalBottom <= y)
                shift = std::max(shift, g.delta);
        }
        return shift;
    };
    for (size_t i : byTop) {
        if (band.items[i].keepTogether)
            continue;
        QRect& rect = band.items[i].item.rect;
        const int originalBottom = rect.top() + rect.height();
        const int shift = shiftAt(rect.top());
        const int height = std::max(rect.height(), needed[i]);
        rect = QRect(rect.left(), rect.top() + shift, rect.width(), height);
        const int delta = rect.top() + height - originalBottom;
        if (delta > 0)
            growths.push_back({originalBottom, delta});
    }
    for (BandItem& b : band.items) {
        if (!b.keepTogether)
            continue;
        QRect& rect = b.item.rect;
        const int top = rect.top() + shiftAt(rect.top());
        const int bottom = bottomOf(rect) + shiftAt(bottomOf(rect));
        rect = QRect(rect.left(), top, rect.width(), bottom - top);
    }
    band.height += shiftAt(band.height);
    // A control that reaches below its section makes the band as tall, so the
    // next band never prints over it.
    for (const BandItem& b : band.items)
        band.height = std::max(band.height, b.item.rect.top() + b.item.rect.height());
}

namespace {

bool crosses(const QRect& r, int y) { return r.top() < y && y < bottomOf(r); }

// Whether a cut at `y` may pass through the item (which it crosses).
class CutRules {
public:
    CutRules(const Band& band, int pageRoom)
        : m_band(band)
        , m_pageRoom(pageRoom)
        , m_lines(band.items.size())
    {
    }

    bool mayCross(size_t i, int y)
    {
        const BandItem& b = m_band.items[i];
        const bool fitsAPage = b.item.rect.height() <= m_pageRoom;
        if (b.keepTogether)
            return !fitsAPage; // a stretch taller than a page cannot be kept
        if (!b.printable)
            return true;
        if (b.item.kind != PageItemKind::Text)
            return !fitsAPage; // a rule or box taller than a page is cut in two
        const TextLines& lines = linesOf(i);
        const int above = lines.linesWithin(y - b.item.rect.top());
        if (above >= lines.lines.size())
            return true; // below its last line the box is blank
        if (b.recordList)
            return above >= firstRecordLines(lines);
        return (!fitsAPage || b.linesDivide) && above >= 1;
    }

private:
    // The lines down to a list's first record: its first line that is not blank.
    static int firstRecordLines(const TextLines& lines)
    {
        for (qsizetype k = 0; k < lines.lines.size(); ++k) {
            if (!lines.lines[k].trimmed().isEmpty())
                return int(k) + 1;
        }
        return int(lines.lines.size()) + 1; // no record: the list is not divided
    }

    const TextLines& linesOf(size_t i)
    {
        if (!m_lines[i]) {
            const PageItem& item = m_band.items[i].item;
            m_lines[i] = breakLines(item.text, item.font, item.rect.width(), item.wordWrap);
        }
        return *m_lines[i];
    }

    const Band& m_band;
    int m_pageRoom;
    std::vector<std::optional<TextLines>> m_lines;
};

} // namespace

int cleanCut(const Band& band, int limit, int pageRoom)
{
    std::vector<int> candidates{limit};
    for (const BandItem& b : band.items) {
        candidates.push_back(b.item.rect.top());
        candidates.push_back(bottomOf(b.item.rect));
    }
    std::sort(candidates.begin(), candidates.end(), std::greater<>());
    CutRules rules(band, pageRoom);
    for (int c : candidates) {
        if (c <= 0)
            break;
        if (c > limit)
            continue;
        bool clean = true;
        for (size_t i = 0; i < band.items.size() && clean; ++i)
            clean = !crosses(band.items[i].item.rect, c) || rules.mayCross(i, c);
        if (clean)
            return c;
    }
    return 0;
}

namespace {

// Divides a text that crosses the cut into the lines above it and the rest.
std::pair<BandItem, BandItem> splitText(const BandItem& original, int cut)
{
    const PageItem& item = original.item;
    const TextLines lines = breakLines(item.text, item.font, item.rect.width(), item.wordWrap);
    const int room = cut - item.rect.top();
    const int keep = std::min<int>(lines.linesWithin(room), int(lines.lines.size()));

    BandItem head = original;
    BandItem tail = original;
    head.item.text = lines.lines.mid(0, keep).join(u'\n');
    head.item.rect.setHeight(room);
    tail.item.text = lines.lines.mid(keep).join(u'\n');
    tail.item.rect = QRect(item.rect.left(), cut, item.rect.width(), bottomOf(item.rect) - cut);
    head.printable = original.printable && !head.item.text.isEmpty();
    tail.printable = original.printable && !tail.item.text.isEmpty();
    return {head, tail};
}

} // namespace

std::pair<Band, Band> splitBand(const Band& band, int cut)
{
    Band head;
    Band tail;
    head.height = cut;
    tail.height = std::max(0, band.height - cut);
    head.keepTogether = tail.keepTogether = band.keepTogether;

    // The lines a text carries below the cut may need more than is left of
    // its box: the tail grows to them as a section grows to its texts.
    std::vector<int> needed;
    bool grows = false;
    auto moveUp = [&](BandItem b, int height = 0) {
        b.item.rect.translate(0, -cut);
        needed.push_back(std::max(height, b.item.rect.height()));
        grows = grows || needed.back() > b.item.rect.height();
        tail.items.push_back(b);
    };
    for (const BandItem& b : band.items) {
        const QRect& r = b.item.rect;
        if (bottomOf(r) <= cut) {
            head.items.push_back(b);
        } else if (r.top() >= cut) {
            moveUp(b);
        } else if (b.item.kind == PageItemKind::Text) {
            auto [upper, lower] = splitText(b, cut);
            head.items.push_back(upper);
            const PageItem& rest = lower.item;
            moveUp(lower, textHeight(rest.text, rest.font, rest.rect.width(), rest.wordWrap));
        } else {
            BandItem upper = b;
            BandItem lower = b;
            upper.item.rect.setHeight(cut - r.top());
            lower.item.rect = QRect(r.left(), cut, r.width(), bottomOf(r) - cut);
            head.items.push_back(upper);
            moveUp(lower);
        }
    }
    if (grows)
        growBand(tail, needed);
    return {head, tail};
}

} // namespace platform::report
