/*
 * Checks that Enter moves the focus on as Tab would. The boxes report typed characters through
 * keyPressed, and a connected lambda passes the code to moveFocusOnEnter, which returns whether it
 * moved the focus. Some tests send real key events through that chain, others call the function
 * directly with code 13. The dialog test makes sure that a handled Enter does not go on to the
 * default button.
 */
#include "UiFixture.h"

#include "platform/ui/EnterAsTab.h"
#include "platform/ui/GTMaskNum.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <array>

using platform::ui::GTMaskNum;
using platform::ui::moveFocusOnEnter;

namespace {

// Four boxes in tab order; the second is disabled (a total) and a label that
// never takes the focus stands between the third and the fourth.
class EnterAsTabTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        for (int i = 0; i < 4; ++i) {
            boxes[i] = new GTMaskNum(&window); // owned by the window
            boxes[i]->move(0, 30 * i);
            // The box is also the context object, so the connection ends with it. Its pointer is
            // captured by value because the loop variable changes.
            QObject::connect(boxes[i], &GTMaskNum::keyPressed, boxes[i],
                [box = boxes[i]](int code) { moveFocusOnEnter(box, code); });
            // Created between the third and fourth box, because the tab order follows the order of
            // creation.
            if (i == 2)
                new QLabel(QStringLiteral("caption"), &window);
        }
        boxes[1]->setEnabled(false);
        showWindow();
        boxes[0]->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(boxes[0]->hasFocus());
    }

    std::array<GTMaskNum*, 4> boxes{};
};

TEST_F(EnterAsTabTest, enterMovesToTheNextBoxThatTakesTheFocus)
{
    QTest::keyClicks(boxes[0], "12");
    QTest::keyClick(boxes[0], Qt::Key_Return);
    EXPECT_TRUE(boxes[2]->hasFocus()) << "the disabled box is passed over";
    EXPECT_EQ(boxes[0]->valueText(), QStringLiteral("12")) << "Enter types nothing";

    // Key_Enter is the key on the number pad, Key_Return the one on the main keyboard; both must
    // work.
    QTest::keyClick(boxes[2], Qt::Key_Enter);
    EXPECT_TRUE(boxes[3]->hasFocus()) << "the label is passed over";

    QTest::keyClick(boxes[3], Qt::Key_Return);
    EXPECT_TRUE(boxes[0]->hasFocus()) << "after the last, the first again";
}

TEST_F(EnterAsTabTest, followsTheTabOrderAndSkipsHiddenBoxes)
{
    // The two calls make the order 0, 3, 2, 1. With box 3 hidden, the move from box 0 ends at box
    // 2.
    QWidget::setTabOrder(boxes[0], boxes[3]);
    QWidget::setTabOrder(boxes[3], boxes[2]);
    boxes[3]->hide();
    EXPECT_TRUE(moveFocusOnEnter(boxes[0], 13));
    EXPECT_TRUE(boxes[2]->hasFocus());
}

TEST_F(EnterAsTabTest, otherKeysLeaveTheFocus)
{
    // Tab, line feed, blank and a digit: a line feed does not count as Enter.
    for (int code : {9, 10, 32, int('1')}) {
        EXPECT_FALSE(moveFocusOnEnter(boxes[0], code)) << code;
        EXPECT_TRUE(boxes[0]->hasFocus());
    }
}

TEST_F(EnterAsTabTest, focusedWidgetIsTheDefault)
{
    // Without a widget the move starts from the one that has the focus, box 0 after SetUp, and
    // passes over the disabled box 1.
    EXPECT_TRUE(moveFocusOnEnter(nullptr, 13));
    EXPECT_TRUE(boxes[2]->hasFocus());
}

TEST(EnterAsTabDialogTest, enterThatMovesTheFocusDoesNotPressTheDefaultButton)
{
    QDialog dialog;
    auto* first = new GTMaskNum(&dialog); // owned by the dialog
    auto* second = new GTMaskNum(&dialog);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    // QDialog clicks its default button when an Enter key press reaches it unhandled, and the
    // click would accept and close the dialog.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(first, &GTMaskNum::keyPressed, first, [first](int code) { moveFocusOnEnter(first, code); });
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    dialog.activateWindow();
    // A widget gets the keyboard focus only in an active window, so the test waits before setting
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    first->setFocus(Qt::TabFocusReason);

    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
