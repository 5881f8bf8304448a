#pragma once

#include <QRect>

class QWidget;

namespace platform::ui {

// Layouts are given in twips (1440 to the inch). At the reference resolution
// of 96 dots per inch a pixel is 15 twips; `scale` is the screen's logical
// resolution relative to that reference (1.0 at 96 dpi, 1.25 at 120 dpi).
inline constexpr int twipsPerPixel = 15;

int twipsToPixels(int twips, double scale = 1.0);
int pixelsToTwips(int pixels, double scale = 1.0);

// A rectangle given in twips as pixels. The edges are converted, not the
// sizes, so boxes that touch in twips touch in pixels too.
QRect twipsToPixels(const QRect& twipsRect, double scale = 1.0);

// The scale of the screen that shows `widget` (the primary screen when the
// widget is null or not yet on a screen).
double screenScale(const QWidget* widget);

} // namespace platform::ui
