#pragma once

#include <QRect>

#include <vector>

namespace platform::report {
struct PageItem;
}

namespace tests {

// Where the lines of a laid-out text print: one box per line, as wide as the
// line's characters (trailing blanks take no room) and placed by the item's
// alignment, a line high, in the page's twips. Two texts whose boxes do not
// meet print no character on each other.
std::vector<QRect> printedLines(const platform::report::PageItem& item);

// Whether any printed line of one text meets a printed line of the other.
bool printOnEachOther(const platform::report::PageItem& one, const platform::report::PageItem& other);

} // namespace tests
