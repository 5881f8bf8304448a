#include "entry/FieldGridControl.h"
#include "platform/ui/GTMaskText.h"

#include "tests/entry/EntryTestDatabase.h"
#include "tests/screens/PageTestSupport.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using entry::FieldDescription;
using entry::FieldGridControl;
using entry::FieldKind;
using screens_test::PageHost;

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

QLineEdit* lineBox(QWidget* box) { return qobject_cast<QLineEdit*>(box); }

// Where a box of several lines takes the mouse, and so a drop or a menu.
QWidget* mouseArea(QWidget* box)
{
    auto* plain = qobject_cast<QPlainTextEdit*>(box);
    return plain ? plain->viewport() : box;
}

// A point of the box after the end of its (one line of) text.
QPoint afterTheText(QWidget* box) { return {mouseArea(box)->width() - 4, lineBox(box) ? box->height() / 2 : 6}; }

void putOnClipboard(const QString& text) { QApplication::clipboard()->setText(text); }

// The ways a user puts text into a box, each putting the text given.
const struct Way {
    const char* name;
    std::function<void(QWidget*, const QString&)> put;
    // Whether the box takes it as an edit of its own, which Undo takes back
    // apart from the typing before it.
    bool ownUndoStep;
} ways[] = {
    {"pasted with the paste key",
        [](QWidget* box, const QString& text) {
            putOnClipboard(text);
            QTest::keySequence(box, QKeySequence::Paste);
        },
        true},
    {"pasted from the context menu",
        [](QWidget* box, const QString& text) {
            putOnClipboard(text);
            QContextMenuEvent opened(QContextMenuEvent::Mouse, afterTheText(box),
                mouseArea(box)->mapToGlobal(afterTheText(box)));
            QApplication::sendEvent(mouseArea(box), &opened);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            const QList<QAction*> items = menu->actions();
            const auto paste = std::find_if(items.begin(), items.end(),
                [](const QAction* item) { return item->text().startsWith(QLatin1String("&Paste")); });
            ASSERT_NE(paste, items.end());
            (*paste)->trigger();
            menu->close();
        },
        true},
    {"dropped",
        [](QWidget* box, const QString& text) {
            QMimeData data;
            data.setText(text);
            QDragEnterEvent entered(afterTheText(box), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(mouseArea(box), &entered);
            QDropEvent dropped(afterTheText(box), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(mouseArea(box), &dropped);
        },
        true},
    {"typed through an input method",
        [](QWidget* box, const QString& text) {
            QInputMethodEvent typed;
            typed.setCommitString(text);
            QApplication::sendEvent(box, &typed);
        },
        true},
    {"typed as one key",
        [](QWidget* box, const QString& text) {
            QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(box, &typed);
        },
        false},
};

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

int cursorOf(QWidget* box)
{
    auto* line = lineBox(box);
    return line ? line->cursorPosition() : qobject_cast<QPlainTextEdit*>(box)->textCursor().position();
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

} // namespace
