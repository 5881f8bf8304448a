#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace core {
class clsGlobalParam;
}

namespace app {

// The operation status window: the text report of a long run (export,
// import, upload, certification, report printing) in the box txtStatus, with
// Print (the program's printer) and Save (a text file, CR LF line ends,
// Windows-1252). Utilities::TransferStatus shows it modally through
// installStatusWindow.
class frmStatus : public QDialog {
    Q_OBJECT

public:
    explicit frmStatus(QWidget* parent = nullptr);

    // The global working context (gGlobalParam), set on load.
    const core::clsGlobalParam* GParam = nullptr;

    void cmdPrint_Click();
    void cmdSave_Click();
    void cmdClose_Click();

    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* txtStatus = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

    // Widens the window to the longest line of the log (at most the screen's width).
    void fitToText();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
};

// Makes frmStatus the window core::Utilities::TransferStatus shows.
void installStatusWindow();

} // namespace app
