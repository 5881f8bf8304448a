/*
 * Turns a named paper size and an orientation code into a page measured in twips, leaving the
 * margins as given.
 */
#include "platform/report/PageGeometry.h"

#include <cmath>

namespace platform::report {

PageGeometry PageGeometry::of(QPageSize::PageSizeId paperSize, int orientation, const PageMargins& margins)
{
    const QSizeF points = QPageSize(paperSize).size(QPageSize::Point);
    // A point is 20 twips, so A4 at 595 by 842 points gives 11900 by 16840.
    const int shortSide = int(std::lround(std::min(points.width(), points.height()) * 20.0));
    const int longSide = int(std::lround(std::max(points.width(), points.height()) * 20.0));
    PageGeometry geometry;
    geometry.orientation = orientation == 2 ? 2 : 1;
    geometry.paper = geometry.orientation == 2 ? QSize(longSide, shortSide) : QSize(shortSide, longSide);
    geometry.margins = margins;
    return geometry;
}

} // namespace platform::report
