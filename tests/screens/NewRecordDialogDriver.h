#pragma once

#include "screens/dialogs/frmNewRec.h"
#include "tests/screens/DialogTestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace tests {

// Answers the next new-record dialog as the user does: chooses the county
// and the district by name and presses "Add Record". It waits for the dialog
// to show rather than for a fixed time.
inline void answerNewRecordDialog(const QString& county, const QString& district)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, county, district] {
        auto* dialog = qobject_cast<screens::dialogs::frmNewRec*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        choose(dialog->dcoRES_COUNTY_ID, county);
        choose(dialog->dcoRES_SCHOOL_DISTRICT_ID, district);
        dialog->cmdAddNew->click();
    });
    timer->start();
}

} // namespace tests
