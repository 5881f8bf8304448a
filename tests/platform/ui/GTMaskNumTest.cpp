/*
 * Covers a number box that shows a formatted number, such as (2.50), while it is left alone and
 * the plain text, -2.5, while it is edited. The tests set limits and values by code, then type or
 * paste and compare the stored text, the shown text, the beeps and the hint explaining a refusal.
 * Moving the focus between two boxes switches between the two forms, so the fixture begins each
 * test with the focus in the other box. Beeps go to a counter in place of the real sound.
 */
#include "UiFixture.h"

#include "platform/ui/Beep.h"
#include "platform/ui/BoxHint.h"
#include "platform/ui/GTMaskNum.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTimer>

#include <ostream>
#include <vector>

using platform::ui::BoxHint;
using platform::ui::GTMaskNum;

namespace {

class GTMaskNumTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        box = new GTMaskNum(&window); // owned by the window
        other = new GTMaskNum(&window);
        other->move(0, 40);
        // The sink applies to the whole process, so the earlier one is kept and put back in
        // TearDown. The lambda refers to this fixture and must not be called after it is gone.
        previousSink = platform::ui::setBeepSink([this] { ++beeps; });
        showWindow();
        leaveBox(); // the window gives its first box the focus
    }

    void TearDown() override { platform::ui::setBeepSink(previousSink); }

    void focusBox()
    {
        // Arriving by Tab makes a QLineEdit select its whole text, so the first key typed replaces
        // the old value.
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
    }

    void leaveBox()
    {
        other->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(box->hasFocus());
    }

    GTMaskNum* box = nullptr;
    GTMaskNum* other = nullptr;
    int beeps = 0;
    platform::ui::BeepSink previousSink;
};

// --- what a box refuses, and the hint that tells the user -------------------------

struct BoxKind {
    // Counts the digits before the decimal point; those after it have a limit of their own.
    int digits;
    int decimals;
    bool negativeAllowed;
};

constexpr BoxKind wholeDollars{12, 0, true}; // a tax line
constexpr BoxKind attendance{7, 2, false}; // an attendance entry box
constexpr BoxKind signedFigure{7, 2, true};
constexpr BoxKind twoDigitCount{2, 0, false};

enum class Input { Keys, Paste };

struct RefusalCase {
    // Also used as the name of the test, so it may hold only letters, digits and underscores.
    const char* name;
    BoxKind kind;
    Input input;
    const char* text; // the keys typed ('\b' is Backspace) or the text pasted
    const char* stored; // from 9, the box's value before
    // One for each refused key, but a single one for a refused paste, whatever its length.
    int beeps;
    const char* hint; // nullptr: none shown
};

// GoogleTest finds this function by its name and argument type and prints the case with it,
// instead of a dump of its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class GTMaskNumRefusalTest : public GTMaskNumTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(GTMaskNumRefusalTest, takesWhatTheLimitsAllowAndTellsWhatItRefused)
{
    const RefusalCase& c = GetParam();
    box->setDigits(c.kind.digits);
    box->setDecimals(c.kind.decimals);
    box->setNegativeAllowed(c.kind.negativeAllowed);
    // A known value to start from: a refused paste must leave this 9 in place, while accepted
    // input replaces it.
    box->setValue(9);
    focusBox(); // the whole text selected
    if (c.input == Input::Keys) {
        QTest::keyClicks(box, QString::fromLatin1(c.text));
    } else {
        QApplication::clipboard()->setText(QString::fromLatin1(c.text));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(box->valueText(), QString::fromLatin1(c.stored));
    EXPECT_EQ(box->text(), QString::fromLatin1(c.stored)) << "the box edits the plain text";
    EXPECT_EQ(beeps, c.beeps);
    // The hint is looked up as a child of the box and may not exist when nothing has been refused,
    // so the pointer is tested before use.
    const BoxHint* hint = box->findChild<BoxHint*>();
    const bool hintShown = hint && hint->isVisible();
    // An assertion, because the text is read below and a missing hint would then mean a null
    // pointer.
    ASSERT_EQ(hintShown, c.hint != nullptr) << (hintShown ? hint->text().toStdString() : std::string("no hint"));
    if (c.hint) {
        EXPECT_EQ(hint->text(), QString::fromLatin1(c.hint));
    }
}

// Keys are judged one at a time: in "2500.75" the point is refused and so are the 7 and 5 after
// it, three beeps, as otherwise 250075 would result. In "12.5\b3" Backspace removes the 2 and ends
// that state, so the 3 is taken and gives 13. Digits beyond the limit do not block a later point:
// "12345678.5" becomes 1234567.5. A paste is taken whole or not at all; separators are dropped,
// and parentheses mean a negative number.
INSTANTIATE_TEST_SUITE_P(Limits, GTMaskNumRefusalTest,
    ::testing::Values(
        RefusalCase{"pointAndItsDecimalsInWholeNumbers", wholeDollars, Input::Keys, "2500.75", "2500", 3,
            "whole numbers only"},
        RefusalCase{"digitsTakenAgainAfterAKeyThatIsNoDigit", wholeDollars, Input::Keys, "12.5\b3", "13", 2,
            "whole numbers only"},
        RefusalCase{"letterInWholeNumbers", wholeDollars, Input::Keys, "12a", "12", 1, "whole numbers only"},
        RefusalCase{"negativeWholeNumber", wholeDollars, Input::Keys, "-2500", "-2500", 0, nullptr},
        RefusalCase{"digitsOfWholeNumbersLimited", wholeDollars, Input::Keys, "1234567890123", "123456789012", 1,
            "at most 12 digits"},
        RefusalCase{"twoDigitsLimited", twoDigitCount, Input::Keys, "123", "12", 1, "at most 2 digits"},
        RefusalCase{"negativeRefused", attendance, Input::Keys, "-50", "50", 1, "no negative numbers"},
        RefusalCase{"digitsBeforePointLimited", attendance, Input::Keys, "123456789012", "1234567", 5,
            "at most 7 digits before the decimal point"},
        RefusalCase{"digitsLimitLeavesDecimals", attendance, Input::Keys, "12345678.5", "1234567.5", 1,
            "at most 7 digits before the decimal point"},
        RefusalCase{"decimalsLimited", attendance, Input::Keys, "1.2345", "1.23", 2,
            "at most 2 digits after the decimal point"},
        RefusalCase{"secondPointRefused", attendance, Input::Keys, "1.2.3", "1.23", 1, "one decimal point only"},
        RefusalCase{"groupingAndLettersRefused", attendance, Input::Keys, "1,2a3 (", "123", 4, "numbers only"},
        RefusalCase{"largestNumberTaken", attendance, Input::Keys, "1234567.89", "1234567.89", 0, nullptr},
        RefusalCase{"pointFirst", attendance, Input::Keys, ".25", ".25", 0, nullptr},
        RefusalCase{"minusOnlyInFront", signedFigure, Input::Keys, "5-3", "53", 1, "a minus sign only in front"},
        RefusalCase{"negativeAllowed", signedFigure, Input::Keys, "-5.5", "-5.5", 0, nullptr},
        RefusalCase{"pastedDecimalsInWholeNumbers", wholeDollars, Input::Paste, "1,234.56", "9", 1,
            "whole numbers only"},
        RefusalCase{"pastedWholeNumberWithSeparators", wholeDollars, Input::Paste, "1,234", "1234", 0, nullptr},
        RefusalCase{"pastedNumberWithSeparators", attendance, Input::Paste, "1,234.56", "1234.56", 0, nullptr},
        RefusalCase{"pastedNegative", attendance, Input::Paste, "(2.50)", "9", 1, "no negative numbers"},
        RefusalCase{"pastedTooManyDigits", attendance, Input::Paste, "12,345,678", "9", 1,
            "at most 7 digits before the decimal point"},
        RefusalCase{"pastedTooManyDecimals", attendance, Input::Paste, "1.234", "9", 1,
            "at most 2 digits after the decimal point"},
        RefusalCase{"pastedText", attendance, Input::Paste, "n/a", "9", 1, "numbers only"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// The timer that takes the hint away again, fired as if its seconds had passed.
void letTheHintsSecondsPass(const BoxHint& hint)
{
    QTimer* timer = hint.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
    EXPECT_GE(timer->interval(), 2000) << "long enough to read";
    EXPECT_LE(timer->interval(), 10000) << "a few seconds";
    // Emits the signal by name, which spares the test the wait; timeout is a private signal and
    // cannot be emitted directly from outside QTimer.
    QMetaObject::invokeMethod(timer, "timeout");
}

TEST_F(GTMaskNumTest, theHintShowsBelowTheBoxLeavesItTheFocusAndGoesAfterAFewSeconds)
{
    // With no decimals and no negative numbers, both "-" and "." are refused, which gives the test
    // two different hints.
    box->setDecimals(0);
    box->setNegativeAllowed(false);
    focusBox();
    QTest::keyClick(box, '-');
    const BoxHint* hint = box->findChild<BoxHint*>();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->isVisible());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), box);
    // The hint must not become the active window, or the box would lose the keyboard.
    EXPECT_EQ(QApplication::activeWindow(), &window);
    // The upper left corner of the hint lies exactly at the lower left corner of the box.
    EXPECT_EQ(hint->mapToGlobal(QPoint(0, 0)), box->mapToGlobal(QPoint(0, box->height())));
    EXPECT_GE(hint->contentsRect().width(), hint->fontMetrics().horizontalAdvance(hint->text())) << "not cut";

    QTest::keyClicks(box, "50");
    EXPECT_EQ(box->valueText(), u"50") << "the keys still go to the box";
    EXPECT_TRUE(hint->isVisible()) << "accepted keys leave the hint";
    letTheHintsSecondsPass(*hint);
    EXPECT_FALSE(hint->isVisible());

    QTest::keyClick(box, '.');
    EXPECT_TRUE(hint->isVisible()) << "a second refusal shows it again";
    // The text has changed from the one about negative numbers, so the hint tells of the latest
    // refusal.
    EXPECT_EQ(hint->text(), u"whole numbers only");
    letTheHintsSecondsPass(*hint);
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(GTMaskNumTest, theHintGoesWithTheEditOfTheBox)
{
    box->setNegativeAllowed(false);
    // The hint has to go both when the focus moves on and when the box itself disappears.
    for (const bool leaveByHiding : {false, true}) {
        SCOPED_TRACE(leaveByHiding ? "box hidden" : "box left");
        focusBox();
        QTest::keyClick(box, '-');
        const BoxHint* hint = box->findChild<BoxHint*>();
        ASSERT_TRUE(hint && hint->isVisible());
        if (leaveByHiding)
            box->hide();
        else
            leaveBox();
        // The pointer is used again here, so the hint has to be hidden and not deleted.
        EXPECT_FALSE(hint->isVisible());
        // The second way hid the box, while after the first this changes nothing.
        box->show();
    }
}

TEST_F(GTMaskNumTest, showsTheFormatWhenNotFocusedAndThePlainTextWhileEditing)
{
    struct Case {
        double value;
        const char* plain;
        const char* shown;
    };
    // The shown text is rounded to two decimals, but the value is not: 1234567.891 appears as
    // 1,234,567.89 and is still handed over with its third decimal, also after the box was entered
    // and left.
    const std::vector<Case> cases = {
        {1234.5, "1234.5", "1,234.50"},
        {-2.5, "-2.5", "(2.50)"},
        {0, "0", "0.00"},
        {1234567.891, "1234567.891", "1,234,567.89"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        box->setValue(c.value);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(box->valueText(), QString::fromLatin1(c.plain));
        EXPECT_DOUBLE_EQ(box->value(), c.value) << "code gets the number, not the shown text";
        focusBox();
        EXPECT_EQ(box->text(), QString::fromLatin1(c.plain));
        leaveBox();
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
    }
}

// Leaving the box formats the typed text; the plain text and the number behind it must stay as
// typed.
TEST_F(GTMaskNumTest, typedValueIsHandedOverAsNumber)
{
    focusBox();
    box->selectAll();
    QTest::keyClicks(box, "-1234.5");
    leaveBox();
    EXPECT_EQ(box->text(), QStringLiteral("(1,234.50)"));
    EXPECT_EQ(box->valueText(), QStringLiteral("-1234.5"));
    EXPECT_DOUBLE_EQ(box->value(), -1234.5);
}

TEST_F(GTMaskNumTest, incompleteTextIsZero)
{
    // These are the stages a number passes through before its first digit. They are accepted as
    // text and count as zero, so code reading the box early gets a usable number.
    for (const char* text : {"", "-", ".", "-."}) {
        SCOPED_TRACE(text);
        box->setValueText(QString::fromLatin1(text));
        EXPECT_DOUBLE_EQ(box->value(), 0.0);
        EXPECT_EQ(box->text(), QStringLiteral("0.00"));
    }
}

TEST_F(GTMaskNumTest, setValueWritesPlainTextWithoutExponent)
{
    struct Case {
        double value;
        const char* text;
    };
    // 0.1 + 0.2 is stored as 0.30000000000000004 and must read 0.3, so the last inexact digits are
    // dropped. Very small and very large numbers are written out in full, and negative zero loses
    // its sign.
    const std::vector<Case> cases = {
        {1234.5, "1234.5"},
        {-0.001, "-0.001"},
        {0.1 + 0.2, "0.3"},
        {1e-7, "0.0000001"},
        {1e20, "100000000000000000000"},
        {123456789012.34, "123456789012.34"},
        {-0.0, "0"},
    };
    for (const Case& c : cases) {
        box->setValue(c.value);
        EXPECT_EQ(box->valueText(), QString::fromLatin1(c.text)) << c.text;
    }
}

TEST_F(GTMaskNumTest, changedFollowsValueChangesOnly)
{
    QSignalSpy spy(box, &GTMaskNum::changed);
    box->setValue(5);
    box->setValue(5);
    EXPECT_EQ(spy.count(), 1) << "a write that keeps the value emits nothing";

    focusBox();
    leaveBox();
    box->setFormat(QStringLiteral("#,##0"));
    EXPECT_EQ(spy.count(), 1) << "switching between shown and plain text is no change";

    focusBox();
    box->selectAll();
    QTest::keyClicks(box, "12");
    // From 1 to 3: the "1" replaces the selected 5 in a single change, with no separate notice for
    // clearing it, and the "2" makes 12.
    EXPECT_EQ(spy.count(), 3) << "one notice per typed character";
    QTest::keyClick(box, 'x');
    EXPECT_EQ(spy.count(), 3) << "a refused key changes nothing";
}

TEST_F(GTMaskNumTest, valueBeyondTheLimitsSetByCodeCanStillBeShortened)
{
    box->setDecimals(2);
    box->setDigits(3);
    // The limits of 3 and 2 digits bind what is typed, not what code sets, so this number is kept
    // whole.
    box->setValue(12345.6789);
    focusBox();
    // Puts the cursor at the end without a selection; otherwise the next key would replace the
    // whole number.
    box->end(false);
    QTest::keyClick(box, '1');
    EXPECT_EQ(box->valueText(), QStringLiteral("12345.6789")) << "no further beyond the limit";
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->valueText(), QStringLiteral("12345.67"));
    box->home(false);
    QTest::keyClick(box, Qt::Key_Delete);
    // Still four digits before the point with three allowed: a deletion is accepted even when its
    // result remains beyond the limit.
    EXPECT_EQ(box->valueText(), QStringLiteral("2345.67"));
}

TEST_F(GTMaskNumTest, textSetThroughTheLineEditIsThePlainValue)
{
    // Generic code that only knows a QLineEdit writes the plain text.
    static_cast<QLineEdit*>(box)->setText(QStringLiteral("42.5"));
    // The box takes over a text set through its base class as its value and, not being focused,
    // shows it formatted.
    EXPECT_EQ(box->valueText(), QStringLiteral("42.5"));
    EXPECT_EQ(box->text(), QStringLiteral("42.50"));
}

TEST_F(GTMaskNumTest, keyPressedHandsOverCharacterCodes)
{
    QSignalSpy spy(box, &GTMaskNum::keyPressed);
    focusBox();
    QTest::keyClick(box, '7');
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Left); // types nothing
    // Return counts as a character and Left does not; the exact count also protects the two reads
    // below.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), int('7'));
    EXPECT_EQ(spy.at(1).at(0).toInt(), 13);
}

TEST_F(GTMaskNumTest, gotFocusSeesThePlainText)
{
    box->setValue(-2.5);
    QString seen;
    // The text is read inside the handler, which shows that the change from (2.50) to the plain
    // form is made before the signal is sent.
    QObject::connect(box, &GTMaskNum::gotFocus, box, [&] { seen = box->text(); });
    focusBox();
    EXPECT_EQ(seen, QStringLiteral("-2.5"));
}

TEST(GTMaskNumKeysBeforeFocus, aKeyThatComesBeforeTheFocusInReplacesTheShownValue)
{
    // A window still being activated: the box has had no focus-in yet when
    // the keys arrive.
    QWidget window;
    auto* box = new GTMaskNum(&window);
    // With room for two digits, keys added behind the 0 would give 03 and then refuse the 1.
    box->setDigits(2);
    box->setDecimals(0);
    box->setValue(0);
    ASSERT_FALSE(box->hasFocus());
    // The window is not shown; the key events are sent straight to the box.
    QTest::keyClicks(box, "31");
    EXPECT_EQ(box->valueText(), QStringLiteral("31")) << "not 0 and 3 and 1 refused beyond two digits";
}

} // namespace
