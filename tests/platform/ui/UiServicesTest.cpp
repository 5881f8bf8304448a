/*
 * Exercises the wait pointer, the wait window and the closing of input controls by reading back
 * what Qt reports: the override cursor, window flags, palettes and grabbed pixels. The override
 * cursor belongs to the whole application, so the hourglass tests share a fixture that resets it
 * after each test. The closed look switched on by useClosedLookEverywhere() is not undone here,
 * which is why it comes after the checks on individually coloured boxes.
 */
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/WaitWindow.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace platform::ui;

namespace {

// Without an override Qt returns null, which counts as no hourglass. Only the top of the cursor
// stack is seen, so an entry below it goes unnoticed.
bool hourglassShowing()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

class HourglassTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Switching the pointer on first lets a test end with it off; a cursor still present
        // afterwards was pushed without being popped.
        setScreenMouseEnabled(true);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the test left a pointer behind";
    }
};

TEST_F(HourglassTest, screenMouseIsAStateNotACount)
{
    setScreenMouseEnabled(false);
    setScreenMouseEnabled(false);
    EXPECT_TRUE(hourglassShowing());
    setScreenMouseEnabled(true);
    EXPECT_FALSE(hourglassShowing());
    // Stricter than the line before, which would also pass with an override of another shape.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    setScreenMouseEnabled(true);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(HourglassTest, guardRestoresThePointerItFound)
{
    {
        Hourglass outer;
        EXPECT_TRUE(hourglassShowing());
        {
            Hourglass inner;
            EXPECT_TRUE(hourglassShowing());
        }
        EXPECT_TRUE(hourglassShowing()) << "the outer guard still holds";
        setScreenMouseEnabled(true); // a dialog in the middle of the work
        EXPECT_FALSE(hourglassShowing());
        // The outer guard found the pointer enabled, so its end must give the normal pointer
        // again, whatever was switched in between.
        setScreenMouseEnabled(false);
    }
    EXPECT_FALSE(hourglassShowing());

    // The opposite start: the hourglass is already on when the guard is made, so its end must
    // leave it on. TearDown clears it.
    setScreenMouseEnabled(false);
    {
        Hourglass guard;
    }
    EXPECT_TRUE(hourglassShowing()) << "the hourglass was on before the guard";
}

TEST(WaitWindowTest, showsItsMessageWhileItLives)
{
    // QPointer turns null when its widget is destroyed, so it can be tested after the guard's
    // scope has ended.
    QPointer<QWidget> shown;
    {
        WaitWindow wait;
        shown = wait.window();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->isWindow());
        EXPECT_TRUE(shown->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(wait.message(), QStringLiteral("Please wait..."));
        const QLabel* label = shown->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("Please wait..."));

        // The label found earlier is kept, so the new text must arrive in that same widget and not
        // in a replacement.
        wait.setMessage(QStringLiteral("Exporting data..."));
        EXPECT_EQ(label->text(), QStringLiteral("Exporting data..."));
    }
    EXPECT_TRUE(shown.isNull()) << "the window goes with the guard";
}

TEST(ControlEnablingTest, disableAndEnableSetStateAndColour)
{
    GTMaskNum box;
    disableControl(&box);
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(box.palette().color(QPalette::Disabled, QPalette::Base), QColor(192, 192, 192))
        << "the grey must show while the box is disabled";

    enableControl(&box);
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(box.backColor(), QGuiApplication::palette().color(QPalette::Active, QPalette::Base));

    // Controls without a background of their own are passed over without harm.
    QLabel label;
    disableControl(&label);
    EXPECT_FALSE(label.isEnabled());
    disableControl(nullptr);
}

// WCAG contrast ratio of two colours.
double contrast(const QColor& a, const QColor& b)
{
    // Each channel is made linear before weighting. Black on white gives (1 + 0.05) / (0 + 0.05) =
    // 21, and the order of the two colours does not matter.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

TEST(ControlEnablingTest, AClosedBoxIsDrawnClosedWhateverItsOpenColourAndHowItWasClosed)
{
    QWidget window;
    GTMaskNum box(&window);
    box.setGeometry(0, 0, 120, 24);
    box.setText(QStringLiteral("175"));
    box.setBackColor(Qt::white);
    // Reads one pixel of the rendered box, at (30, 12) for 120 by 24 unscaled. Using the image's
    // own size keeps the relative spot on a scaled display.
    const auto shownBackground = [&box] {
        const QImage image = box.grab().toImage();
        return image.pixelColor(image.width() / 4, image.height() / 2);
    };
    // Disabling the page disables the box without a call on the box itself, so a look applied only
    // by the box's own call would fail the second row.
    const struct {
        const char* how;
        std::function<void()> close;
        std::function<void()> open;
    } ways[] = {
        {"the box itself", [&] { box.setEnabled(false); }, [&] { box.setEnabled(true); }},
        {"its page", [&] { window.setEnabled(false); }, [&] { window.setEnabled(true); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        way.close();
        EXPECT_EQ(shownBackground(), disabledBackColor());
        EXPECT_GE(contrast(box.palette().color(QPalette::Disabled, QPalette::Text), disabledBackColor()), 4.5);
        way.open();
        EXPECT_EQ(shownBackground(), QColor(Qt::white));
    }
    // A box whose colours were never set, once every closed box has the closed look.
    useClosedLookEverywhere();
    QLineEdit plain;
    plain.setEnabled(false);
    EXPECT_EQ(plain.palette().color(QPalette::Base), disabledBackColor());
    EXPECT_EQ(plain.palette().color(QPalette::Text), closedTextColor());
}

} // namespace
