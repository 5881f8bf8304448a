#pragma once

#include "app/RunDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

// The reference-table refresh window (Get Latest): the user chooses a
// reference-table file; the window checks it, imports it section by section
// (ReferenceTableRefresh, on a connection of its own) and shows the report
// in the status window (Utilities::TransferStatus). Modal; any number of
// runs per visit. While a run reads and writes, the window shows how many
// lines of the file it has checked and imported (from one second into the
// run) and stays responsive; its buttons are disabled, and closing it asks
// whether to stop the run, which then writes nothing of the file.
class frmUpdateCDS : public RunDialog {
    Q_OBJECT

public:
    explicit frmUpdateCDS(QWidget* parent = nullptr);

    // One run on the file at `path`, as if it had been chosen in the dialog.
    void runRefresh(const QString& path);

    QLineEdit* txtFile = nullptr;
    QPushButton* cmdSelectFile = nullptr; // cmdAction(0)
    QPushButton* cmdClose = nullptr;      // cmdAction(2)
    QLabel* lblProgress = nullptr;

private:
    void cmdAction_Click(int Index);
    void refresh(const QString& path);
    void setRunning(bool running);

    QString mstrDelimiter;
    bool runningNow() const override { return m_running; }

    bool m_running = false;
};

} // namespace app
