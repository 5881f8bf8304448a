#pragma once

#include "platform/ui/HeldButtons.h"

#include <QDialog>

class QCloseEvent;

namespace app {

// A window that starts long runs: closing it during a run asks whether to
// stop the run (a stopped run writes nothing); the close is put off until the
// run has ended, when the window asks closeAskedDuringRun() and closes itself.
class RunDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

    // Whether one of this window's runs is going on; by default any run.
    virtual bool runningNow() const;
    // True, once, when a close was asked and a stop agreed to during the run
    // that has just ended.
    bool closeAskedDuringRun();

private:
    // True (and the close put off) while a run goes on; asks whether to stop
    // it. The window's buttons are held from the question on: a stop agreed
    // to keeps them held until the window closes, No gives them back.
    bool askStop();

    bool m_closeAfterRun = false;
    platform::ui::HeldButtons m_heldCommands;
};

} // namespace app
