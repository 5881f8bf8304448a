#include "entry/FieldGridControl.h"
#include "platform/ui/GTMaskText.h"

#include "tests/entry/EntryTestDatabase.h"
#include "tests/entry/TextBoxWays.h"
#include "tests/screens/PageTestSupport.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using entry::FieldDescription;
using entry::FieldGridControl;
using entry::FieldKind;
using screens_test::PageHost;
using namespace text_box_ways;

namespace {

// A page of the two kinds of text box: a line and a box of several lines.
const entry::PageDescription& textBoxes()
{
    static const entry::PageDescription description = [] {
        entry::PageDescription page;
        page.moduleName = QStringLiteral("ctlTexts_1");
        page.frame.canvasSize = {9000, 3000};
        page.frame.endSentinelTabIndex = 3;
        FieldDescription line;
        line.name = QStringLiteral("Reason");
        line.kind = FieldKind::Text;
        line.tabIndex = 1;
        line.rect = {300, 300, 3000, 300};
        page.fields.push_back(line);
        FieldDescription lines = line;
        lines.name = QStringLiteral("Explanation");
        lines.kind = FieldKind::MultiLineText;
        lines.tabIndex = 2;
        lines.rect = {300, 900, 6000, 1200};
        page.fields.push_back(lines);
        return page;
    }();
    return description;
}

class TextsPage : public FieldGridControl {
public:
    explicit TextsPage(QWidget* parent = nullptr)
        : FieldGridControl(textBoxes(), parent)
    {
    }
};

class TextBoxInput : public entry_test::EntryTestDatabase {
protected:
    void SetUp() override
    {
        EntryTestDatabase::SetUp();
        host = std::make_unique<PageHost<TextsPage>>();
        ASSERT_TRUE(host->show());
    }

    platform::errors::ScriptedErrorHandler errors;
    std::unique_ptr<PageHost<TextsPage>> host;
};

const QString Nul(QChar(0));

// Puts the box's text and its cursor at the end, with no history of edits.
void startWith(TextsPage& page, const char* field, const QString& text)
{
    page.setText(QString::fromLatin1(field), text);
    QWidget* box = page.control(QString::fromLatin1(field));
    box->setFocus();
    if (auto* line = lineBox(box))
        line->end(false);
    else
        qobject_cast<QPlainTextEdit*>(box)->moveCursor(QTextCursor::End);
}

// No text the program stores holds a NUL: a text box of either kind drops
// each one the user puts in, however it comes, and keeps the rest of what
// came in, the cursor after it.
TEST_F(TextBoxInput, ATextBoxOfEitherKindDropsTheNulsTheUserPutsIn)
{
    for (const char* field : {"Reason", "Explanation"}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(field) + ", " + way.name);
            TextsPage& page = *host->page;
            startWith(page, field, QStringLiteral("a "));
            QWidget* box = page.control(QString::fromLatin1(field));
            way.put(box, Nul + QStringLiteral("pasted") + Nul + Nul + QStringLiteral("nul") + Nul);
            EXPECT_EQ(page.text(QString::fromLatin1(field)), QStringLiteral("a pastednul"));
            EXPECT_EQ(cursorOf(box), 11);
        }
    }
}

// The NULs are dropped before the text enters the box, so Undo takes back
// what came in, in one step, and the edits before it stay to be undone.
TEST_F(TextBoxInput, UndoTakesBackAnInsertionWhoseNulsWereDropped)
{
    for (const char* field : {"Reason", "Explanation"}) {
        for (const Way& way : ways) {
            if (!way.ownUndoStep)
                continue;
            SCOPED_TRACE(std::string(field) + ", " + way.name);
            TextsPage& page = *host->page;
            startWith(page, field, QStringLiteral("a "));
            QWidget* box = page.control(QString::fromLatin1(field));
            QTest::keyClicks(box, QStringLiteral("typed "));
            way.put(box, QStringLiteral("pasted") + Nul + QStringLiteral("nul"));
            ASSERT_EQ(page.text(QString::fromLatin1(field)), QStringLiteral("a typed pastednul"));
            QTest::keySequence(box, QKeySequence::Undo);
            EXPECT_EQ(page.text(QString::fromLatin1(field)), QStringLiteral("a typed "));
            QTest::keySequence(box, QKeySequence::Undo);
            EXPECT_EQ(page.text(QString::fromLatin1(field)), QStringLiteral("a "));
            QTest::keySequence(box, QKeySequence::Redo);
            QTest::keySequence(box, QKeySequence::Redo);
            EXPECT_EQ(page.text(QString::fromLatin1(field)), QStringLiteral("a typed pastednul"));
        }
    }
}

// What replaces a selection is taken back with it: Undo brings the selected
// text back.
TEST_F(TextBoxInput, UndoBringsBackTheTextAPasteReplaced)
{
    for (const char* field : {"Reason", "Explanation"}) {
        SCOPED_TRACE(field);
        TextsPage& page = *host->page;
        startWith(page, field, QStringLiteral("kept replaced"));
        QWidget* box = page.control(QString::fromLatin1(field));
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        ways[0].put(box, QStringLiteral("new") + Nul);
        ASSERT_EQ(page.text(QString::fromLatin1(field)), QStringLiteral("new"));
        QTest::keySequence(box, QKeySequence::Undo);
        EXPECT_EQ(page.text(QString::fromLatin1(field)), QStringLiteral("kept replaced"));
    }
}

// A box given the focus back as a menu or list closes keeps the cursor and
// selection the user left there, as the menu's Paste goes where they were;
// a box the user comes to by Tab has its text selected.
TEST_F(TextBoxInput, FocusBackFromAMenuKeepsTheCursorWhereItWas)
{
    for (const char* field : {"Reason", "Explanation"}) {
        SCOPED_TRACE(field);
        TextsPage& page = *host->page;
        startWith(page, field, QStringLiteral("kept "));
        QWidget* box = page.control(QString::fromLatin1(field));
        QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
        QApplication::sendEvent(box, &back);
        putOnClipboard(QStringLiteral("pasted"));
        QTest::keySequence(box, QKeySequence::Paste);
        EXPECT_EQ(page.text(QString::fromLatin1(field)), QStringLiteral("kept pasted"));

        QFocusEvent tabbed(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &tabbed);
        QTest::keySequence(box, QKeySequence::Paste);
        EXPECT_EQ(page.text(QString::fromLatin1(field)), QStringLiteral("pasted"));
    }
}

// A line box that checks what comes in, by an input mask, a validator or as
// a date box, is given the text without its NULs, so it takes and shows what
// the user meant, however the text comes.
TEST(CheckedLineBoxInput, ANulIsDroppedBeforeTheMaskOrTheValidatorSeesTheText)
{
    const struct {
        const char* name;
        std::function<QLineEdit*(QWidget*)> make;
        QString put;
        const char* shown;
    } boxes[] = {
        {"a phone mask",
            [](QWidget* window) {
                auto* box = new QLineEdit(window);
                box->setInputMask(QStringLiteral("(000) 000-0000 \\x 0000;_"));
                return box;
            },
            QStringLiteral("916") + Nul + QStringLiteral(" 5551234"), "(916) 555-1234 x ____"},
        {"a validator",
            [](QWidget* window) {
                auto* box = new QLineEdit(window);
                box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
                return box;
            },
            QStringLiteral("12") + Nul + QStringLiteral("34"), "1234"},
        {"a date box",
            [](QWidget* window) {
                auto* box = new platform::ui::GTMaskText(window);
                box->setMaskMode(platform::ui::GTMaskText::MaskMode::Date);
                return box;
            },
            QStringLiteral("01/02") + Nul + QStringLiteral("/2010"), "01/02/2010"},
    };
    for (const auto& checked : boxes) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(checked.name) + ", " + way.name);
            QWidget window;
            window.resize(400, 100);
            QLineEdit* box = checked.make(&window);
            box->setGeometry(10, 10, 300, 30);
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            box->setFocus();
            placeCursor(box, 0);
            way.put(box, checked.put);
            EXPECT_EQ(box->displayText(), QString::fromLatin1(checked.shown));
        }
    }
}

} // namespace
