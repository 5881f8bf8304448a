#include "exchange/transfer/frmTransfer.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/Utilities.h"
#include "exchange/transfer/SubmitPasswordList.h"
#include "platform/errors/Trap.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Prompter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QRegularExpressionValidator>
#include "platform/ui/Twips.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace exchange {

namespace {

const QString Module = QStringLiteral("frmTransfer");
const QString Upload = QStringLiteral("OZR-KIV");
const QString Agency = QStringLiteral("OZR");
const QString Section = QStringLiteral("Setting");

void tell(const QString& text, platform::ui::PromptIcon icon = platform::ui::PromptIcon::Information)
{
    platform::ui::prompter().message(QLatin1String(core::kAppTitle), text, icon);
}

} // namespace

frmTransfer::frmTransfer(int ftpPort, QWidget* parent)
    : QDialog(parent)
    , m_ftpPort(ftpPort)
{
    setObjectName(QStringLiteral("frmTransfer"));
    setWindowTitle(QStringLiteral("Submit Datafile"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtLeaPassword = new QLineEdit(this);
    txtLeaPassword->setEchoMode(QLineEdit::Password);
    txtExportMDB = new QLineEdit(this);
    txtExportMDB->setReadOnly(true);
    lblStatus = new QLabel(this);
    QFont bold = lblStatus->font();
    bold.setBold(true);
    lblStatus->setFont(bold);
    lblStatus->setFrameShape(QFrame::Box);
    form->addRow(QStringLiteral("County Password:"), txtLeaPassword);
    form->addRow(QStringLiteral("Datafile to Submit:"), txtExportMDB);
    form->addRow(QStringLiteral("Status:"), lblStatus);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    cmdSelectFile = new QPushButton(QStringLiteral("&Select File"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
    buttons->addStretch(1);
    buttons->addWidget(cmdSelectFile);
    buttons->addWidget(cmdCancel);
    cmdConfigure = new QPushButton(QStringLiteral("&Advanced.."), this);
    buttons->addWidget(cmdConfigure);
    layout->addLayout(buttons);

    fraConfigure = new QGroupBox(QStringLiteral("FTP Configuration"), this);
    auto* panel = new QFormLayout(fraConfigure);
    const auto box = [this, panel](const QString& label, int maxLength) {
        auto* edit = new QLineEdit(fraConfigure);
        edit->setMaxLength(maxLength);
        panel->addRow(label, edit);
        connect(edit, &QLineEdit::textEdited, this, [this] {
            CheckFTPParameters();
            mblnChanged = true;
        });
        return edit;
    };
    txtServer = box(QStringLiteral("Server"), 100);
    txtDirectory = box(QStringLiteral("Directory"), 50);
    txtPort = box(QStringLiteral("Port"), 10);
    txtPort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtPort));
    txtUsername = box(QStringLiteral("Username"), 30);
    txtPassword = box(QStringLiteral("Password"), 30);
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdOkFTP = new QPushButton(QStringLiteral("&OK"), fraConfigure);
    cmdCancelFTP = new QPushButton(QStringLiteral("&Cancel"), fraConfigure);
    auto* panelButtons = new QHBoxLayout;
    panelButtons->addStretch(1);
    panelButtons->addWidget(cmdOkFTP);
    panelButtons->addWidget(cmdCancelFTP);
    panel->addRow(panelButtons);
    layout->addWidget(fraConfigure);
    connect(cmdConfigure, &QPushButton::clicked, this, [this] { cmdConfigure_Click(); });
    connect(cmdOkFTP, &QPushButton::clicked, this, [this] { cmdOkFTP_Click(); });
    connect(cmdCancelFTP, &QPushButton::clicked, this, [this] { cmdCancelFTP_Click(); });
    setTabOrder(txtLeaPassword, txtServer);
    setTabOrder(txtServer, txtDirectory);
    setTabOrder(txtDirectory, txtPort);
    setTabOrder(txtPort, txtUsername);
    setTabOrder(txtUsername, txtPassword);
    setTabOrder(txtPassword, cmdOkFTP);
    setTabOrder(cmdOkFTP, cmdCancelFTP);
    setTabOrder(cmdCancelFTP, txtExportMDB);
    setTabOrder(txtExportMDB, cmdCancel);
    setTabOrder(cmdCancel, cmdSelectFile);
    setTabOrder(cmdSelectFile, cmdConfigure);
    setPanelOpen(false);
    connect(txtLeaPassword, &QLineEdit::textChanged, this, [this] { txtLeaPassword_Change(); });
    connect(cmdSelectFile, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdSelectFile_Click"), [this] { cmdSelectFile_Click(); });
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    lblStatus->clear();
    platform::errors::trap(Module, QStringLiteral("Form_Load"), [this] { LoadParameters(); });
}

frmTransfer::~frmTransfer() = default;

void frmTransfer::setPanelOpen(bool open)
{
    // The window shows 2000 twips of its height, 4215 with the panel.
    fraConfigure->setVisible(open);
    setFixedHeight(platform::ui::twipsToPixels(open ? 4215 : 2000));
}

void frmTransfer::fillPanel()
{
    txtServer->setText(mstrServer);
    txtDirectory->setText(mstrDirectory);
    txtPort->setText(QString::number(mlngPort));
    txtUsername->setText(mstrUsername);
    txtPassword->setText(mstrPassword);
}

void frmTransfer::cmdConfigure_Click()
{
    setPanelOpen(true);
    fillPanel();
    cmdSelectFile->setEnabled(true);
    cmdCancel->setEnabled(true);
    mblnChanged = false;
}

void frmTransfer::CheckFTPParameters()
{
    bool complete = true;
    for (QLineEdit* edit : {txtServer, txtDirectory, txtPort, txtUsername, txtPassword})
        complete = complete && !edit->text().trimmed().isEmpty();
    bool numeric = false;
    txtPort->text().toInt(&numeric);
    cmdOkFTP->setEnabled(complete && numeric);
    cmdSelectFile->setEnabled(false);
    cmdCancel->setEnabled(false);
}

void frmTransfer::cmdOkFTP_Click()
{
    mstrServer = txtServer->text();
    mstrDirectory = txtDirectory->text();
    mstrUsername = txtUsername->text();
    mstrPassword = txtPassword->text();
    mlngPort = txtPort->text().toInt();
    SaveParameters();
    cmdSelectFile->setEnabled(true);
    cmdCancel->setEnabled(true);
    setPanelOpen(false);
    mblnChanged = false;
}

void frmTransfer::cmdCancelFTP_Click()
{
    fillPanel();
    setPanelOpen(false);
    cmdSelectFile->setEnabled(true);
    cmdCancel->setEnabled(true);
    mblnChanged = false;
}

void frmTransfer::closeEvent(QCloseEvent* event)
{
    if (mblnChanged
        && platform::ui::prompter().ask(platform::ui::PromptKind::YesNo, QLatin1String(core::kAppTitle),
               QStringLiteral("Some of the FTP parameters have changed. Close this form and lose changes?"))
            != platform::ui::Answer::Yes) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmTransfer::LoadParameters()
{
    mstrServer = platform::getSetting(Upload, Section, QStringLiteral("FTPServer"));
    mstrDirectory = platform::getSetting(Upload, Section, QStringLiteral("FTPDirectory"));
    if (mstrDirectory.isEmpty() || mstrDirectory == QLatin1String("/MULV/Attendance/2002") || mstrDirectory == QLatin1String("/"))
        mstrDirectory = QStringLiteral("leafiles");
    // The account's defaults come with the installation (its settings
    // defaults file); the program holds no account of its own.
    mstrUsername = platform::getSetting(Upload, Section, QStringLiteral("FTPUsername"));
    mstrPassword = platform::getSetting(Upload, Section, QStringLiteral("FTPPassword"));
    const QString port = platform::getSetting(Upload, Section, QStringLiteral("FTPPort"));
    if (port.isEmpty() || port == QLatin1String("0")) {
        mlngPort = 21;
    } else {
        bool ok = false;
        mlngPort = port.toInt(&ok);
        if (!ok)
            throw std::runtime_error("The stored FTP port is not a whole number");
    }
    SaveParameters();
}

void frmTransfer::SaveParameters()
{
    platform::saveSetting(Upload, Section, QStringLiteral("FTPServer"), mstrServer);
    platform::saveSetting(Upload, Section, QStringLiteral("FTPDirectory"), mstrDirectory);
    platform::saveSetting(Upload, Section, QStringLiteral("FTPUsername"), mstrUsername);
    platform::saveSetting(Upload, Section, QStringLiteral("FTPPassword"), mstrPassword);
    platform::saveSetting(Upload, Section, QStringLiteral("FTPPort"), QString::number(mlngPort));
}

void frmTransfer::txtLeaPassword_Change()
{
    if (txtLeaPassword->text().size() > 8) {
        const QSignalBlocker quiet(txtLeaPassword);
        txtLeaPassword->setText(LeaPassword.left(8));
        txtLeaPassword->setCursorPosition(8);
    }
    LeaPassword = txtLeaPassword->text().toUpper();
}

std::unique_ptr<clsFTP> frmTransfer::newClient()
{
    auto client = std::make_unique<clsFTP>(m_ftpPort);
    client->StallSeconds = stallSeconds;
    connect(client.get(), &clsFTP::Status, this, &frmTransfer::objFTP_Status);
    return client;
}

void frmTransfer::objFTP_Status(const QString& Message)
{
    if (Message.left(10).compare(QLatin1String("DISCONNECT"), Qt::CaseInsensitive) != 0)
        lblStatus->setText(Message);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool frmTransfer::GetOzrFtpStuff()
{
    const auto read = [](const char* key, QString& into) {
        into = platform::getSetting(Agency, Section, QLatin1String(key));
        platform::saveSetting(Agency, Section, QLatin1String(key), into);
    };
    read("FtpOzrPassword", m_ozrPassword);
    read("FtpOzrUsername", m_ozrUsername);
    read("FtpOzrDirectory", m_ozrDirectory);
    return true;
}

bool frmTransfer::GetOzrDll()
{
    // Fetched afresh every time, into a folder of this run only.
    m_fetchFolder = std::make_unique<QTemporaryDir>();
    m_passwordList = m_fetchFolder->filePath(QStringLiteral("OzrSubmitPassword.dll"));
    std::unique_ptr<clsFTP> client = newClient();
    objFTP = client.get();
    client->Server = mstrServer;
    client->Username = m_ozrUsername;
    client->Password = m_ozrPassword;
    client->Port = 21;
    const bool fetched = m_fetchFolder->isValid() && client->Connect() && client->SetDirectory(m_ozrDirectory)
        && client->GetFile(QStringLiteral("OzrSubmitPassword.dll"), m_passwordList);
    if (!fetched) {
        QApplication::beep();
        lblStatus->setText(client->LastError());
    }
    client->Disconnect();
    objFTP = nullptr;
    return fetched;
}

void frmTransfer::cmdSelectFile_Click()
{
    if (LeaPassword.isEmpty()) {
        tell(QStringLiteral("Please enter your password"));
        txtLeaPassword->setFocus();
        return;
    }
    GetOzrFtpStuff();
    if (!GetOzrDll()) {
        tell(QStringLiteral("Unable to update dll"));
        return;
    }
    // Nothing of the fetched list is used before its signature verifies.
    const std::optional<SubmitPasswordList> list = SubmitPasswordList::verified(
        m_passwordList, platform::getSetting(Agency, Section, QStringLiteral("OzrPasswordListKey")));
    m_fetchFolder.reset();
    if (!list) {
        tell(QStringLiteral("Unable to update dll"));
        return;
    }
    if (!list->CheckPassword(core::gGlobalParam.CountyName, LeaPassword)) {
        tell(QStringLiteral("The password to submit your datafile is incorrect"), platform::ui::PromptIcon::Warning);
        txtLeaPassword->setFocus();
        txtLeaPassword->selectAll();
        return;
    }
    lblStatus->clear();
    const QString chosen = platform::ui::prompter().openFileName(QStringLiteral("Select Datafile to Submit"),
        core::programFolder() + QStringLiteral("/Export"), QStringLiteral("Export Files (QLDXSV* BrelV*)"),
        QStringLiteral("QLDXSV*.*;BrelV*.*"));
    if (chosen.isEmpty())
        return;
    DataFileName = QFileInfo(chosen).fileName();
    const platform::ui::Answer sure = platform::ui::prompter().ask(platform::ui::PromptKind::YesNo,
        QLatin1String(core::kAppTitle),
        QStringLiteral("You are uploading a file to be submitted to OZR for processing.\r\n"
                       "Are you sure you want to upload the following data file:\r\n")
            + DataFileName + QStringLiteral("?"));
    if (sure != platform::ui::Answer::Yes)
        return;
    txtExportMDB->setText(chosen);
    if (!QFileInfo(chosen).isFile()) {
        tell(QStringLiteral("FTP file is not available"));
        return;
    }
    setEnabled(false);
    core::Utilities::ScreenMouseEnabled(false);
    ExportFile(txtExportMDB->text());
    setEnabled(true);
    core::Utilities::ScreenMouseEnabled(true);
}

void frmTransfer::ExportFile(const QString& path)
{
    std::unique_ptr<clsFTP> client = newClient();
    objFTP = client.get();
    client->Server = mstrServer;
    client->Username = mstrUsername;
    client->Password = mstrPassword;
    client->Port = mlngPort;
    // A failure is shown on the status line and in a message box, so that it
    // is seen even when the window is left unattended during a long upload.
    const auto failed = [this](const QString& text) {
        QApplication::beep();
        lblStatus->setText(text);
        core::Utilities::ScreenMouseEnabled(true);
        tell(text, platform::ui::PromptIcon::Critical);
    };
    if (!client->Connect() || !client->SetDirectory(mstrDirectory)) {
        failed(client->LastError());
    } else {
        QString remote;
        if (client->SendFile(path, remote)) {
            lblStatus->setText(QStringLiteral("Upload Complete"));
            core::Utilities::ScreenMouseEnabled(true);
            const QDateTime now = QDateTime::currentDateTime();
            const QString log = QStringLiteral("Submit Datafile.. Date & Time:  ")
                + QLocale(QLocale::English).toString(now.date(), QStringLiteral("MMM-dd-yyyy")) + QLatin1Char(' ')
                + now.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("\r\n\r\n") + path
                + QStringLiteral("\r\n\r\nOperation Completed.\r\n");
            core::Utilities::TransferStatus(log);
        } else {
            const QString error = client->LastError();
            failed(error.contains(DataFileName, Qt::CaseInsensitive) ? DataFileName + QStringLiteral(" already on server")
                                                                      : error);
        }
    }
    client->Disconnect();
    objFTP = nullptr;
}

} // namespace exchange
