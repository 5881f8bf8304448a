/*
 * Checks how a page moves its canvas inside its viewport when the focus changes, a scroll bar
 * moves or the page is resized, and when each bar is shown. The canvas position is the negative of
 * the bar values, so scrolling down by 200 puts its top at -200. Expected values are worked out
 * from the sizes measured after the window is shown, so show has to come first. The last tests
 * compare drawn pixels to see that the frame stays uncovered, and check a page that needs no bars.
 */
#include "core/clsGlobalParam.h"
#include "platform/ui/Twips.h"
#include "screens/county/ATTCOEDISTFUNDADA/ctlAttCoeDistFundADA_1.h"
#include "screens/district/ATT_SD/ctlATT_SD_1.h"
#include "screens/district/ATT_SD/ctlATT_SD_3.h"

#include "tests/screens/PageTestSupport.h"

#include <QFrame>
#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

using screens::district::ctlATT_SD_1;
using screens::district::ctlATT_SD_3;
using screens_test::PageHost;

namespace {

// The prior-year page, whose canvas is far taller than the window, shown in
// a window of `size` pixels.
class PriorYearScrolling : public ::testing::Test {
protected:
    // Each call builds a new host, so the canvas starts at the top again and a test may call it
    // twice with different sizes. SetLEAType is needed before any focus, since Qt gives none to a
    // disabled box.
    void show(QSize size)
    {
        host = std::make_unique<PageHost<ctlATT_SD_3>>(size);
        core::clsGlobalParam context;
        context.GradeEditHigh = 12;
        host->page->SetLEAType(context);
        ASSERT_TRUE(host->show());
    }

    ctlATT_SD_3& page() const { return *host->page; }
    int viewportHeight() const { return page().viewport()->height(); }
    // It is 0 with the canvas at its top and negative once scrolled down.
    int canvasTop() const { return page().canvasPosition().y(); }
    // Measured within the box's parent, so it can be compared directly with the viewport's height
    // as long as nothing has been scrolled.
    int top(const char* field) const { return host->box(field)->y(); }
    void focus(const char* field) const { host->box(field)->setFocus(Qt::TabFocusReason); }

    std::unique_ptr<PageHost<ctlATT_SD_3>> host;
};

TEST_F(PriorYearScrolling, ABoxBelowTheWindowMovesTheCanvasUpByOneViewportHeight)
{
    show({900, 300});
    // These two checks place the box between one and two viewport heights down, where a single
    // step is enough to bring its top into view.
    ASSERT_GT(top("PY_DistResNonCharterSchool_RegularADA_GradesTKTO3"), viewportHeight());
    ASSERT_LT(top("PY_DistResNonCharterSchool_RegularADA_GradesTKTO3"), 2 * viewportHeight());

    focus("PY_DistResNonCharterSchool_RegularADA_GradesTKTO3");

    EXPECT_EQ(canvasTop(), -viewportHeight());
    EXPECT_EQ(page().verticalBar()->value(), viewportHeight()) << "the bar follows";
}

TEST_F(PriorYearScrolling, ABoxTwoHeightsAwayMovesTheCanvasOneHeightOnly)
{
    show({900, 300});
    // After one step the box is still more than a height down, so it stays out of sight. The step
    // does not grow with the distance.
    ASSERT_GT(top("GainLoss_RegularADA_GradesTKTO3"), 2 * viewportHeight());

    focus("GainLoss_RegularADA_GradesTKTO3");

    EXPECT_EQ(canvasTop(), -viewportHeight());
}

TEST_F(PriorYearScrolling, TheCanvasStopsWithItsBottomOnTheViewportsBottom)
{
    show({900, 300});
    // Moving the focus between boxes low on the page pushes the canvas down step by step. With,
    // say, a viewport of 300 and a canvas of 800, the first step gives -300 and the second stops
    // at -500 instead of -600.
    focus("GainLoss_RegularADA_GradesTKTO3");
    focus("GainLoss_ExtYearSpEd_GradesTKTO3");
    focus("GainLoss_RegularADA_Grades4TO6");
    // Negative here, as the canvas is taller than the viewport. At this position the two bottom
    // edges meet.
    const int lowest = viewportHeight() - page().canvas()->height();
    EXPECT_EQ(canvasTop(), lowest);

    focus("PY_AttCharterSchool_RegularADA_GradesTKTO3");
    EXPECT_EQ(canvasTop(), lowest + viewportHeight()) << "back up by one height";
    focus("PY_AttCharterSchool_RegularADA_GradesTKTO3");
    focus("PY_AttCharterSchool_RegularADA_Grades4TO6");
    // The upward step is cut short at 0 where a whole height would overshoot.
    EXPECT_EQ(canvasTop(), 0) << "never above the canvas's top";
}

TEST_F(PriorYearScrolling, ABoxOnAnEdgeOfTheWindowMovesNothing)
{
    // A window whose viewport ends exactly at the top of line C-4.
    show({900, 300});
    // The height the window needs beyond the viewport. If a window of 300 has a viewport of 290,
    // the margin is 10, and a box at 150 calls for a window of 160.
    const int margin = host->window.height() - viewportHeight();
    show({900, top("PY_AttNonCharterSchool_RegularADA_GradesTKTO3") + margin});
    ASSERT_EQ(viewportHeight(), top("PY_AttNonCharterSchool_RegularADA_GradesTKTO3"));

    // The box's top equals the viewport's height, so this pins the comparison: a box exactly on
    // the edge does not scroll, and one further down would.
    focus("PY_AttNonCharterSchool_RegularADA_GradesTKTO3");
    EXPECT_EQ(canvasTop(), 0);
    focus("PY_AttCharterSchool_RegularADA_GradesTKTO3");
    EXPECT_EQ(canvasTop(), 0) << "a box strictly inside moves nothing either";
}

TEST_F(PriorYearScrolling, ALayoutBringsTheCanvasBackToItsLeftEdgeAndKeepsItsHeight)
{
    show({500, 300});
    // The window has to be narrower than the canvas, or there would be no sideways offset for the
    // layout to reset.
    ASSERT_TRUE(page().horizontalBar()->isVisibleTo(&host->window));
    page().verticalBar()->setValue(120);
    page().horizontalBar()->setValue(60);
    ASSERT_EQ(page().canvasPosition(), QPoint(-60, -120));

    // Changes both width and height, so that the page is laid out again. The sideways offset of 60
    // goes back to 0 and the 120 downwards stays.
    page().resize(520, 310);

    EXPECT_EQ(page().canvasPosition(), QPoint(0, -120));
    EXPECT_EQ(page().horizontalBar()->value(), 0);
}

TEST_F(PriorYearScrolling, BarsShowOnlyWhereTheCanvasIsLongerThanTheViewport)
{
    show({960, 300});
    EXPECT_TRUE(page().verticalBar()->isVisibleTo(&host->window));
    EXPECT_FALSE(page().horizontalBar()->isVisibleTo(&host->window));

    // Wide enough for the canvas, but not beside the vertical bar: the
    // horizontal bar shows as well, so the right edge can be scrolled to.
    const int besideTheBar = page().canvas()->width() + page().verticalBar()->width()
        + 2 * page().viewport()->frameWidth() + (host->window.width() - page().viewport()->width());
    // besideTheBar is the width at which the canvas just fits next to the vertical bar, frame and
    // margins included. If it were 950, the horizontal bar would show at 949 and be gone at 950.
    page().resize(besideTheBar - 1, 300);
    ASSERT_GT(page().viewport()->contentsRect().width(), page().canvas()->width());
    EXPECT_TRUE(page().verticalBar()->isVisibleTo(&host->window));
    EXPECT_TRUE(page().horizontalBar()->isVisibleTo(&host->window));
    page().resize(besideTheBar, 300);
    EXPECT_FALSE(page().horizontalBar()->isVisibleTo(&host->window));

    // The opposite case: tall enough for the whole canvas even with the horizontal bar in place,
    // but too narrow for its width.
    page().resize(500, 900);
    EXPECT_FALSE(page().verticalBar()->isVisibleTo(&host->window));
    EXPECT_TRUE(page().horizontalBar()->isVisibleTo(&host->window));

    // The bars lie along the viewport's right and bottom edges, the corner box between their ends.
    const QFrame* viewport = page().viewport();
    // The area inside the frame. QRect's right and bottom name the last pixel inside, which is why
    // the corner box starts at right plus 1.
    const QRect inner = viewport->contentsRect();
    EXPECT_EQ(page().horizontalBar()->geometry().bottom(), inner.bottom());
    EXPECT_EQ(page().verticalBar()->geometry().right(), inner.right());
    EXPECT_EQ(page().cornerBox()->geometry().topLeft(),
        QPoint(page().horizontalBar()->geometry().right() + 1, page().horizontalBar()->y()));
}

TEST_F(PriorYearScrolling, MovingABarMovesTheCanvas)
{
    show({900, 300});
    page().verticalBar()->setValue(200);
    EXPECT_EQ(canvasTop(), -200);
    // The range has to reach far enough to show the last line. The check below allows the canvas
    // to end above the viewport's bottom but not below it.
    page().verticalBar()->setValue(page().verticalBar()->maximum());
    EXPECT_LE(canvasTop() + page().canvas()->height(), viewportHeight())
        << "at the end of its range the canvas's bottom is in view";
}

// The pixels of the viewport's border that differ from those of a bare
// frame of its size and style, with the canvas scrolled half way down.
template <typename Page>
int borderPixelsCoveredWhenScrolled(QSize size)
{
    PageHost<Page> host(size);
    // Reports a window that could not be shown as -1, which differs from the expected 0 and so
    // fails the calling test.
    if (!host.show())
        return -1;
    QScrollBar* bar = host.page->verticalBar();
    // Half way down, the canvas extends past both the top and the bottom of the viewport, so
    // drawing over either edge would show.
    bar->setValue(bar->maximum() / 2);
    QFrame& viewport = *host.page->viewport();
    QFrame bare;
    // The same style and size make both borders come out alike, so a pixel that differs was
    // painted by something lying over the frame.
    bare.setFrameStyle(viewport.frameStyle());
    bare.resize(viewport.size());
    const QImage drawn = viewport.grab().toImage();
    const QImage expected = bare.grab().toImage();
    const QRect inner = viewport.contentsRect();
    int covered = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // Pixels inside the contents rectangle are left out, since the canvas is meant to
            // differ from an empty frame there.
            if (!inner.contains(x, y) && drawn.pixel(x, y) != expected.pixel(x, y))
                ++covered;
        }
    }
    return covered;
}

// Scrolled or not, the canvas shows only inside the viewport's frame: no
// line hangs below the frame, and the frame's top edge is not left standing
// only beside a narrower canvas.
TEST(FieldGridFrame, TheCanvasNeverCoversTheViewportsBorder)
{
    EXPECT_EQ(borderPixelsCoveredWhenScrolled<ctlATT_SD_3>({900, 300}), 0);
    // A second page in a window of another size, so the result does not rest on one canvas's
    // proportions.
    EXPECT_EQ(borderPixelsCoveredWhenScrolled<screens::county::ctlAttCoeDistFundADA_1>({950, 520}), 0);
}

TEST(RegularAdaLayout, AtTheScreensSizeThePageNeedsNoBar)
{
    PageHost<ctlATT_SD_1> host({900, 480});
    ASSERT_TRUE(host.show());
    EXPECT_FALSE(host.page->verticalBar()->isVisibleTo(&host.window));
    EXPECT_FALSE(host.page->horizontalBar()->isVisibleTo(&host.window));
    EXPECT_EQ(host.page->viewport()->x(), platform::ui::twipsToPixels(50));
    // The viewport starts 50 twips from the left and is 100 narrower than the window, which leaves
    // the same margin on the right.
    EXPECT_EQ(host.page->viewport()->width(), 900 - platform::ui::twipsToPixels(100));
}

} // namespace
