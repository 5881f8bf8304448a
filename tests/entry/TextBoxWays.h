#pragma once

// The ways a user puts text into a text box (a line box or a box of several
// lines), each putting the text given where the box's cursor is, as the
// tests of what enters a box drive them.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace text_box_ways {

inline QLineEdit* lineBox(QWidget* box) { return qobject_cast<QLineEdit*>(box); }
inline QPlainTextEdit* plainBox(QWidget* box) { return qobject_cast<QPlainTextEdit*>(box); }

// Where a box of several lines takes the mouse, and so a drop or a menu.
inline QWidget* mouseArea(QWidget* box)
{
    QPlainTextEdit* plain = plainBox(box);
    return plain ? plain->viewport() : box;
}

// The point of the mouse area where the box's cursor is.
inline QPoint atTheCursor(QWidget* box)
{
    if (QPlainTextEdit* plain = plainBox(box))
        return plain->cursorRect().center();
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

inline int cursorOf(QWidget* box)
{
    QLineEdit* line = lineBox(box);
    return line ? line->cursorPosition() : plainBox(box)->textCursor().position();
}

// Puts the cursor at `position`, nothing selected.
inline void placeCursor(QWidget* box, int position)
{
    if (QLineEdit* line = lineBox(box)) {
        line->setCursorPosition(position);
        return;
    }
    QTextCursor cursor = plainBox(box)->textCursor();
    cursor.setPosition(position);
    plainBox(box)->setTextCursor(cursor);
}

inline void putOnClipboard(const QString& text) { QApplication::clipboard()->setText(text); }

struct Way {
    const char* name;
    std::function<void(QWidget*, const QString&)> put;
    // Whether the box takes it as an edit of its own, which Undo takes back
    // apart from the typing before it.
    bool ownUndoStep;
};

inline const Way ways[] = {
    {"pasted with the paste key",
        [](QWidget* box, const QString& text) {
            putOnClipboard(text);
            QTest::keySequence(box, QKeySequence::Paste);
        },
        true},
    {"pasted from the context menu",
        [](QWidget* box, const QString& text) {
            putOnClipboard(text);
            const QPoint at = atTheCursor(box);
            QContextMenuEvent opened(QContextMenuEvent::Mouse, at, mouseArea(box)->mapToGlobal(at));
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
            const QPoint at = atTheCursor(box);
            QDragEnterEvent entered(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(mouseArea(box), &entered);
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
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

} // namespace text_box_ways
