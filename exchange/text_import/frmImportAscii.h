#pragma once

#include <QDialog>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace exchange {

// The text import dialog: "&Select File" chooses a text data file and runs
// one import of it (check, write, log in the status window); the dialog stays
// open for the next file until "Clos&e".
class frmImportAscii : public QDialog {
    Q_OBJECT

public:
    explicit frmImportAscii(QWidget* parent = nullptr);

    QString mstrDelimiter;

    QLabel* Label1 = nullptr;
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdAction = nullptr;
    QPushButton* cmdClose = nullptr;

    // One run: the open dialog, then the import of the chosen file.
    void cmdAction_Click();

protected:
    // Closing during a run asks whether to stop it; a run that is stopped
    // writes nothing, and the dialog closes when it has ended.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool askStop();
    bool m_closeAfterRun = false;
};

} // namespace exchange
