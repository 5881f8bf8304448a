#pragma once

#include "screens/dialogs/frmNewRec.h"
#include "tests/screens/DialogTestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace tests {

// Answers the next new-record dialog of a residence screen as the user does,
// whenever it comes up: chooses the county and the district by name and
// presses "Add Record"; an empty district presses "Cancel" instead.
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
        if (district.isEmpty()) {
            dialog->cmdCancel->click();
            return;
        }
        choose(dialog->dcoRES_COUNTY_ID, county);
        choose(dialog->dcoRES_SCHOOL_DISTRICT_ID, district);
        dialog->cmdAddNew->click();
    });
    timer->start();
}

} // namespace tests
