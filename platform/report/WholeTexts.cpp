#include "platform/report/WholeTexts.h"

#include "platform/report/FontMapping.h"
#include "platform/report/TextMeasure.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace platform::report {

namespace {

int rightOf(const QRect& r) { return r.left() + r.width(); }

bool printsText(const BandItem& b)
{
    return b.printable && b.item.kind == PageItemKind::Text && !b.item.text.isEmpty();
}

const TextLines& linesOf(const PageItem& item, std::optional<TextLines>& kept)
{
    if (!kept)
        kept = breakLines(item.text, item.font, item.rect.width(), item.wordWrap);
    return *kept;
}

// Where a text's ink begins across its lines, as the painter draws it: placed
// by its alignment and cut at its box.
int inkLeftOf(const PageItem& item, const TextLines& lines)
{
    const QRect& box = item.rect;
    int left = std::numeric_limits<int>::max();
    for (const int width : lines.widths) {
        if (width <= 0)
            continue;
        int x = box.left();
        if (item.align == TextAlign::Right)
            x = rightOf(box) - width;
        else if (item.align == TextAlign::Center)
            x = box.left() + (box.width() - width) / 2;
        left = std::min(left, std::max(x, box.left()));
    }
    return left;
}

bool sharesRow(const QRect& a, const QRect& b)
{
    return a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
}

bool fitsBox(const PageItem& item, const TextLines& lines)
{
    return lines.heightOf(int(lines.lines.size())) <= item.rect.height() && lines.widest() <= item.rect.width();
}

bool fitsWidth(const QFontMetricsF& metrics, const QString& text, int width)
{
    return std::ceil(metrics.horizontalAdvance(text)) <= width;
}

// The text with a line break inside each word wider than `width`, after as
// many of its characters as fit, so that word wrap prints every part of it.
QString brokenWithinWords(const QString& text, const ReportFont& font, int width)
{
    const QFontMetricsF metrics(qtFont(font));
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i).isSpace()) {
            result += text.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        QString word = text.mid(i, end - i);
        while (word.size() > 1 && !fitsWidth(metrics, word, width)) {
            qsizetype keep = 1;
            while (keep + 1 < word.size() && fitsWidth(metrics, word.left(keep + 1), width))
                ++keep;
            result += word.left(keep) + u'\n';
            word = word.mid(keep);
        }
        result += word;
        i = end;
    }
    return result;
}

} // namespace

void fitWholeTexts(Band& band, std::vector<int>& needed)
{
    const size_t n = band.items.size();
    // Measured as the layout placed them, before any text is narrowed.
    std::vector<std::optional<TextLines>> lines(n);
    std::vector<int> widths(n, -1); // the width a text that does not fit wraps in; -1: it fits
    for (size_t i = 0; i < n; ++i) {
        const BandItem& text = band.items[i];
        if (!text.wholeText || !printsText(text))
            continue;
        const PageItem& item = text.item;
        const TextLines& own = linesOf(item, lines[i]);
        const bool fitsOwnBox = fitsBox(item, own);
        if (item.align != TextAlign::Left) {
            if (!fitsOwnBox)
                widths[i] = item.rect.width();
            continue;
        }
        // The first text to its right on its row: a text that fits its box
        // and ends before it stays; one that does not wraps a blank short of
        // it. Only a text that begins where the text reaches needs measuring.
        const int reach = fitsOwnBox ? item.rect.left() + own.widest() : rightOf(item.rect) + own.blank;
        int nextInk = std::numeric_limits<int>::max();
        for (size_t j = 0; j < n; ++j) {
            const BandItem& other = band.items[j];
            const QRect& rect = other.item.rect;
            if (j == i || rect.left() >= reach || rightOf(rect) <= item.rect.left() || !printsText(other)
                || !sharesRow(rect, item.rect))
                continue;
            const int inkLeft = inkLeftOf(other.item, linesOf(other.item, lines[j]));
            if (inkLeft > item.rect.left())
                nextInk = std::min(nextInk, inkLeft);
        }
        if (fitsOwnBox && item.rect.left() + own.widest() <= nextInk)
            continue;
        const int limit = nextInk == std::numeric_limits<int>::max() ? rightOf(item.rect)
                                                                       : std::min(rightOf(item.rect), nextInk - own.blank);
        widths[i] = std::max(own.blank, limit - item.rect.left());
    }
    for (size_t i = 0; i < n; ++i) {
        if (widths[i] < 0)
            continue;
        PageItem& item = band.items[i].item;
        item.rect.setWidth(widths[i]);
        item.wordWrap = true;
        if (breakLines(item.text, item.font, widths[i], true).widest() > widths[i])
            item.text = brokenWithinWords(item.text, item.font, widths[i]);
        needed[i] = std::max(needed[i], textHeight(item.text, item.font, widths[i], true));
    }
}

} // namespace platform::report
