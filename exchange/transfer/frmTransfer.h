#pragma once

#include "exchange/clsFTP.h"
#include "platform/ui/HeldButtons.h"

#include <QDialog>
#include <QString>

#include <memory>

class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTemporaryDir;

namespace exchange {

// The submission screen ("Submit Datafile"): once the agency's signed list
// accepts the county submission password, the chosen data file is uploaded
// to the agency's upload server with the kept upload settings. Modal.
class frmTransfer : public QDialog {
    Q_OBJECT

public:
    explicit frmTransfer(QWidget* parent = nullptr);
    ~frmTransfer() override;

    QLineEdit* txtExportMDB = nullptr;
    QLineEdit* txtLeaPassword = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdSelectFile = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdConfigure = nullptr;
    // The settings panel "FTP Configuration", shown by Advanced..
    QGroupBox* fraConfigure = nullptr;
    QLineEdit* txtServer = nullptr;
    QLineEdit* txtDirectory = nullptr;
    QLineEdit* txtPort = nullptr;
    // Shown under the port box while it holds no port an upload can use.
    QLabel* lblPortRange = nullptr;
    QLineEdit* txtUsername = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOkFTP = nullptr;
    QPushButton* cmdCancelFTP = nullptr;
    // Set by an edit of a panel box; cleared by Advanced.., OK and Cancel.
    bool mblnChanged = false;
    // How long a server may make no progress before a fetch or upload fails.
    qint32 stallSeconds = qint32(platform::ftp::FtpSession::DefaultStallSeconds);

    void LoadParameters();
    void SaveParameters();
    void cmdSelectFile_Click();
    void ExportFile(const QString& path);
    bool GetOzrFtpStuff();
    bool GetOzrDll();
    void objFTP_Status(const QString& Message);
    void txtLeaPassword_Change();
    void cmdConfigure_Click();
    void cmdOkFTP_Click();
    void cmdCancelFTP_Click();
    void CheckFTPParameters();


    // The kept upload settings.
    QString mstrServer;
    QString mstrDirectory;
    QString mstrUsername;
    QString mstrPassword;
    qint32 mlngPort = 21;

    QString LeaPassword;
    QString DataFileName;

protected:
    // Closing with pending panel edits asks first; a running submission is not closed.
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as its close box does, asking first.
    void reject() override;
    bool event(QEvent* event) override;
    // The panel's boxes: Enter moves on, entering selects.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A client for a conversation with the upload server, on the kept
    // server and port, logging on with the account given.
    std::unique_ptr<clsFTP> newClient(const QString& username, const QString& password);
    bool fetchPasswordList();
    void fillPanel();
    // Enables OK when every panel box is filled and the port is one an upload
    // can use; shows the port's line under its box when it is not.
    void checkPanelBoxes();
    void setPanelOpen(bool open);
    void fitHeight();

    QFormLayout* m_panelForm = nullptr; // the panel's rows
    QString m_ozrPassword;
    QString m_ozrUsername;
    QString m_ozrDirectory;
    QString m_passwordList; // the fetched list, in a private folder of this run
    std::unique_ptr<QTemporaryDir> m_fetchFolder;
    clsFTP* objFTP = nullptr;
    bool m_running = false; // a submission (fetch or upload) is under way
    platform::ui::HeldButtons m_heldCommands; // the window's buttons, held from the start of a close
};

} // namespace exchange
