/*
 * Takes one chosen file at a time through a certified import and shows the outcome. A click on the
 * file button drives the whole run in order: pick a file, have CertifiedImport check it, merge it,
 * then build the log text from what the import reports. Both buttons' clicks go through guardSlot
 * under this module's name. The working context has to be set with GlobeParam before a file is
 * picked, since each run builds its import from GParam. Closing hands control back to the main
 * window.
 */
#include "exchange/import_screen/frmImport.h"

#include "app/RunProgress.h"
#include "app/frmMain.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/Utilities.h"
#include "exchange/import/CertifiedImport.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/RecordsetGrid.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace exchange {

namespace {

const QString Module = QStringLiteral("frmImport");

void tell(const QString& text)
{
    platform::ui::prompter().message(QLatin1String(core::kAppTitle), text, platform::ui::PromptIcon::Information);
}

// Lets pending repaints and timers run while clicks and key presses wait, so no second click is
// handled from inside a running one.
void yield()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

frmImport::frmImport(QWidget* parent)
    : RunDialog(parent)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Importing Certified Data"));
    using platform::ui::twipsToPixels;
    // Sizes are in twips, 1440 to the inch: the width of 8880 comes to 592 pixels at 96 dpi.
    setFixedSize(twipsToPixels(8880), twipsToPixels(1110));
    Label1 = new QLabel(QStringLiteral("Import File"), this);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setGeometry(twipsToPixels(QRect(240, 120, 1095, 255)));
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    txtFileName->setGeometry(twipsToPixels(QRect(1440, 120, 6015, 315)));
    cmdfile = new QPushButton(QStringLiteral("&Select File"), this);
    cmdfile->setObjectName(QStringLiteral("cmdfile"));
    cmdfile->setGeometry(twipsToPixels(QRect(7560, 120, 1215, 375)));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(twipsToPixels(QRect(7560, 600, 1215, 375)));
    setTabOrder(txtFileName, cmdfile);
    setTabOrder(cmdfile, cmdClose);
    connect(cmdfile, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdfile_Click"), [this] { cmdfile_Click(); });
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdClose_Click"), [this] { cmdClose_Click(); });
    });
}

frmImport::~frmImport() = default;

void frmImport::GlobeParam(const core::clsGlobalParam& NewGParam)
{
    GParam = NewGParam;
}

// Gives false when there is no main window.
bool frmImport::correctionMode()
{
    app::frmMain* main = app::frmMain::instance();
    return main && main->correctionMode();
}

void frmImport::cmdfile_Click()
{
    // The screen stays disabled for the whole run, so each return below has to enable it again.
    setEnabled(false);
    // One clock reading serves both the import date given to the merge and the time shown in the
    // log, so the two agree.
    const QDateTime started = QDateTime::currentDateTime();
    const QString importDate = started.toString(Qt::ISODate);
    const QString timeText = started.toString(QStringLiteral("hh:mm:ss"));
    txtFileName->clear();

    const QString chosen = platform::ui::prompter().openFileName(QStringLiteral("Import Data File"),
        core::programFolder() + QStringLiteral("/Import"), QStringLiteral("Certified data (QLDXSV* BrelV*);;All Files (*)"),
        QStringLiteral("QLDXSV*.*;BrelV*.*"));
    txtFileName->setText(chosen);
    if (chosen.isEmpty()) {
        setEnabled(true);
        yield();
        unsetCursor();
        txtFileName->clear();
        return;
    }
    // Also turns away a folder's name; the name stays in the box, unlike after a cancelled choice.
    if (!QFileInfo(chosen).isFile()) {
        tell(QStringLiteral("Import file is not available"));
        setEnabled(true);
        yield();
        return;
    }
    yield();
    // From here on each way out has to call ScreenMouseEnabled(true); the returns above come
    // before it and need not.
    core::Utilities::ScreenMouseEnabled(false);

    // The check opens the sealed file into a private copy; the chosen file is
    // only read.
    CertifiedImport import(GParam);
    import.bCorrectionMode = correctionMode();
    // Starts false so that a check cut short by a trapped error counts as a failed one.
    bool valid = false;
    platform::errors::trap(Module, QStringLiteral("bDatabaseValid"), [&] { valid = import.bDatabaseValid(chosen); });
    if (!valid) {
        core::Utilities::ScreenMouseEnabled(true);
        platform::ui::Prompt prompt;
        prompt.kind = platform::ui::PromptKind::Message;
        prompt.icon = platform::ui::PromptIcon::Information;
        prompt.title = QLatin1String(core::kAppTitle);
        prompt.text = QStringLiteral(
            "The file selected for import failed due to one or more of the following import criteria: \r\n"
            "1. Invalid LEA / Charter / Period has been selected\r\n"
            "2. Insufficient information in the import file\r\n"
            "3. Corrupted Data in the import file\r\n");
        prompt.details = import.reason();
        platform::ui::prompter().show(prompt);
        setEnabled(true);
        yield();
        return;
    }
    QString log;
    // While the merge runs a close of the screen may ask it to stop.
    const bool ran = platform::errors::trap(Module, QStringLiteral("ImportCertified"),
        [&] { import.ImportCertified(log, importDate); });
    // A step passed over after Ignore is no completed import.
    QString ending = ran && !import.stepsPassedOver()
        ? QStringLiteral("Import Operation Completed.")
        : QStringLiteral("Import Operation Not Completed: a step failed and was passed over.");
    // A stop, or a database that failed, leaves nothing of the file (the log says why).
    if (import.stopped() || import.failed())
        ending = QStringLiteral("Import Operation Stopped: nothing was written.");

    // The import's own log lines stand between the file name and the ending. Month names are
    // English whatever the system's locale.
    const QString text = QStringLiteral("Import Date & Time: ")
        + QLocale(QLocale::English).toString(started.date(), QStringLiteral("MMM-dd-yyyy")) + QStringLiteral("  ")
        + timeText + QStringLiteral("\r\n\r\n") + QStringLiteral("Certified Data FileName: ") + chosen
        + QStringLiteral("\r\n\r\n") + log + QStringLiteral("\r\n") + ending;
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    core::Utilities::TransferStatus(text);
    // A close asked for during the run is carried out only now, once the import has returned and
    // the log has been handed over.
    if (closeAskedDuringRun())
        cmdClose_Click();
}

void frmImport::cmdClose_Click()
{
    close();
    // Nothing of this object is used after close(). The handler of the checked menu entry runs
    // before the main window is enabled again. The forms grid needs its own call, because Qt does
    // not enable a child that was disabled by itself along with its parent.
    if (app::frmMain* main = app::frmMain::instance()) {
        if (main->menus.mnuLEA_SD->isChecked())
            main->mnuLEA_SD_Click();
        else if (main->menus.mnuLEA_Charter->isChecked())
            main->mnuLEA_Charter_Click();
        main->setEnabled(true);
        main->dgForms->setEnabled(true);
    }
}

} // namespace exchange
