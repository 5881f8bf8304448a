/*
 * Drives a GTMaskText with key clicks and stored texts and checks what it holds, shows and
 * signals. The fixture gives each test a new, focused box in date mode, so the test of plain text
 * switches the mode first. Typing goes in at the cursor, so the tests that type dates empty the
 * box and call home before the keys.
 */
#include "UiFixture.h"

#include "platform/ui/GTMaskText.h"

#include <QSignalSpy>

using platform::ui::GTMaskText;

namespace {

class GTMaskTextTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        box = new GTMaskText(&window); // owned by the window
        box->setMaskMode(GTMaskText::MaskMode::Date);
        showWindow();
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
    }

    GTMaskText* box = nullptr;
};

TEST_F(GTMaskTextTest, emptyDateBoxShowsAndReturnsTheMask)
{
    EXPECT_EQ(box->text(), QStringLiteral("__/__/____"));
    EXPECT_EQ(box->displayText(), QStringLiteral("__/__/____"));
    EXPECT_EQ(box->property("text").toString(), QStringLiteral("__/__/____"));
}

TEST_F(GTMaskTextTest, typedDigitsFillTheMaskInPlace)
{
    struct Case {
        const char* keys;
        const char* expected;
    };
    // In "0a7-01x2017" the a, the - and the x drop out and the digits 07012017 fill the places.
    // Typed slashes shift nothing, so both spellings of the date end alike.
    for (const Case c : {Case{"07012017", "07/01/2017"}, Case{"0701", "07/01/____"},
             Case{"07/01/2017", "07/01/2017"}, Case{"0a7-01x2017", "07/01/2017"}}) {
        SCOPED_TRACE(c.keys);
        box->setText(QString());
        box->home(false);
        QTest::keyClicks(box, QString::fromLatin1(c.keys));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.expected));
    }
}

TEST_F(GTMaskTextTest, storedTextsLoadAsTheyWereStored)
{
    struct Case {
        const char* stored;
        const char* shown;
    };
    // "1_/5_/2015" holds half-filled parts, which close up to the right behind a zero: 01 and 05.
    // Blanks between the slashes count as unfilled places.
    for (const Case c : {Case{"07/01/2017", "07/01/2017"}, Case{"__/__/____", "__/__/____"},
             Case{"", "__/__/____"}, Case{"  /  /    ", "__/__/____"}, Case{"1_/5_/2015", "01/05/2015"},
             Case{"07012017", "07/01/2017"}}) {
        SCOPED_TRACE(c.stored);
        box->setText(QString::fromLatin1(c.stored));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(GTMaskTextTest, aSlashMovesToTheNextPartAndUnfilledPlacesCloseUp)
{
    box->setSlashMovesOn(true);
    struct Case {
        const char* keys;
        const char* expected;
    };
    // In "1/5/2015" the first slash leaves the month at one digit and moves on to the day, and the
    // 1 becomes 01. A part skipped whole, as in "1//2015", stays unfilled instead of turning into
    // 00.
    for (const Case c : {Case{"1/5/2015", "01/05/2015"}, Case{"12/5/2015", "12/05/2015"},
             Case{"1/25/2015", "01/25/2015"}, Case{"1//2015", "01/__/2015"}, Case{"07012017", "07/01/2017"}}) {
        SCOPED_TRACE(c.keys);
        // The pass before ended by leaving the box, so the focus has to come back before typing.
        box->setFocus(Qt::TabFocusReason);
        box->setText(QString());
        box->home(false);
        QTest::keyClicks(box, QString::fromLatin1(c.keys));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.expected));
        box->clearFocus();
        EXPECT_EQ(box->displayText(), QString::fromLatin1(c.expected)) << "shown as stored once the box is left";
    }
}

TEST_F(GTMaskTextTest, changedOncePerChangeOfTheText)
{
    QSignalSpy spy(box, &GTMaskText::changed);
    box->setText(QStringLiteral("07/01/2017"));
    box->setText(QStringLiteral("07/01/2017"));
    EXPECT_EQ(spy.count(), 1);
    box->setText(QString());
    EXPECT_EQ(spy.count(), 2);
    box->home(false);
    QTest::keyClicks(box, "1x");
    EXPECT_EQ(spy.count(), 3) << "the refused letter changes nothing";
}

TEST_F(GTMaskTextTest, textModeIsPlainWithItsLargestLength)
{
    box->setMaskMode(GTMaskText::MaskMode::Text);
    box->setMaxLength(5);
    EXPECT_EQ(box->text(), QString());
    QTest::keyClicks(box, "Ab 1_/xyz");
    EXPECT_EQ(box->text(), QStringLiteral("Ab 1_"));
}

TEST_F(GTMaskTextTest, keyPressedAndGotFocus)
{
    QSignalSpy keys(box, &GTMaskText::keyPressed);
    QSignalSpy focus(box, &GTMaskText::gotFocus);
    QTest::keyClick(box, '3');
    QTest::keyClick(box, Qt::Key_Enter);
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys.at(0).at(0).toInt(), int('3'));
    EXPECT_EQ(keys.at(1).at(0).toInt(), 13);
    // The box has had the focus since the fixture's set-up, before the spy existed, so it must
    // lose it for a new gotFocus to come.
    box->clearFocus();
    box->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(focus.count(), 1);
}

} // namespace
