#pragma once

#include "platform/report/ControlLayout.h"
#include "platform/report/ReportFont.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform::report {

enum class PageItemKind { Text, Line, Box, FilledRect };

// One thing printed on a page, in twips from the paper's top left corner.
// Text items carry their final text (formats applied, placeholders filled).
struct PageItem {
    PageItemKind kind = PageItemKind::Text;
    QRect rect{};
    QString text{};
    ReportFont font{}; // as the layout names it; FontMapping gives the installed font
    TextAlign align = TextAlign::Left;
    bool wordWrap = true;
    QColor foreColor{};
    QColor backColor{}; // invalid: transparent
    int lineWidth = 15;
    QString section{}; // the names of the section and control it came from
    QString control{};
    // Which control of its section it came from (names may repeat), and which
    // printed instance of a section, counted from 0 in print order; a control
    // a page break divides prints a piece on each page, with the same numbers.
    int controlIndex = -1;
    int band = -1;
};

struct Page {
    std::vector<PageItem> items{};

    // The texts of the page in reading order: top to bottom, then left to right.
    QStringList texts() const;
    // The text items of one control (case-insensitive name), top to bottom.
    std::vector<const PageItem*> itemsOf(const QString& control) const;
};

// The pages of a report laid out over its data, ready to paint.
struct PageModel {
    QSize paperSize{}; // twips, as oriented
    int orientation = 1; // 1 portrait, 2 landscape
    std::vector<Page> pages{};

    int pageCount() const { return int(pages.size()); }
};

} // namespace platform::report
