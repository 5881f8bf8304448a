/*
 * Makes the name lines of a header band fit beside their neighbours. The printed extent of each
 * text is measured first; each name line is then checked against its box and the nearest text to
 * its right. A line that does not fit is set to wrap, narrowed if left-aligned, and its new height
 * is reported to the caller. Widths come from the same font mapping and line breaking throughout,
 * in twips.
 */
#include "platform/report/HeaderNameLines.h"

#include "platform/report/FontMapping.h"
#include "platform/report/TextMeasure.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform::report {

namespace {

// QRect::right() is left + width - 1, so the edge is computed here as the first position past the
// box.
int rightOf(const QRect& r) { return r.left() + r.width(); }

bool printsText(const BandItem& b)
{
    return b.printable && b.item.kind == PageItemKind::Text && !b.item.text.isEmpty();
}

// The twips a line prints across: trailing blanks take none.
int inkWidth(const QFontMetricsF& metrics, const QString& line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    // Rounded up, so a fraction of a twip still counts as taken.
    return int(std::ceil(metrics.horizontalAdvance(line.left(end))));
}

// Where a text's ink begins and ends across its lines, as the painter draws
// it: placed by its alignment and cut at its box. Empty when nothing prints.
struct Ink {
    // The inverted start values make the first line set both edges, and mark an Ink that no line
    // has touched as empty.
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    bool empty() const { return left > right; }
};

Ink inkOf(const PageItem& item)
{
    Ink ink;
    const QRect& box = item.rect;
    const TextLines lines = breakLines(item.text, item.font, box.width(), item.wordWrap);
    const QFontMetricsF metrics(qtFont(item.font));
    for (const QString& line : lines.lines) {
        const int width = inkWidth(metrics, line);
        if (width <= 0)
            continue;
        int left = box.left();
        if (item.align == TextAlign::Right)
            left = rightOf(box) - width;
        else if (item.align == TextAlign::Center)
            left = box.left() + (box.width() - width) / 2;
        ink.left = std::min(ink.left, std::max(left, box.left()));
        ink.right = std::max(ink.right, std::min(left + width, rightOf(box)));
    }
    return ink;
}

// Whether the text prints whole in its box as placed and ends before `limit`.
bool fitsAsPlaced(const PageItem& item, int limit)
{
    const TextLines lines = breakLines(item.text, item.font, item.rect.width(), item.wordWrap);
    if (lines.heightOf(int(lines.lines.size())) > item.rect.height())
        return false;
    const QFontMetricsF metrics(qtFont(item.font));
    for (const QString& line : lines.lines) {
        const int width = inkWidth(metrics, line);
        if (width > item.rect.width())
            return false;
        // Only left-aligned text is held to the limit; the others are tested against their box
        // alone.
        if (item.align == TextAlign::Left && item.rect.left() + width > limit)
            return false;
    }
    return true;
}

// Boxes that merely touch do not share a row: one ending at 300 and one starting at 300 are apart.
bool sharesRow(const QRect& a, const QRect& b)
{
    return a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
}

} // namespace

bool isHeaderNameLine(const QString& control)
{
    static const std::array<QString, 5> names{QStringLiteral("lblCountyName"), QStringLiteral("lblDistrictName"),
        QStringLiteral("lblName"), QStringLiteral("lblAu"), QStringLiteral("lblLea")};
    return std::any_of(names.begin(), names.end(),
        [&control](const QString& name) { return control.compare(name, Qt::CaseInsensitive) == 0; });
}

// Expects `needed` to hold an entry for every item of the band, in the same order.
void fitHeaderNameLines(Band& band, std::vector<int>& needed)
{
    // The texts beside a line as the layout placed them, before any line is narrowed.
    std::vector<Ink> inks(band.items.size());
    for (size_t j = 0; j < band.items.size(); ++j) {
        if (printsText(band.items[j]))
            inks[j] = inkOf(band.items[j].item);
    }
    for (size_t i = 0; i < band.items.size(); ++i) {
        BandItem& line = band.items[i];
        if (!printsText(line) || !isHeaderNameLine(line.item.control))
            continue;
        PageItem& item = line.item;
        const QFontMetricsF metrics(qtFont(item.font));
        const int blank = int(std::ceil(metrics.horizontalAdvance(QLatin1Char(' '))));
        int limit = rightOf(item.rect);
        for (size_t j = 0; j < band.items.size(); ++j) {
            // Measures to the neighbour's ink, not its box, so the empty part of a wide or
            // right-aligned box costs the line nothing. Texts starting at or left of the line's
            // own left edge do not limit it.
            if (j != i && !inks[j].empty() && inks[j].left > item.rect.left()
                && sharesRow(band.items[j].item.rect, item.rect))
                limit = std::min(limit, inks[j].left - blank);
        }
        if (fitsAsPlaced(item, limit))
            continue;
        // With the line at 1000, the neighbour's ink at 4000 and a blank of 60, the limit is 3940
        // and the width 2940. The floor of one blank keeps the width from falling to zero or below
        // when the neighbour starts very close.
        if (item.align == TextAlign::Left)
            item.rect.setWidth(std::max(blank, limit - item.rect.left()));
        item.wordWrap = true;
        // Measured after the width is set, since a narrower box breaks into more lines. The
        // maximum keeps a greater height already asked for.
        needed[i] = std::max(needed[i], textHeight(item.text, item.font, item.rect.width(), true));
    }
}

} // namespace platform::report
