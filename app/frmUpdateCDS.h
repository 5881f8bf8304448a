#pragma once

#include <QDialog>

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
class frmUpdateCDS : public QDialog {
    Q_OBJECT

public:
    explicit frmUpdateCDS(QWidget* parent = nullptr);

    // One run on the file at `path`, as if it had been chosen in the dialog.
    void runRefresh(const QString& path);

    QLineEdit* txtFile = nullptr;
    QPushButton* cmdSelectFile = nullptr; // cmdAction(0)
    QPushButton* cmdClose = nullptr;      // cmdAction(2)
    QLabel* lblProgress = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void cmdAction_Click(int Index);
    void refresh(const QString& path);
    void setRunning(bool running);
    // During a run: asks whether to stop it, and closes the window once it
    // has stopped. True when a run is going on.
    bool askStop();

    QString mstrDelimiter;
    bool m_running = false;
    bool m_closeAfterRun = false;
};

} // namespace app
