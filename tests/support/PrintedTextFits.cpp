/*
 * Breaks each non-empty text item at its box's width and holds the resulting lines against the
 * box, their total height first and then each line's width, so one text can add a height entry and
 * a further entry for every line that is too wide.
 */
#include "tests/support/PrintedTextFits.h"

#include "platform/report/FontMapping.h"
#include "platform/report/PageModel.h"
#include "platform/report/TextMeasure.h"
#include "tests/support/PrintedLines.h"

#include <QFontMetricsF>

namespace tests {

QStringList cutPrintedTexts(const platform::report::PageModel& model)
{
    using namespace platform::report;
    QStringList cuts;
    for (int p = 0; p < model.pageCount(); ++p) {
        for (const PageItem& item : model.pages[std::size_t(p)].items) {
            if (item.kind != PageItemKind::Text || item.text.isEmpty())
                continue;
            const auto cut = [&](int needed, int has, const char* dimension) {
                cuts.append(QStringLiteral("page %1 %2.%3: \"%4\" needs %5 twips %6, has %7")
                                .arg(p + 1)
                                .arg(item.section, item.control, item.text)
                                .arg(needed)
                                .arg(QLatin1String(dimension))
                                .arg(has));
            };
            const TextLines lines = breakLines(item.text, item.font, item.rect.width(), item.wordWrap);
            const int height = lines.heightOf(int(lines.lines.size()));
            if (height > item.rect.height())
                cut(height, item.rect.height(), "high");
            const QFontMetricsF metrics(qtFont(item.font));
            for (const QString& line : lines.lines) {
                const int width = printedWidth(metrics, line);
                if (width > item.rect.width())
                    cut(width, item.rect.width(), "wide");
            }
        }
    }
    return cuts;
}

} // namespace tests
