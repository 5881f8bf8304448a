#pragma once

#include "screens/dialogs/frmNewRec.h"
#include "tests/screens/DialogTestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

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

} // namespace tests
