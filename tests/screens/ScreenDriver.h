#pragma once

#include "entry/EntryForm.h"
#include "entry/FieldGridControl.h"
#include "entry/MultiRecordEntryForm.h"
#include "platform/ui/GTMaskNum.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace tests {

// The box of a field on whichever page of the screen holds it; null for none.
inline platform::ui::GTMaskNum* boxOf(const entry::EntryForm& screen, const QString& field)
{
    for (entry::FieldGridControl* page : screen.pages()) {
        if (platform::ui::GTMaskNum* box = page->box(field))
            return box;
    }
    return nullptr;
}

// Types a text into a field's box as the user does: selects what the box
// holds and types over it, key by key, in the box's edit text. A box on the
// page on show takes the focus first and gives it up afterwards, so that it
// shows its value formatted again.
inline void typeIntoBox(platform::ui::GTMaskNum* box, const QString& field, const QString& text)
{
    ASSERT_NE(box, nullptr) << field.toStdString();
    ASSERT_TRUE(box->isEnabled()) << field.toStdString();
    if (box->isVisible())
        box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    if (box->hasFocus())
        box->clearFocus();
}

// The same for a field on whichever page of the screen holds it.
inline void typeInto(const entry::EntryForm& screen, const QString& field, const QString& text)
{
    typeIntoBox(boxOf(screen, field), field, text);
}

// The same for a field of one page (a page that holds a field of the same
// name as another page, such as a charter screen's track page).
inline void typeInto(entry::FieldGridControl& page, const QString& field, const QString& text)
{
    typeIntoBox(page.box(field), field, text);
}

// The value a field's box holds.
inline double shownValue(const entry::EntryForm& screen, const QString& field)
{
    const platform::ui::GTMaskNum* box = boxOf(screen, field);
    return box ? box->value() : -999.0;
}

// Shows the screen as its opener does and makes it the active window.
inline bool showActive(entry::EntryForm& screen)
{
    screen.show();
    screen.activateWindow();
    return QTest::qWaitForWindowActive(&screen);
}

// Presses Tab (Shift+Tab when backwards) in the focused control `count`
// times, as the user does, letting the screen handle what each stroke queued;
// the names of the controls that hold the focus after each stroke.
inline QStringList focusAfterEachTab(qsizetype count, bool backwards = false)
{
    QStringList focused;
    for (qsizetype i = 0; i < count; ++i) {
        QWidget* from = QApplication::focusWidget();
        if (!from)
            break;
        if (backwards)
            QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(from, Qt::Key_Tab);
        QCoreApplication::processEvents();
        focused << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    return focused;
}

// The captions of a multi-record screen's four move buttons, from the first
// to the last; "(picture)" for a button that shows a picture.
inline QStringList moveButtonCaptions(const entry::MultiRecordEntryForm& screen)
{
    QStringList captions;
    for (const QPushButton* button :
        {screen.cmdMoveFirst, screen.cmdMovePrevious, screen.cmdMoveNext, screen.cmdMoveLast})
        captions.append(button->icon().isNull() ? button->text() : QStringLiteral("(picture)"));
    return captions;
}

} // namespace tests
