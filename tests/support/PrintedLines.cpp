/*
 * Works out where the items of a report page put ink and reports texts that collide. Text items
 * become one box per printed line, measured with the same line breaking and font mapping the
 * report platform offers; lines, boxes and thin fills become rule boxes. textsPrintedOver compares
 * the texts of a page with each other and with the rules, and words each collision as a message.
 * Whole line boxes are used between texts, and boxes cut at the top between text and rules.
 */
#include "tests/support/PrintedLines.h"

#include "platform/report/FontMapping.h"
#include "platform/report/PageModel.h"
#include "platform/report/TextMeasure.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tests {

using namespace platform::report;

int printedWidth(const QFontMetricsF& metrics, const QString& line)
{
    // Trailing blanks leave no ink, so they are not measured; rounding up keeps a fraction of a
    // unit inside the box.
    return int(std::ceil(metrics.horizontalAdvance(QString(line).remove(QRegularExpression(QStringLiteral("\\s+$"))))));
}

std::vector<QRect> printedLines(const PageItem& item)
{
    std::vector<QRect> boxes;
    if (item.kind != PageItemKind::Text || item.text.isEmpty())
        return boxes;
    const TextLines lines = breakLines(item.text, item.font, item.rect.width(), item.wordWrap);
    const QFontMetricsF metrics(qtFont(item.font));
    int top = item.rect.top();
    for (const QString& line : lines.lines) {
        const int width = printedWidth(metrics, line);
        // For an item at 100 that is 200 wide, a line of 50 starts at 100, at 250 when right
        // aligned and at 175 when centred. A line wider than its item starts left of it in the
        // last two cases.
        int left = item.rect.left();
        if (item.align == TextAlign::Right)
            left = item.rect.left() + item.rect.width() - width;
        else if (item.align == TextAlign::Center)
            left = item.rect.left() + (item.rect.width() - width) / 2;
        // A blank line gives no box but still moves the next one down, so there can be fewer boxes
        // than lines.
        if (width > 0)
            boxes.emplace_back(left, top, width, lines.lineHeight);
        top += lines.lineHeight + lines.leading;
    }
    return boxes;
}

namespace {

bool anyMeet(const std::vector<QRect>& some, const std::vector<QRect>& others)
{
    for (const QRect& a : some) {
        for (const QRect& b : others) {
            if (a.intersects(b))
                return true;
        }
    }
    return false;
}

} // namespace

bool printOnEachOther(const PageItem& one, const PageItem& other)
{
    return anyMeet(printedLines(one), printedLines(other));
}

std::vector<QRect> printedRules(const PageItem& item)
{
    const QRect& r = item.rect;
    const int pen = std::max(1, item.lineWidth);
    // A stroke from (x1, y1) to (x2, y2) of the pen's width, centred on it.
    const auto stroke = [pen](int x1, int y1, int x2, int y2) {
        // The corners are inclusive, hence the - 1. With a pen of 3, a stroke at y 20 covers 19 to
        // 21; with a pen of 4 it covers 18 to 21, the odd unit going to the top.
        return QRect(QPoint(std::min(x1, x2) - pen / 2, std::min(y1, y2) - pen / 2),
            QPoint(std::max(x1, x2) + pen - pen / 2 - 1, std::max(y1, y2) + pen - pen / 2 - 1));
    };
    // Not QRect::right() and bottom(), which lie one less than left plus width and top plus
    // height.
    const int right = r.left() + r.width();
    const int bottom = r.top() + r.height();
    switch (item.kind) {
    case PageItemKind::Line:
        return {stroke(r.left(), r.top(), right, bottom)};
    case PageItemKind::Box:
        return {stroke(r.left(), r.top(), right, r.top()), stroke(r.left(), bottom, right, bottom),
            stroke(r.left(), r.top(), r.left(), bottom), stroke(right, r.top(), right, bottom)};
    case PageItemKind::FilledRect:
        // A fill counts as a rule only while its shorter side is within RuleThickness; text on a
        // larger filled area is not reported.
        if (std::min(r.width(), r.height()) <= RuleThickness && !r.isEmpty())
            return {r};
        return {};
    case PageItemKind::Text:
        break;
    }
    return {};
}

std::vector<QRect> printedStrokes(const PageItem& item)
{
    std::vector<QRect> lines = printedLines(item);
    if (lines.empty())
        return lines;
    const QFontMetricsF metrics(qtFont(item.font));
    // The space above the capitals is taken off the line box: an ascent of 12.6 and a cap height
    // of 9.2 lower the top by 3. A rule that only touches this empty strip does not run through
    // the text. The bottom stays, so descenders still count.
    const int above = std::max(0, int(std::floor(metrics.ascent() - metrics.capHeight())));
    for (QRect& line : lines)
        line.setTop(line.top() + above);
    return lines;
}

bool ruleThroughText(const PageItem& rule, const PageItem& text)
{
    return anyMeet(printedRules(rule), printedStrokes(text));
}

QStringList textsPrintedOver(const Page& page, int pageNumber)
{
    struct Printed {
        const PageItem* item;
        std::vector<QRect> boxes;
    };
    std::vector<Printed> texts;
    std::vector<Printed> strokes; // of the texts, in the order of `texts`
    std::vector<Printed> rules;
    for (const PageItem& item : page.items) {
        if (item.kind == PageItemKind::Text) {
            texts.push_back({&item, printedLines(item)});
            // Filled in step with texts, so that one index finds both boxes of the same item
            // below.
            strokes.push_back({&item, printedStrokes(item)});
        } else {
            rules.push_back({&item, printedRules(item)});
        }
    }
    const auto meet = [](const Printed& a, const Printed& b) { return anyMeet(a.boxes, b.boxes); };
    const auto named = [](const PageItem& item) {
        return QStringLiteral("%1.%2 \"%3\"").arg(item.section, item.control, item.text.left(60));
    };
    QStringList found;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Starting behind i compares each pair once and no text with itself.
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (meet(texts[i], texts[j]))
                found << QStringLiteral("page %1: %2 prints on %3")
                             .arg(pageNumber)
                             .arg(named(*texts[i].item), named(*texts[j].item));
        }
        for (const Printed& rule : rules) {
            if (meet(strokes[i], rule))
                found << QStringLiteral("page %1: %2.%3 runs through %4")
                             .arg(pageNumber)
                             .arg(rule.item->section, rule.item->control, named(*texts[i].item));
        }
    }
    return found;
}

} // namespace tests
