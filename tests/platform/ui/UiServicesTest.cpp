#include "platform/ui/ControlEnabling.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/WaitWindow.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

bool hourglassShowing()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

class HourglassTest : public ::testing::Test {
protected:
    void TearDown() override
    {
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
        setScreenMouseEnabled(false);
    }
    EXPECT_FALSE(hourglassShowing());

    setScreenMouseEnabled(false);
    {
        Hourglass guard;
    }
    EXPECT_TRUE(hourglassShowing()) << "the hourglass was on before the guard";
}

TEST(WaitWindowTest, showsItsMessageWhileItLives)
{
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

} // namespace
