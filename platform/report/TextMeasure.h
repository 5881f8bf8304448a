#pragma once

#include "platform/report/ControlLayout.h"
#include "platform/report/ReportFont.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace platform::report {

// Text as the painter draws it in a box: line breaks in a caption ("\r\n",
// "\r" or "\n") start new lines; with word wrap, lines also break at word
// boundaries within the box's width. All sizes in twips. Call from the UI
// thread: measured texts are kept for the next time they are measured.

// The text with its line breaks as "\n".
QString normalizedText(const QString& text);

// The text without the spaces, tabs and line breaks ("\n") it ends in: the
// blank lines at its end, and the blanks that would wrap below its last line
// that prints.
QString withoutTrailingBlanks(const QString& text);

// The height the text needs in a box of the given width.
int textHeight(const QString& text, const ReportFont& font, int width, bool wordWrap);

// The lines the text is drawn in, and the height of `count` of those lines.
struct TextLines {
    QStringList lines;
    std::vector<int> widths{}; // per line, the twips it prints across (trailing blanks take none)
    int lineHeight = 0; // one line
    int leading = 0;    // between two lines
    int blank = 0;      // the twips of one blank in the font

    int widest() const { return widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end()); }

    int heightOf(int count) const { return count <= 0 ? 0 : count * lineHeight + (count - 1) * leading; }
    int linesWithin(int height) const; // how many whole lines fit in the height
};
TextLines breakLines(const QString& text, const ReportFont& font, int width, bool wordWrap);

// The QPainter::drawText flags for a box of this alignment.
int textFlags(TextAlign align, bool wordWrap);

} // namespace platform::report
