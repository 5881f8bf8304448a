// The boxes of several lines that have a largest length, the tax Explanation
// and the infant funding Justification (255 characters each), keep to it as
// a line box keeps to its maxLength: what does not fit is cut from what comes
// in, never from the text already in the box.
#include "screens/county/INFANTFUNDING/ctlInfantFunding_4.h"
#include "screens/selpa_tax/TAX/ctlTax_1.h"

#include "tests/entry/TextBoxWays.h"
#include "tests/screens/PageTestSupport.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using screens_test::PageHost;
using namespace text_box_ways;

constexpr int Longest = 255;

// One of the two boxes, on its page in a window of its own.
class LongTextBox {
public:
    virtual ~LongTextBox() = default;
    virtual entry::FieldGridControl& page() = 0;
    virtual bool show() = 0;

    QString field;

    QPlainTextEdit* box() { return qobject_cast<QPlainTextEdit*>(page().control(field)); }
    QString text() { return page().text(field); }

    // Gives the box `text` as the program shows a stored one, with no history
    // of edits, and puts the cursor at `cursor`.
    void startWith(const QString& text, int cursor)
    {
        page().setText(field, text);
        box()->setFocus();
        placeCursor(box(), cursor);
    }
};

template <typename Page>
class HostedLongTextBox final : public LongTextBox {
public:
    explicit HostedLongTextBox(const char* name) { field = QString::fromLatin1(name); }
    entry::FieldGridControl& page() override { return *host.page; }
    bool show() override { return host.show(); }

private:
    PageHost<Page> host;
};

const struct {
    const char* name;
    std::function<std::unique_ptr<LongTextBox>()> make;
} longBoxes[] = {
    {"the tax Explanation",
        [] { return std::make_unique<HostedLongTextBox<screens::selpa_tax::ctlTax_1>>("Explanation"); }},
    {"the infant funding Justification",
        [] { return std::make_unique<HostedLongTextBox<screens::county::ctlInfantFunding_4>>("Justification"); }},
};

// A text of `length` characters where each place reads differently from its
// neighbours: "abcd…z" over and over.
QString letters(int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(u'a' + i % 26);
    return text;
}

// Runs `check` for each of the two boxes, shown on its page.
void forEachBox(const std::function<void(LongTextBox&)>& check)
{
    for (const auto& made : longBoxes) {
        SCOPED_TRACE(made.name);
        const std::unique_ptr<LongTextBox> box = made.make();
        ASSERT_TRUE(box->show());
        ASSERT_TRUE(box->box());
        check(*box);
    }
}

TEST(LongTextBoxes, AKeyTypedInTheMiddleOfAFullBoxLeavesTheTextAsItWas)
{
    forEachBox([](LongTextBox& box) {
        const QString full = letters(Longest);
        box.startWith(full, 2);
        QTest::keyClick(box.box(), Qt::Key_X);
        EXPECT_EQ(box.text(), full);
        QTest::keyClick(box.box(), Qt::Key_Return);
        EXPECT_EQ(box.text(), full) << "a line break is a character too";
        QTest::keyClicks(box.box(), QStringLiteral("more"));
        EXPECT_EQ(box.text(), full);
        EXPECT_EQ(cursorOf(box.box()), 2);

        // A key that replaces a selection enters, as in a line box.
        QTest::keyClick(box.box(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(box.box(), Qt::Key_X);
        EXPECT_EQ(box.text(), full.left(2) + u'x' + full.mid(3));
        EXPECT_EQ(cursorOf(box.box()), 3);
    });
}

TEST(LongTextBoxes, EnterTakesOnePlaceOfTheLargestLength)
{
    forEachBox([](LongTextBox& box) {
        const QString text = letters(Longest - 1);
        box.startWith(text, 2);
        QTest::keyClick(box.box(), Qt::Key_Return);
        EXPECT_EQ(box.text(), text.left(2) + u'\n' + text.mid(2));
        QTest::keyClick(box.box(), Qt::Key_X);
        EXPECT_EQ(box.text(), text.left(2) + u'\n' + text.mid(2));
    });
}

// A paste, a drop, an input method's text or a key of several characters in
// the middle of a nearly full box enters as far as there is room; the text
// after the cursor stays, and the cursor is after what entered.
TEST(LongTextBoxes, WhatComesInIsCutToTheRoomLeftAndTheTextAfterTheCursorStays)
{
    forEachBox([](LongTextBox& box) {
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            const QString text = letters(Longest - 5);
            box.startWith(text, 2);
            way.put(box.box(), QStringLiteral("0123456789"));
            EXPECT_EQ(box.text(), text.left(2) + QStringLiteral("01234") + text.mid(2));
            EXPECT_EQ(cursorOf(box.box()), 7);
        }
    });
}

// Lines pasted in count one place for each line break, as they show; a
// Windows line end ("\r\n") is one line break.
TEST(LongTextBoxes, PastedLinesTakeOnePlaceForEachLineBreak)
{
    forEachBox([](LongTextBox& box) {
        const QString text = letters(Longest - 5);
        box.startWith(text, 2);
        ways[0].put(box.box(), QStringLiteral("1\r\n2\n3456"));
        EXPECT_EQ(box.text(), text.left(2) + QStringLiteral("1\n2\n3") + text.mid(2));
    });
}

// One Undo takes back the cut insertion, and the typing before it is still
// there to be undone; Redo brings both back.
TEST(LongTextBoxes, OneUndoTakesBackTheCutInsertionAndTheTypingBeforeItStaysUndoable)
{
    forEachBox([](LongTextBox& box) {
        for (const Way& way : ways) {
            if (!way.ownUndoStep)
                continue;
            SCOPED_TRACE(way.name);
            const QString text = letters(Longest - 5);
            box.startWith(text, 2);
            QTest::keyClicks(box.box(), QStringLiteral("12"));
            way.put(box.box(), QStringLiteral("XYZW"));
            ASSERT_EQ(box.text(), text.left(2) + QStringLiteral("12XYZ") + text.mid(2));
            QTest::keySequence(box.box(), QKeySequence::Undo);
            EXPECT_EQ(box.text(), text.left(2) + QStringLiteral("12") + text.mid(2));
            QTest::keySequence(box.box(), QKeySequence::Undo);
            EXPECT_EQ(box.text(), text);
            QTest::keySequence(box.box(), QKeySequence::Redo);
            QTest::keySequence(box.box(), QKeySequence::Redo);
            EXPECT_EQ(box.text(), text.left(2) + QStringLiteral("12XYZ") + text.mid(2));
        }
    });
}

// A stored text longer than the largest length shows whole and stays as it
// is: it takes nothing in until it fits, and the user may shorten it.
TEST(LongTextBoxes, AStoredTextLongerThanTheLargestLengthStaysAsItIsUntilItIsShortened)
{
    forEachBox([](LongTextBox& box) {
        const QString stored = letters(Longest + 5);
        box.startWith(stored, 10);
        EXPECT_EQ(box.text(), stored);
        QTest::keyClick(box.box(), Qt::Key_X);
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            way.put(box.box(), QStringLiteral("XYZ"));
        }
        EXPECT_EQ(box.text(), stored);

        for (int i = 0; i < 5; ++i)
            QTest::keyClick(box.box(), Qt::Key_Backspace);
        const QString shortened = stored.left(5) + stored.mid(10);
        EXPECT_EQ(box.text(), shortened);
        QTest::keyClick(box.box(), Qt::Key_X);
        EXPECT_EQ(box.text(), shortened) << "the box is full";
        QTest::keyClick(box.box(), Qt::Key_Backspace);
        QTest::keyClick(box.box(), Qt::Key_X);
        EXPECT_EQ(box.text(), stored.left(4) + u'x' + stored.mid(10));
    });
}

} // namespace
