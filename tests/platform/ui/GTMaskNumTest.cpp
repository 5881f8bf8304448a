#include "UiFixture.h"

#include "platform/ui/GTMaskNum.h"

#include <QSignalSpy>

#include <ostream>
#include <vector>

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
        showWindow();
        leaveBox(); // the window gives its first box the focus
    }

    void focusBox()
    {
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
};

struct TypingCase {
    const char* name;
    int digits;
    int decimals;
    bool negativeAllowed;
    const char* keys;
    const char* expected;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class GTMaskNumTypingTest : public GTMaskNumTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(GTMaskNumTypingTest, acceptsOnlyWhatTheLimitsAllow)
{
    const TypingCase& c = GetParam();
    box->setDigits(c.digits);
    box->setDecimals(c.decimals);
    box->setNegativeAllowed(c.negativeAllowed);
    focusBox();
    QTest::keyClicks(box, QString::fromLatin1(c.keys));
    EXPECT_EQ(box->valueText(), QString::fromLatin1(c.expected));
    EXPECT_EQ(box->text(), QString::fromLatin1(c.expected)) << "the box edits the plain text";
}

INSTANTIATE_TEST_SUITE_P(Limits, GTMaskNumTypingTest,
    ::testing::Values(
        TypingCase{"digitsBeforePointLimited", 3, 2, true, "12345", "123"},
        TypingCase{"digitsLimitLeavesDecimals", 2, 2, true, "123.45", "12.45"},
        TypingCase{"decimalsLimited", 7, 2, true, "1.2345", "1.23"},
        TypingCase{"noPointWithoutDecimals", 7, 0, true, "1.5", "15"},
        TypingCase{"secondPointRefused", 7, 2, true, "1.2.3", "1.23"},
        TypingCase{"negativeRefused", 7, 2, false, "-5", "5"},
        TypingCase{"negativeAllowed", 7, 2, true, "-5.5", "-5.5"},
        TypingCase{"minusOnlyInFront", 7, 2, true, "5-3", "53"},
        TypingCase{"groupingAndLettersRefused", 7, 2, true, "1,2a3 (", "123"},
        TypingCase{"pointFirst", 7, 2, true, ".25", ".25"}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST_F(GTMaskNumTest, showsTheFormatWhenNotFocusedAndThePlainTextWhileEditing)
{
    struct Case {
        double value;
        const char* plain;
        const char* shown;
    };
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
    EXPECT_EQ(spy.count(), 3) << "one notice per typed character";
    QTest::keyClick(box, 'x');
    EXPECT_EQ(spy.count(), 3) << "a refused key changes nothing";
}

TEST_F(GTMaskNumTest, valueBeyondTheLimitsSetByCodeCanStillBeShortened)
{
    box->setDecimals(2);
    box->setDigits(3);
    box->setValue(12345.6789);
    focusBox();
    box->end(false);
    QTest::keyClick(box, '1');
    EXPECT_EQ(box->valueText(), QStringLiteral("12345.6789")) << "no further beyond the limit";
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->valueText(), QStringLiteral("12345.67"));
    box->home(false);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->valueText(), QStringLiteral("2345.67"));
}

TEST_F(GTMaskNumTest, textSetThroughTheLineEditIsThePlainValue)
{
    // Generic code that only knows a QLineEdit writes the plain text.
    static_cast<QLineEdit*>(box)->setText(QStringLiteral("42.5"));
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
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), int('7'));
    EXPECT_EQ(spy.at(1).at(0).toInt(), 13);
}

TEST_F(GTMaskNumTest, gotFocusSeesThePlainText)
{
    box->setValue(-2.5);
    QString seen;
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
    box->setDigits(2);
    box->setDecimals(0);
    box->setValue(0);
    ASSERT_FALSE(box->hasFocus());
    QTest::keyClicks(box, "31");
    EXPECT_EQ(box->valueText(), QStringLiteral("31")) << "not 0 and 3 and 1 refused beyond two digits";
}

} // namespace
