#include "tests/support/PrintedLines.h"

#include "platform/report/FontMapping.h"
#include "platform/report/PageModel.h"
#include "platform/report/TextMeasure.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <cmath>

namespace tests {

using namespace platform::report;

int printedWidth(const QFontMetricsF& metrics, const QString& line)
{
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
        int left = item.rect.left();
        if (item.align == TextAlign::Right)
            left = item.rect.left() + item.rect.width() - width;
        else if (item.align == TextAlign::Center)
            left = item.rect.left() + (item.rect.width() - width) / 2;
        if (width > 0)
            boxes.emplace_back(left, top, width, lines.lineHeight);
        top += lines.lineHeight + lines.leading;
    }
    return boxes;
}

bool printOnEachOther(const PageItem& one, const PageItem& other)
{
    for (const QRect& a : printedLines(one)) {
        for (const QRect& b : printedLines(other)) {
            if (a.intersects(b))
                return true;
        }
    }
    return false;
}

} // namespace tests
