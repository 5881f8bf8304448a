/*
 * Checks the conversion between twips and pixels, 15 twips to a pixel at scale 1, and that
 * converted rectangles still touch their neighbours.
 */
#include "platform/ui/Twips.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform::ui;

namespace {

TEST(TwipsTest, convertsAtFifteenTwipsAPixelTimesTheScale)
{
    struct Case {
        int twips;
        double scale;
        int pixels;
    };
    // Results round to the nearest pixel: 7 twips is 0.47 and gives 0, 8 is 0.53 and gives 1.
    const std::vector<Case> cases = {
        {1440, 1.0, 96}, {15, 1.0, 1}, {7, 1.0, 0}, {8, 1.0, 1}, {13155, 1.0, 877},
        {1440, 1.25, 120}, {1440, 2.0, 192}, {-300, 1.0, -20}, {0, 1.5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(twipsToPixels(c.twips, c.scale), c.pixels) << c.twips << " at " << c.scale;
    }
    EXPECT_EQ(pixelsToTwips(96), 1440);
    EXPECT_EQ(pixelsToTwips(120, 1.25), 1440);
    EXPECT_EQ(pixelsToTwips(1, 2.0), 8);
}

TEST(TwipsTest, boxesThatTouchInTwipsTouchInPixels)
{
    // 1000 twips is 66.7 pixels: sizes rounded one by one would overlap.
    for (double scale : {1.0, 1.25, 1.5}) {
        const QRect first = twipsToPixels(QRect(1000, 500, 1000, 300), scale);
        const QRect second = twipsToPixels(QRect(2000, 800, 1000, 300), scale);
        // right() is the last pixel inside a QRect, hence the + 1. At scale 1 the shared edge at
        // 2000 twips is pixel 133 for both boxes, so the first, starting at 67, is 66 wide and not
        // 67.
        EXPECT_EQ(first.right() + 1, second.left()) << scale;
        EXPECT_EQ(first.bottom() + 1, second.top()) << scale;
    }
    EXPECT_EQ(twipsToPixels(QRect(150, 300, 1440, 285)), QRect(10, 20, 96, 19));
}

} // namespace
