#pragma once

#include <QRect>

#include <ostream>

// Shows a rectangle as left, top, width, height in test failures.
inline void PrintTo(const QRect& rect, std::ostream* os)
{
    *os << rect.left() << ", " << rect.top() << ", " << rect.width() << ", " << rect.height();
}
