/*
 * Splits a text into lines and places each one as a text item on Letter-size pages measured in
 * twips. The row within the page comes from the line's index, and a new page starts whenever that
 * row is 0.
 */
#include "app/StatusLogPages.h"

#include <QPageSize>
#include <QRegularExpression>

namespace app {

using namespace platform::report;

namespace {

// Twips: a quarter-inch printable-area edge and a 10-point line.
constexpr int Edge = 360;
constexpr int LineHeight = 240;

} // namespace

PageModel statusLogPages(const QString& text, int orientation)
{
    PageModel model;
    model.orientation = orientation == 2 ? 2 : 1;
    const QSize letter = QPageSize(QPageSize::Letter).sizePoints() * 20;
    model.paperSize = model.orientation == 2 ? letter.transposed() : letter;
    // Portrait gives (15840 - 720) / 240 = 63 lines, landscape (12240 - 720) / 240 = 48.
    const int linesPerPage = (model.paperSize.height() - 2 * Edge) / LineHeight;
    const int width = model.paperSize.width() - 2 * Edge;

    // CR LF stands first in the pattern so that it counts as one break. An empty text still yields
    // one empty line, hence one page.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (int i = 0; i < lines.size(); ++i) {
        const int row = i % linesPerPage;
        if (row == 0)
            model.pages.emplace_back();
        PageItem item;
        item.rect = QRect(Edge, Edge + row * LineHeight, width, LineHeight);
        item.text = lines.at(i);
        item.font = ReportFont{QStringLiteral("Courier New"), 10};
        item.wordWrap = false;
        item.section = QStringLiteral("txtStatus");
        model.pages.back().items.push_back(item);
    }
    return model;
}

} // namespace app
