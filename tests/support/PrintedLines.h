#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class QFontMetricsF;

namespace platform::report {
struct Page;
struct PageItem;
} // namespace platform::report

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

// Where a rule prints: a line as a stroke of its pen's width, a box as its
// four edges, a filled rectangle no more than `RuleThickness` twips across as
// itself; none for a text or a wider filled rectangle (a shaded cell, which
// texts print on).
constexpr int RuleThickness = 60;
std::vector<QRect> printedRules(const platform::report::PageItem& item);

// Where the characters of a text's lines print: its printed lines from the
// top of its capitals down, clear of the blank a font keeps above them.
std::vector<QRect> printedStrokes(const platform::report::PageItem& item);

// Whether a rule runs through the characters of a printed line of a text.
bool ruleThroughText(const platform::report::PageItem& rule, const platform::report::PageItem& text);

// The texts of a page that print on each other and the rules that run
// through a text, one entry each naming the page, the controls and texts;
// empty when each text prints clear of the others and of every rule.
QStringList textsPrintedOver(const platform::report::Page& page, int pageNumber);

} // namespace tests
