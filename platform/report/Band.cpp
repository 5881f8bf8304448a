#include "platform/report/Band.h"

#include "platform/report/TextMeasure.h"

#include <algorithm>
#include <functional>
#include <limits>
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

namespace {

// Where the items of a band go as some of them grow, found top down: each
// item is pushed down by the items that end at or above its top, each of
// which pushes from its new top by its reach (its new height, or the height
// of its printed lines where a text ends in blank lines).
class Placement {
public:
    // How close below a pushing item the items it pushes come: as far below
    // it as the layout placed them, or at most `keptBlank` twips.
    static constexpr int WholeBlank = std::numeric_limits<int>::max();

    Placement(const Band& band, const std::vector<size_t>& byTop, const std::vector<int>& heights,
        const std::vector<int>& reach, int keptBlank = WholeBlank)
        : m_keptBlank(keptBlank)
    {
        for (size_t i : byTop) {
            const BandItem& b = band.items[i];
            if (b.keepTogether)
                continue; // a kept stretch moves with what it holds
            const QRect& rect = b.item.rect;
            const int top = rect.top() + shiftAt(rect.top());
            const int originalBottom = bottomOf(rect);
            if (top + reach[i] > originalBottom)
                m_pushing.push_back({originalBottom, top + reach[i]});
            if (b.printable)
                m_printed = std::max(m_printed, top + heights[i]);
        }
    }

    // How far a point of the band at `y` moves.
    int shiftAt(int y) const
    {
        int shift = 0;
        for (const Pushing& p : m_pushing) {
            if (p.originalBottom <= y)
                shift = std::max(shift, p.newBottom + std::min(y - p.originalBottom, m_keptBlank) - y);
        }
        return shift;
    }

    // Down to the bottom of the lowest printed item, as placed.
    int printedHeight() const { return m_printed; }

private:
    struct Pushing {
        int originalBottom;
        int newBottom;
    };
    int m_keptBlank;
    std::vector<Pushing> m_pushing;
    int m_printed = 0;
};

// A placement between two, `low` and `high` (which places every point at
// least as low): each point as `low` places it, moved on towards where
// `high` places it by at most `slack`. Items that keep clear of each other
// in both keep clear in this one.
struct Blend {
    const Placement& low;
    const Placement& high;
    int slack;

    int shiftAt(int y) const
    {
        const int lowShift = low.shiftAt(y);
        return lowShift + std::min(high.shiftAt(y) - lowShift, slack);
    }
};

// The blank space a band kept together keeps between a row and the rows it
// pushes down, where the layout left more: as its rows are set 48 twips
// apart (a line of 240 every 288).
constexpr int KeptRowBlank = 48;

// Grows the band; with `printed`, taking blank space inside it first where
// the growth would print it past its height.
void grow(Band& band, const std::vector<int>& needed, const std::vector<int>* printed)
{
    const size_t n = band.items.size();
    std::vector<size_t> byTop(n);
    std::iota(byTop.begin(), byTop.end(), size_t(0));
    std::stable_sort(byTop.begin(), byTop.end(), [&](size_t a, size_t b) {
        return band.items[a].item.rect.top() < band.items[b].item.rect.top();
    });
    std::vector<int> heights(n);
    std::vector<int> reach(n);
    for (size_t i = 0; i < n; ++i) {
        const int own = band.items[i].item.rect.height();
        heights[i] = std::max(own, needed[i]);
        reach[i] = printed ? std::min(heights[i], std::max(own, (*printed)[i])) : heights[i];
    }
    const Placement grown(band, byTop, heights, heights);

    auto apply = [&](auto shiftAt) {
        for (size_t i = 0; i < n; ++i) {
            QRect& rect = band.items[i].item.rect;
            if (band.items[i].keepTogether) {
                const int top = rect.top() + shiftAt(rect.top());
                const int bottom = bottomOf(rect) + shiftAt(bottomOf(rect));
                rect = QRect(rect.left(), top, rect.width(), bottom - top);
            } else {
                rect = QRect(rect.left(), rect.top() + shiftAt(rect.top()), rect.width(), heights[i]);
            }
        }
        band.height += shiftAt(band.height);
        // A control that reaches below its section makes the band as tall, so the
        // next band never prints over it.
        for (const BandItem& b : band.items)
            band.height = std::max(band.height, bottomOf(b.item.rect));
    };
    auto place = [&](const Placement& placement) { apply([&placement](int y) { return placement.shiftAt(y); }); };
    auto blend = [&](const Blend& blend) { apply([&blend](int y) { return blend.shiftAt(y); }); };

    // Growth that prints within the section's height moves the rows below by as much.
    if (!printed || grown.printedHeight() <= band.height) {
        place(grown);
        return;
    }
    // What the band may print down to: its section's height, or as far as its
    // texts' blank ending lines take it, as they do without any other growth.
    std::vector<int> blankGrowth(n);
    bool blankLines = false;
    for (size_t i = 0; i < n; ++i) {
        blankGrowth[i] = band.items[i].item.rect.height() + heights[i] - reach[i];
        blankLines = blankLines || reach[i] < heights[i];
    }
    const int limit = std::max(band.height, Placement(band, byTop, blankGrowth, blankGrowth).printedHeight());
    if (grown.printedHeight() <= limit) {
        place(grown);
        return;
    }
    // Past it, a growing text takes first the blank lines ending the texts
    // above it: the items between move up over them.
    std::optional<Placement> overBlankLines;
    if (blankLines) {
        overBlankLines.emplace(band, byTop, heights, reach);
        if (overBlankLines->printedHeight() <= limit) {
            blend({*overBlankLines, grown, limit - overBlankLines->printedHeight()});
            return;
        }
    }
    const Placement& pushed = overBlankLines ? *overBlankLines : grown;
    // A band kept on one page takes the blank space between its rows next,
    // where that keeps it within its height: an item moves only as far as
    // keeps it clear of the items above it.
    if (band.keepTogether) {
        const Placement tight(band, byTop, heights, reach, KeptRowBlank);
        if (tight.printedHeight() <= limit) {
            blend({tight, pushed, limit - tight.printedHeight()});
            return;
        }
    }
    place(pushed);
}

} // namespace

void growBand(Band& band, const std::vector<int>& needed) { grow(band, needed, nullptr); }

void growBand(Band& band, const std::vector<int>& needed, const std::vector<int>& printed)
{
    grow(band, needed, &printed);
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
