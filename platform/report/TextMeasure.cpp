/*
 * Breaks text into the lines it prints in and measures them. breakLines is the entry point: it
 * looks for a kept result and otherwise has measure split the text at line breaks, wrap each
 * paragraph and take the widths. textHeight builds on those lines, and textFlags gives the painter
 * the matching alignment and wrapping.
 */
#include "platform/report/TextMeasure.h"

#include "platform/report/FontMapping.h"
#include "platform/report/KeptTexts.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

namespace platform::report {

QString normalizedText(const QString& text)
{
    QString result = text;
    // Pairs go first; otherwise the "\r" of each pair would become a second line break.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    return result;
}

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t' || text.at(end - 1) == u'\n'))
        --end;
    return text.left(end);
}

int textFlags(TextAlign align, bool wordWrap)
{
    int flags = Qt::AlignTop;
    switch (align) {
    case TextAlign::Left:
        flags |= Qt::AlignLeft;
        break;
    case TextAlign::Right:
        flags |= Qt::AlignRight;
        break;
    case TextAlign::Center:
        flags |= Qt::AlignHCenter;
        break;
    }
    if (wordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

int textHeight(const QString& text, const ReportFont& font, int width, bool wordWrap)
{
    const TextLines lines = breakLines(text, font, width, wordWrap);
    return lines.heightOf(int(lines.lines.size()));
}

int TextLines::linesWithin(int height) const
{
    if (lineHeight <= 0)
        return int(lines.size());
    // n lines take n line heights and n - 1 leadings, so adding one leading to the height makes
    // the division exact. With lines of 200 and a leading of 20, a height of 640 gives 660 / 220 =
    // 3 lines, and 639 gives 2. A negative height gives 0.
    return std::max(0, (height + leading) / (lineHeight + leading));
}

namespace {

TextLines measure(const QString& text, const ReportFont& font, int width, bool wordWrap)
{
    const QFont qfont = qtFont(font);
    const QFontMetricsF metrics(qfont);
    TextLines result;
    // Rounded up, so a line is not given less room than its font needs.
    result.lineHeight = int(std::ceil(metrics.ascent() + metrics.descent()));
    result.leading = std::max(0, int(std::lround(metrics.leading())));
    result.blank = int(std::ceil(metrics.horizontalAdvance(QLatin1Char(' '))));

    const QString normalized = normalizedText(text);
    // Empty text has no lines, and so a height of 0, but the font's measures are already filled
    // in.
    if (normalized.isEmpty())
        return result;
    for (const QString& paragraph : normalized.split(u'\n')) {
        // An empty paragraph stays as a blank line: "a\n\nb" gives three lines.
        if (!wordWrap || paragraph.isEmpty()) {
            result.lines << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, qfont);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            result.lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    // Runs over the finished lines so that widths has one entry for each, at the same index.
    // Trailing blanks are left out of the width but stay in the line's text.
    for (const QString& line : result.lines) {
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1).isSpace())
            --end;
        result.widths.push_back(int(std::ceil(metrics.horizontalAdvance(line.left(end)))));
    }
    return result;
}

} // namespace

TextLines breakLines(const QString& text, const ReportFont& font, int width, bool wordWrap)
{
    static KeptTexts<TextLines> kept(20000);
    // The key carries all the arguments measure uses; leaving one out would return lines broken
    // for another font or width.
    return kept.get({text, font, QSize(width, 0), wordWrap ? 1 : 0},
                    [&] { return measure(text, font, width, wordWrap); });
}

} // namespace platform::report
