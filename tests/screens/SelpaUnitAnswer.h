#pragma once

#include "entry/MultiRecordEntryForm.h"
#include "screens/dialogs/frmNewRec.h"
#include "tests/screens/DialogTestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tests {

// Answers the next new-record dialog with the SELPA unit of that name, or
// Cancel for an empty name; `offered` receives the units the dialog lists.
inline void answerUnit(const QString& unit, QStringList* offered = nullptr, bool* refused = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, unit, offered, refused] {
        auto* dialog = qobject_cast<screens::dialogs::frmNewRec*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        if (offered)
            *offered = entriesOf(dialog->dcoRES_SCHOOL_DISTRICT_ID);
        if (unit.isEmpty()) {
            dialog->cmdCancel->click();
            return;
        }
        choose(dialog->dcoRES_SCHOOL_DISTRICT_ID, unit);
        dialog->cmdAddNew->click();
        if (refused) {
            *refused = dialog->isVisible();
            if (*refused)
                dialog->cmdCancel->click();
        }
    });
    timer->start();
}

// Adds a record for the SELPA unit of that name through Add New, as the user
// does, and waits until the screen is the active window again.
inline void addUnit(entry::MultiRecordEntryForm& screen, const QString& unit)
{
    answerUnit(unit);
    screen.cmdAddNew->click();
    screen.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
}

} // namespace tests
