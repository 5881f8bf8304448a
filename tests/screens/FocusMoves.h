#pragma once

#include "core/ctlTabCombo.h"
#include "entry/EntryForm.h"
#include "entry/FieldGridControl.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <string>

#include <gtest/gtest.h>

namespace tests {

// The focus moves a page whose boxes are all closed may cause when it is
// given the focus: onto the page, its stops and the control after it.
constexpr int MostFocusMovesOfAClosedPage = 5;

// The focus moves of the whole program while it runs its event loop for half a second.
inline int focusMovesInHalfASecond()
{
    int moves = 0;
    const QMetaObject::Connection counting
        = QObject::connect(qApp, &QApplication::focusChanged, [&moves](QWidget*, QWidget*) { ++moves; });
    QTest::qWait(500);
    QObject::disconnect(counting);
    return moves;
}

// The focus rests on an enabled control of the screen that is neither on a
// page nor the section switcher.
inline void expectFocusBeyondThePages(const entry::EntryForm& screen)
{
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    const std::string name = focused->objectName().toStdString();
    EXPECT_EQ(focused->window(), &screen) << name;
    EXPECT_TRUE(focused->isEnabled()) << name;
    EXPECT_FALSE(screen.ctlTabCombo1->isAncestorOf(focused)) << name;
    for (const entry::FieldGridControl* page : screen.pages())
        EXPECT_FALSE(page->isAncestorOf(focused)) << name;
}

// Clicks the Close button as the user does: the screen closes.
inline void expectCloseCloses(entry::EntryForm& screen)
{
    QTest::mouseClick(screen.cmdClose, Qt::LeftButton);
    EXPECT_FALSE(screen.isVisible());
}

} // namespace tests
