/*
 * Converts lengths and rectangles between twips and pixels, with a scale that screenScale takes
 * from a screen's logical resolution.
 */
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace platform::ui {

namespace {

constexpr double referenceDotsPerInch = 96.0;

int roundToInt(double x) { return static_cast<int>(std::lround(x)); }

} // namespace

int twipsToPixels(int twips, double scale)
{
    // Rounding loses the remainder: 100 twips at scale 1.25 is 8.33, so 8 pixels, which convert
    // back to 96 twips.
    return roundToInt(twips * scale / twipsPerPixel);
}

int pixelsToTwips(int pixels, double scale)
{
    return roundToInt(pixels * twipsPerPixel / scale);
}

QRect twipsToPixels(const QRect& twipsRect, double scale)
{
    const int left = twipsToPixels(twipsRect.left(), scale);
    const int top = twipsToPixels(twipsRect.top(), scale);
    // Adds the width because QRect::right() is one less than left plus width.
    const int right = twipsToPixels(twipsRect.left() + twipsRect.width(), scale);
    const int bottom = twipsToPixels(twipsRect.top() + twipsRect.height(), scale);
    return QRect(left, top, right - left, bottom - top);
}

double screenScale(const QWidget* widget)
{
    const QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() / referenceDotsPerInch : 1.0;
}

} // namespace platform::ui
