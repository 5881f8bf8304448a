#include "exchange/transfer/frmTransfer.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/StoreSettings.h"
#include "core/Utilities.h"
#include "exchange/CertifiedFileName.h"
#include "exchange/transfer/SubmitPasswordList.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Prompter.h"

#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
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

#include <algorithm>
#include <stdexcept>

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

// A stored upload server that the agency has retired: the installation names
// up to three of them.
bool isRetiredServer(const QString& server)
{
    for (const char* key : {"RetiredFTPServer1", "RetiredFTPServer2", "RetiredFTPServer3"}) {
        const QString retired = platform::getSetting(Upload, Section, QLatin1String(key));
        if (!retired.isEmpty() && server == retired)
            return true;
    }
    return false;
}

// A port an upload can use, or 0 for the standard port: what the panel's
// port box must hold for OK.
bool isUploadPort(const QString& text)
{
    bool numeric = false;
    const qlonglong port = text.toLongLong(&numeric);
    return numeric && port >= 0 && port <= platform::ftp::FtpSession::HighestPort;
}

// The width of the widest name a certified data file can have, in `metrics`:
// every part at its longest, in the month whose abbreviation is widest.
int certifiedFileNameWidth(const QFontMetrics& metrics)
{
    CertifiedFileNameParts parts = programVersionParts();
    parts.selpaExport = true;
    parts.period = 3;
    parts.correctionMark = QStringLiteral("C");
    parts.countyId = 99;
    parts.districtId = 99999;
    parts.schoolId = 9999999;
    parts.logonUserGroup = 4; // district and school
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        parts.start = QDateTime(QDate(2017, month, 28), QTime(23, 59, 59));
        widest = std::max(widest, metrics.horizontalAdvance(certifiedFileName(parts)));
    }
    return widest;
}

// The width at which a line edit shows a text of `textWidth` pixels whole,
// with the cursor after it, inside the margins and the frame it lays its
// text out in.
int lineEditWidthFor(const QLineEdit& box, int textWidth)
{
    constexpr int textMargin = 2; // the line edit's own margin on each side of its text
    constexpr int cursorWidth = 1;
    const QMargins margins = box.textMargins();
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken;
    const QSize text(textWidth + cursorWidth + 2 * textMargin + margins.left() + margins.right(), box.sizeHint().height());
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &box).width();
}

// Marks a command as running for as long as it lives.
struct Running {
    explicit Running(bool& flag)
        : flag(flag)
    {
        flag = true;
    }
    ~Running() { flag = false; }
    bool& flag;
};

} // namespace

frmTransfer::frmTransfer(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTransfer"));
    setWindowTitle(QStringLiteral("Submit Datafile"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtLeaPassword = new QLineEdit(this);
    txtLeaPassword->setEchoMode(QLineEdit::Password);
    txtExportMDB = new QLineEdit(this);
    txtExportMDB->setReadOnly(true);
    // The box keeps the whole path, which the upload reads; it is wide enough
    // to show, from the path's end, the whole name of any certified file
    // after its folder's separator, and its tool tip shows the whole path.
    txtExportMDB->ensurePolished();
    const QFontMetrics fileMetrics(txtExportMDB->font());
    txtExportMDB->setMinimumWidth(lineEditWidthFor(
        *txtExportMDB, fileMetrics.horizontalAdvance(QLatin1Char('/')) + certifiedFileNameWidth(fileMetrics)));
    connect(txtExportMDB, &QLineEdit::textChanged, txtExportMDB, &QWidget::setToolTip);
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
    m_panelForm = panel;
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
    lblPortRange = new QLabel(QStringLiteral("a port is a number from 1 to 65535; 0 is the standard port (21)"), fraConfigure);
    panel->addRow(nullptr, lblPortRange);
    panel->setRowVisible(lblPortRange, false);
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
    for (QLineEdit* edit : {txtServer, txtDirectory, txtPort, txtUsername, txtPassword})
        edit->installEventFilter(this);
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

bool frmTransfer::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // What the window shows can need another height: the port's line, a
    // status of two lines.
    if (event->type() == QEvent::LayoutRequest)
        fitHeight();
    return handled;
}

bool frmTransfer::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Entering a box selects its whole text (after the click has placed the caret).
        QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter moves on as Tab does; from the password box back to the server box.
            if (edit == txtPassword)
                txtServer->setFocus(Qt::TabFocusReason);
            else
                focusNextChild();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmTransfer::setPanelOpen(bool open)
{
    // The focus leaves the panel for the county password box, where the user
    // types next, rather than falling to the read-only file box.
    if (!open && fraConfigure->isAncestorOf(focusWidget()))
        txtLeaPassword->setFocus(Qt::OtherFocusReason);
    fraConfigure->setVisible(open);
    fitHeight();
}

void frmTransfer::fitHeight()
{
    // The window shows 2000 twips of its height, 4215 with the panel, or
    // more where its controls need more in the fonts in use.
    const int twips = fraConfigure->isVisibleTo(this) ? 4215 : 2000;
    setFixedHeight(std::max(platform::ui::twipsToPixels(twips), sizeHint().height()));
}

void frmTransfer::fillPanel()
{
    txtServer->setText(mstrServer);
    txtDirectory->setText(mstrDirectory);
    txtPort->setText(QString::number(mlngPort));
    txtUsername->setText(mstrUsername);
    txtPassword->setText(mstrPassword);
    checkPanelBoxes();
}

void frmTransfer::checkPanelBoxes()
{
    bool complete = true;
    for (QLineEdit* edit : {txtServer, txtDirectory, txtPort, txtUsername, txtPassword})
        complete = complete && !edit->text().trimmed().isEmpty();
    const bool usablePort = isUploadPort(txtPort->text());
    cmdOkFTP->setEnabled(complete && usablePort);
    // A stored port can be outside the range too (-1 from an earlier
    // installation): it shows as stored, with the line, until it is changed.
    m_panelForm->setRowVisible(lblPortRange, !txtPort->text().isEmpty() && !usablePort);
}

void frmTransfer::cmdConfigure_Click()
{
    if (m_running)
        return;
    setPanelOpen(true);
    fillPanel();
    cmdSelectFile->setEnabled(true);
    cmdCancel->setEnabled(true);
    mblnChanged = false;
}

void frmTransfer::CheckFTPParameters()
{
    checkPanelBoxes();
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
    // A running fetch or upload is never cut off by a close.
    if (m_running) {
        event->ignore();
        return;
    }
    // A command that has not started when the close begins never starts: OK
    // would store the changes the user answers to lose.
    event->setAccepted(m_heldCommands.throughClose(*this, [this] {
        return !mblnChanged
            || platform::ui::prompter().ask(platform::ui::PromptKind::YesNo, QLatin1String(core::kAppTitle),
                   QStringLiteral("Some of the FTP parameters have changed. Close this form and lose changes?"))
            == platform::ui::Answer::Yes;
    }));
}

void frmTransfer::reject() { close(); }

void frmTransfer::LoadParameters()
{
    mstrServer = platform::getSetting(Upload, Section, QStringLiteral("FTPServer"));
    if (isRetiredServer(mstrServer)) {
        // The stored value goes: the installation's upload server applies again.
        platform::deleteSetting(Upload, Section, QStringLiteral("FTPServer"));
        mstrServer = platform::getSetting(Upload, Section, QStringLiteral("FTPServer"));
        if (isRetiredServer(mstrServer))
            mstrServer.clear();
    }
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
    // Values that cannot be stored still serve this window's uploads; the
    // user is told that the next start uses the stored ones.
    core::storeSettings(Upload,
        {{Section, QStringLiteral("FTPServer"), mstrServer}, {Section, QStringLiteral("FTPDirectory"), mstrDirectory},
            {Section, QStringLiteral("FTPUsername"), mstrUsername}, {Section, QStringLiteral("FTPPassword"), mstrPassword},
            {Section, QStringLiteral("FTPPort"), QString::number(mlngPort)}});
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

std::unique_ptr<clsFTP> frmTransfer::newClient(const QString& username, const QString& password)
{
    auto client = std::make_unique<clsFTP>();
    client->Server = mstrServer;
    client->Port = mlngPort;
    client->Username = username;
    client->Password = password;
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
        if (!platform::saveSetting(Agency, Section, QLatin1String(key), into))
            throw platform::errors::AppError(666, core::settingsNotSavedText(Agency, {QLatin1String(key)}));
    };
    read("FtpOzrPassword", m_ozrPassword);
    read("FtpOzrUsername", m_ozrUsername);
    read("FtpOzrDirectory", m_ozrDirectory);
    return true;
}

bool frmTransfer::GetOzrDll()
{
    try {
        return fetchPasswordList();
    } catch (const platform::errors::AppError& error) {
        throw platform::errors::AppError(6666, error.description());
    } catch (const std::exception& error) {
        throw platform::errors::AppError(6666, QString::fromUtf8(error.what()));
    }
}

bool frmTransfer::fetchPasswordList()
{
    // Fetched afresh every time, into a folder of this run only.
    m_fetchFolder = std::make_unique<QTemporaryDir>();
    if (!m_fetchFolder->isValid())
        throw std::runtime_error(
            ("No private folder for the fetched file: " + m_fetchFolder->errorString()).toStdString());
    m_passwordList = m_fetchFolder->filePath(QStringLiteral("OzrSubmitPassword.dll"));
    std::unique_ptr<clsFTP> client = newClient(m_ozrUsername, m_ozrPassword);
    objFTP = client.get();
    const bool fetched = client->Connect() && client->SetDirectory(m_ozrDirectory)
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
    // The fetch lets window events run: a second command waits for this one.
    if (m_running)
        return;
    const Running running(m_running);
    if (LeaPassword.isEmpty()) {
        tell(QStringLiteral("Please enter your password"));
        txtLeaPassword->setFocus();
        return;
    }
    // Retry runs a step again; Ignore goes on with the fetch after the
    // settings, and ends the command after the fetch.
    platform::errors::trap(Module, QStringLiteral("GetOzrFtpStuff"), [this] { GetOzrFtpStuff(); });
    bool fetched = false;
    if (!platform::errors::trap(Module, QStringLiteral("GetOzrDll"), [this, &fetched] { fetched = GetOzrDll(); })) {
        objFTP = nullptr;
        m_fetchFolder.reset();
    }
    if (!fetched) {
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
    std::unique_ptr<clsFTP> client = newClient(mstrUsername, mstrPassword);
    objFTP = client.get();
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
