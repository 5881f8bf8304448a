#pragma once

#include <QRect>
#include <QString>

#include <vector>

class QFontMetricsF;

namespace platform::report {
struct PageItem;
}

namespace tests {

// The twips one line of a text prints across in the font: a wrapped line's
// trailing blanks take no room.
int printedWidth(const QFontMetricsF& metrics, const QString& line);

// Where the lines of a laid-out text print: one box per line, as wide as the
// line's characters (trailing blanks take no room) and placed by the item's
// alignment, a line high, in the page's twips. Two texts whose boxes do not
// meet print no character on each other.
std::vector<QRect> printedLines(const platform::report::PageItem& item);

// Whether any printed line of one text meets a printed line of the other.
bool printOnEachOther(const platform::report::PageItem& one, const platform::report::PageItem& other);

} // namespace tests
