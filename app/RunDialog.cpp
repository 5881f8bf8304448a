/*
 * Closing the window and reject() both go through askStop, which refuses them while a run goes on
 * and otherwise lets QDialog handle them.
 */
#include "app/RunDialog.h"

#include "app/RunProgress.h"

#include <QCloseEvent>

#include <utility>

namespace app {

bool RunDialog::runningNow() const { return runGoingOn(); }

bool RunDialog::closeAskedDuringRun() { return std::exchange(m_closeAfterRun, false); }

bool RunDialog::askStop()
{
    if (!runningNow())
        return false;
    // After a Yes, further close attempts during the run are refused without asking again.
    if (!m_closeAfterRun)
        m_closeAfterRun = m_heldCommands.throughClose(*this, [this] { return askToStopRun(windowTitle()); });
    return true;
}

void RunDialog::closeEvent(QCloseEvent* event)
{
    if (askStop())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void RunDialog::reject()
{
    if (!askStop())
        QDialog::reject();
}

} // namespace app
