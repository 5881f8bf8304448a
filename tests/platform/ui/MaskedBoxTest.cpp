/*
 * Tests what GTMaskNum and GTMaskText share through MaskedBox: selection on focus, the contest
 * between editing keys and the window's shortcuts, keys held with Alt, and pasting. The fixture
 * puts a number box, a text box and a third box in one active window and starts with the focus on
 * the third, so focusing either of the others is a real change. A sink installed for the test
 * counts beeps, which is how a refused paste shows. Fixtures built on it run the shortcut and
 * paste tests once per case.
 */
#include "UiFixture.h"

#include "platform/ui/Beep.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>

#include <functional>
#include <ostream>

using platform::ui::GTMaskNum;
using platform::ui::GTMaskText;
using platform::ui::MaskedBox;

namespace {

// Both kinds of masked box in a shown window, with a second box to leave
// the focus to, and every beep counted.
class MaskedBoxTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        number = new GTMaskNum(&window); // owned by the window
        number->setGeometry(10, 10, 120, 24);
        text = new GTMaskText(&window);
        text->setGeometry(10, 50, 120, 24);
        elsewhere = new GTMaskNum(&window);
        elsewhere->setGeometry(10, 90, 120, 24);
        // The lambda holds this fixture's address, so the sink it replaces is kept and put back in
        // TearDown; a beep after the test would otherwise reach a destroyed object.
        previousSink = platform::ui::setBeepSink([this] { ++beeps; });
        showWindow();
        elsewhere->setFocus(Qt::TabFocusReason);
    }

    void TearDown() override { platform::ui::setBeepSink(previousSink); }

    // A left click in the middle of a box, as the user gives it the focus.
    static void click(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center()); }

    GTMaskNum* number = nullptr;
    GTMaskText* text = nullptr;
    GTMaskNum* elsewhere = nullptr;
    int beeps = 0;
    platform::ui::BeepSink previousSink;
};

// --- selection on focus ------------------------------------------------------------

TEST_F(MaskedBoxTest, AClickThatGivesTheFocusSelectsTheWholeTextSoTypingReplacesIt)
{
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"5", "5"}, {"123.45", "123.45"}};
    // The click must select the whole "0", so that typing 5 leaves "5" and not "05" or "50". In
    // the second case only the first key replaces: the 1 of 123.45 takes the place of the 0 and
    // the other keys follow it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        number->setValue(0);
        click(number);
        ASSERT_TRUE(number->hasFocus());
        EXPECT_EQ(number->selectedText(), u"0");
        QTest::keyClicks(number, QString::fromLatin1(c.typed));
        EXPECT_EQ(number->valueText(), QString::fromLatin1(c.stored));
        // Moves the focus away so that the next click gives it again and selects anew.
        elsewhere->setFocus(Qt::TabFocusReason);
    }

    text->setText(QStringLiteral("old note"));
    click(text);
    EXPECT_EQ(text->selectedText(), u"old note");
    QTest::keyClicks(text, "new");
    EXPECT_EQ(text->text(), u"new");
}

TEST_F(MaskedBoxTest, TabSelectsTheWholeDateAndAClickInAFocusedBoxPlacesTheCursor)
{
    text->setMaskMode(GTMaskText::MaskMode::Date);
    text->setText(QStringLiteral("07/01/2017"));
    text->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(text->selectedText(), u"07/01/2017") << "the whole mask, not its first place";
    QTest::keyClicks(text, "08152018");
    EXPECT_EQ(text->text(), u"08/15/2018");

    // The box has the focus already: the click only moves the cursor.
    number->setValue(12345);
    // This first click takes the focus from the text box and so selects 12345; the second, near
    // the right edge, falls in a focused box and must drop that selection.
    click(number);
    QTest::mouseClick(number, Qt::LeftButton, {}, QPoint(number->width() - 4, number->height() / 2));
    EXPECT_FALSE(number->hasSelectedText());
}

TEST_F(MaskedBoxTest, GotFocusComesAfterTheSelectionAndNotForAContextMenu)
{
    number->setValue(-2.5);
    QString selectedWhenFocused;
    QSignalSpy focused(number, &MaskedBox::gotFocus);
    // Reads the selection while the signal is being sent: a box that signalled first and selected
    // afterwards would leave an empty string here.
    QObject::connect(number, &MaskedBox::gotFocus, number, [&] { selectedWhenFocused = number->selectedText(); });
    number->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(selectedWhenFocused, u"-2.5");

    number->setSelection(1, 1);
    // Popup is the focus reason Qt gives when a menu opens and closes over a widget. Sent straight
    // to the box, the pair tests its handling without a real menu, and the count of gotFocus must
    // stay at the 1 from before.
    QFocusEvent popupOut(QEvent::FocusOut, Qt::PopupFocusReason);
    QFocusEvent popupIn(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(number, &popupOut);
    QApplication::sendEvent(number, &popupIn);
    EXPECT_EQ(focused.count(), 1);
    EXPECT_EQ(number->selectedText(), u"2") << "the user's selection stays";
}

// --- the window's shortcuts -----------------------------------------------------------

struct ShortcutCase {
    const char* name;
    QKeyCombination key;
};

void PrintTo(const ShortcutCase& c, std::ostream* out) { *out << c.name; }

// Whether a widget claims a key for itself before the window's shortcuts see it.
bool claims(QWidget* widget, QKeyCombination key)
{
    // Qt sends ShortcutOverride to the focused widget before it looks for a matching shortcut.
    // Accepting it makes the key arrive as an ordinary key press; leaving it lets the shortcut
    // have the key. Sending this event alone gives the answer without the key being carried out.
    QKeyEvent override(QEvent::ShortcutOverride, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(widget, &override);
    return override.isAccepted();
}

class MaskedBoxShortcutTest : public MaskedBoxTest, public ::testing::WithParamInterface<ShortcutCase> {
protected:
    // An action of the window on the case's key.
    QAction* windowAction()
    {
        auto* action = new QAction(QStringLiteral("Command"), &window);
        action->setShortcut(QKeySequence(GetParam().key));
        action->setShortcutContext(Qt::WindowShortcut);
        // A window shortcut works only through a widget the action has been added to; being the
        // window's child is not enough.
        window.addAction(action);
        return action;
    }

    // The box focused, holding a text, with the cursor inside it.
    static void focusWithCursorInside(MaskedBox* box)
    {
        // The order counts: taking the focus by Tab selects the whole text, while setting the text
        // and then the cursor leaves the cursor between 2 and 3 with nothing selected.
        box->setFocus(Qt::TabFocusReason);
        box->setText(QStringLiteral("1234"));
        box->setCursorPosition(2);
    }
};

TEST_P(MaskedBoxShortcutTest, TheWindowsShortcutWinsOverTheEditingKey)
{
    QAction* action = windowAction();
    QSignalSpy triggered(action, &QAction::triggered);
    for (MaskedBox* box : {static_cast<MaskedBox*>(number), static_cast<MaskedBox*>(text)}) {
        focusWithCursorInside(box);
        QTest::keyClick(box, GetParam().key.key(), GetParam().key.keyboardModifiers());
        // The qualified call reads the line edit's own text, whatever the box classes declare
        // under that name. Selecting all would show in the selection, deleting to the end in the
        // text and going to the end in the cursor, so all three are checked.
        EXPECT_EQ(box->QLineEdit::text(), u"1234") << box->metaObject()->className();
        EXPECT_EQ(box->cursorPosition(), 2) << box->metaObject()->className();
        EXPECT_FALSE(box->hasSelectedText()) << box->metaObject()->className();
    }
    EXPECT_EQ(triggered.count(), 2);
}

// Without a command of the window on the key (none, a disabled one, a hidden
// one), a box claims the key exactly when a plain line edit does.
TEST_P(MaskedBoxShortcutTest, WithoutAnActiveCommandTheKeyStaysTheLineEdits)
{
    auto* plain = new QLineEdit(&window);
    plain->setText(QStringLiteral("1234"));
    plain->setCursorPosition(2);
    // Asking a plain line edit gives the expected answer for the platform the test runs on, since
    // the set of editing keys differs between platforms.
    const bool lineEditClaims = claims(plain, GetParam().key);
    focusWithCursorInside(number);
    EXPECT_EQ(claims(number, GetParam().key), lineEditClaims) << "no command";
    QAction* action = windowAction();
    action->setEnabled(false);
    EXPECT_EQ(claims(number, GetParam().key), lineEditClaims) << "a disabled command";
    // Enabled again, so that being hidden is the only thing that keeps the command inactive.
    action->setEnabled(true);
    action->setVisible(false);
    EXPECT_EQ(claims(text, GetParam().key), lineEditClaims) << "a hidden command";
    action->setVisible(true);
    EXPECT_FALSE(claims(text, GetParam().key)) << "an active command";
}

// Select all and undo are editing keys everywhere; the others where the
// platform's keys make them so (Unix desktops).
INSTANTIATE_TEST_SUITE_P(EditingKeys, MaskedBoxShortcutTest,
    ::testing::Values(ShortcutCase{"CtrlA_selects_all", Qt::CTRL | Qt::Key_A},
        ShortcutCase{"CtrlZ_undoes", Qt::CTRL | Qt::Key_Z},
        ShortcutCase{"CtrlK_deletes_to_the_end", Qt::CTRL | Qt::Key_K},
        ShortcutCase{"CtrlU_empties_the_line", Qt::CTRL | Qt::Key_U},
        ShortcutCase{"CtrlE_goes_to_the_end", Qt::CTRL | Qt::Key_E}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaskedBoxTest, SelectAllStaysTheBoxsWhereTheWindowHasNoCommandOnIt)
{
    number->setFocus(Qt::TabFocusReason);
    number->setText(QStringLiteral("1234"));
    number->setCursorPosition(2);
    QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(number->selectedText(), u"1234");
}

// --- keys held with Alt ------------------------------------------------------------------

// A key held with Alt and without Ctrl is no keystroke of a box: it types
// nothing, raises no key-press notice and changes nothing, in a number box as
// in a text box. Ctrl+Alt (AltGr on some keyboards) still types its character
// in a text box, and Ctrl+X still cuts.
TEST_F(MaskedBoxTest, AKeyHeldWithAltTypesNothingAndRaisesNothing)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Alt+X", Qt::Key_X, Qt::AltModifier},
        {"Alt+1", Qt::Key_1, Qt::AltModifier},
        {"Alt+Shift+Q", Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier},
        {"Alt+keypad 5", Qt::Key_5, Qt::AltModifier | Qt::KeypadModifier},
        {"Alt+Enter", Qt::Key_Return, Qt::AltModifier},
        {"Alt+Backspace", Qt::Key_Backspace, Qt::AltModifier},
    };
    for (MaskedBox* box : {static_cast<MaskedBox*>(number), static_cast<MaskedBox*>(text)}) {
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(box->metaObject()->className()) + " " + k.name);
            box->setFocus(Qt::TabFocusReason);
            box->setText(QStringLiteral("12"));
            box->setCursorPosition(2);
            // Made anew for each key and only after the text is set, so the set-up's own change is
            // not counted.
            QSignalSpy pressed(box, &MaskedBox::keyPressed);
            // The string form looks the signal up in the object's class at run time, so it can be
            // used through a MaskedBox pointer for either box.
            QSignalSpy changed(box, SIGNAL(changed()));
            QTest::keyClick(box, k.key, k.modifiers);
            EXPECT_EQ(box->QLineEdit::text(), u"12");
            EXPECT_EQ(pressed.count(), 0);
            EXPECT_EQ(changed.count(), 0);
            EXPECT_EQ(beeps, 0);
        }
    }

    text->setFocus(Qt::TabFocusReason);
    text->setText(QStringLiteral("a"));
    text->setCursorPosition(1);
    QTest::keyClick(text, '@', Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(text->text(), u"a@") << "Ctrl+Alt types";

    for (MaskedBox* box : {static_cast<MaskedBox*>(number), static_cast<MaskedBox*>(text)}) {
        box->setFocus(Qt::TabFocusReason);
        box->setText(QStringLiteral("34"));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(box->QLineEdit::text(), QString()) << box->metaObject()->className();
        EXPECT_EQ(QApplication::clipboard()->text(), u"34") << box->metaObject()->className();
    }
}

// --- pasting ------------------------------------------------------------------------------

struct PasteCase {
    const char* name;
    const char* clipboard;
    bool negativeAllowed;
    const char* valueText; // nullptr: refused with a beep
};

void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.name; }

class NumberPasteTest : public MaskedBoxTest, public ::testing::WithParamInterface<PasteCase> {};

// The box holds 7 digits and 2 decimals, as the district pages' entry boxes.
TEST_P(NumberPasteTest, TakesANumberInItsShownFormThatTheBoxCanHoldAndRefusesTheRest)
{
    const PasteCase& c = GetParam();
    number->setDigits(7);
    number->setDecimals(2);
    number->setNegativeAllowed(c.negativeAllowed);
    // The 9 is what a refused paste must leave; no accepted case gives 9, so the two outcomes
    // cannot be taken for each other.
    number->setValue(9);
    number->setFocus(Qt::TabFocusReason); // the whole text selected
    QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
    QTest::keyClick(number, Qt::Key_V, Qt::ControlModifier);
    const bool taken = c.valueText != nullptr;
    EXPECT_EQ(number->valueText(), taken ? QString::fromLatin1(c.valueText) : QStringLiteral("9"));
    EXPECT_EQ(beeps, taken ? 0 : 1);
}

// 9,999,999.99 uses all 7 digits and 2 decimals, while 12,345,678 has 8 digits. In "1,234.500" the
// third decimal is a zero and can go, but in "1.234" dropping the 4 would change the value, so the
// paste is refused. A comma has to stand before a group of three, which "1,23" fails. The value
// text keeps a pasted zero, as in -2.50.
INSTANTIATE_TEST_SUITE_P(Clipboard, NumberPasteTest,
    ::testing::Values(PasteCase{"thousands_separators", "1,234.56", false, "1234.56"},
        PasteCase{"plain", "1234.5", false, "1234.5"},
        PasteCase{"blanks_and_line_end_around", " 7\r\n", false, "7"},
        PasteCase{"parentheses_are_negative", "(2.50)", true, "-2.50"},
        PasteCase{"minus", "-1,000", true, "-1000"},
        PasteCase{"zeros_beyond_the_decimals", "1,234.500", false, "1234.50"},
        PasteCase{"largest_number", "9,999,999.99", false, "9999999.99"},
        PasteCase{"negative_where_none_is_allowed", "(2.50)", false, nullptr},
        PasteCase{"too_many_digits", "12,345,678", false, nullptr},
        PasteCase{"too_many_decimals", "1.234", false, nullptr},
        PasteCase{"misplaced_separator", "1,23", false, nullptr},
        PasteCase{"text", "twelve", false, nullptr}, PasteCase{"empty", "", false, nullptr},
        PasteCase{"two_numbers", "1 2", false, nullptr}, PasteCase{"exponent", "1e3", false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaskedBoxTest, APasteTakesThePlaceOfTheSelectionOnly)
{
    number->setValue(1200);
    number->setFocus(Qt::TabFocusReason);
    // Only one character of "1200" is selected, so pasting 34 gives 1, 34, 00: 13400.
    number->setSelection(1, 1); // the first "2"
    QApplication::clipboard()->setText(QStringLiteral("34"));
    QTest::keyClick(number, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(number->valueText(), u"13400");
    QApplication::clipboard()->setText(QStringLiteral("(1)"));
    QTest::keyClick(number, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(number->valueText(), u"13400") << "a minus inside the number is no number";
    EXPECT_EQ(beeps, 1);
}

// The item of a line edit's context menu that reads "Paste" with its key.
QAction* pasteItem(const QMenu& menu)
{
    for (QAction* item : menu.actions()) {
        // The menu text can carry a mnemonic ampersand and the key after the word, so the
        // ampersand is removed and only the start compared. text() returns a copy, so the item
        // itself keeps its text.
        if (item->text().remove(u'&').startsWith(QLatin1String("Paste")))
            return item;
    }
    return nullptr;
}

TEST_F(MaskedBoxTest, TheContextMenusPasteIsTheBoxsPaste)
{
    number->setValue(9);
    number->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(QStringLiteral("1,234.56"));
    const QPoint at = number->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, number->mapToGlobal(at));
    QApplication::sendEvent(number, &request);
    // The box opens its menu without waiting for a choice, so sendEvent returns and the menu is
    // found as the active popup.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = pasteItem(*menu);
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(number->valueText(), u"1234.56");

    QApplication::clipboard()->setText(QStringLiteral("12a"));
    QApplication::sendEvent(number, &request);
    // The second request opens a menu of its own, so it is looked up again; the pointer from the
    // first round is not used after its close.
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(pasteItem(*menu), nullptr);
    pasteItem(*menu)->trigger();
    menu->close();
    EXPECT_EQ(number->valueText(), u"1234.56");
    EXPECT_EQ(beeps, 1);
}

TEST_F(MaskedBoxTest, ATextBoxPastesWithinItsMaskAndLength)
{
    text->setMaxLength(5);
    text->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(QStringLiteral("abcdefgh"));
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text->text(), u"abcde");

    // The largest length of 5 set above does not limit a date: all ten characters of the mask have
    // to arrive.
    text->setMaskMode(GTMaskText::MaskMode::Date);
    text->setFocus(Qt::TabFocusReason);
    // The box has the focus already, so setFocus selects nothing and the selection is made by
    // hand.
    text->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("07/01/2017"));
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text->text(), u"07/01/2017");
}

} // namespace
