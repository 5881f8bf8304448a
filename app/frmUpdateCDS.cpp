/*
 * Lets the user pick a text file and refreshes reference tables from it, checking the file before
 * importing it. A click goes through cmdAction_Click to runRefresh, which tests the path, locks
 * the buttons and turns failures into messages, while refresh does the work and builds the report.
 * The import starts only when the check found neither a blank first line nor a fault. Progress
 * from both phases is shown in one label, and a completed check or import ends in the status
 * window unless the first line was blank.
 */
#include "app/frmUpdateCDS.h"

#include "app/ReferenceTableRefresh.h"
#include "app/RunProgress.h"
#include "core/AppTitle.h"
#include "core/Utilities.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/DbError.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Prompter.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

const QString Module = QStringLiteral("frmUpdateCDS");
const QString InvalidFile = QStringLiteral("Import process cannot be completed. Invalid file selected.");

void tell(const QString& text)
{
    platform::ui::prompter().message(QLatin1String(core::kAppTitle), text, platform::ui::PromptIcon::Information);
}

QString reportHeading()
{
    return QStringLiteral("Get Latest Process....\nDate & Time: ")
        + platform::Value(QDateTime::currentDateTime()).keyText() + QStringLiteral("\n\n");
}

} // namespace

frmUpdateCDS::frmUpdateCDS(QWidget* parent)
    : RunDialog(parent)
{
    setObjectName(QStringLiteral("frmUpdateCDS"));
    mstrDelimiter = QStringLiteral(",");
    setWindowTitle(QStringLiteral("Importing data for Get Latest"));

    txtFile = new QLineEdit(this);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    txtFile->setReadOnly(true);
    txtFile->setMinimumWidth(360);
    cmdSelectFile = new QPushButton(QStringLiteral("&Select File"), this);
    cmdSelectFile->setObjectName(QStringLiteral("cmdAction_0"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdAction_2"));
    for (QPushButton* button : {cmdSelectFile, cmdClose})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtFile);
    lblProgress = new QLabel(this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    layout->addWidget(lblProgress);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelectFile);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    // The number passed selects the action in cmdAction_Click: 2 closes the dialog, and 0 goes on
    // to choosing a file.
    connect(cmdSelectFile, &QPushButton::clicked, this, [this] { cmdAction_Click(0); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdAction_Click(2); });
}

void frmUpdateCDS::cmdAction_Click(int Index)
{
    if (Index == 2) {
        close();
        return;
    }
    platform::errors::guardSlot(Module, QStringLiteral("cmdAction_Click"), [this] {
        const QString path = platform::ui::prompter().openFileName(windowTitle(), QString(),
            QStringLiteral("Text (*.txt);;Text (*.csv)"));
        if (!path.isEmpty())
            runRefresh(path);
    });
    // This follows the guarded block, so the mouse is also enabled when the file choice was
    // cancelled or runRefresh returned early.
    platform::ui::setScreenMouseEnabled(true);
}

// Both buttons stay disabled during a run, so no second refresh can be started from them. The
// progress label is cleared only at the end of the run.
void frmUpdateCDS::setRunning(bool running)
{
    m_running = running;
    cmdSelectFile->setEnabled(!running);
    cmdClose->setEnabled(!running);
    if (!running)
        lblProgress->clear();
}

void frmUpdateCDS::runRefresh(const QString& path)
{
    txtFile->setText(path);
    if (!QFileInfo(path).isFile()) {
        tell(QStringLiteral("Import file is not available"));
        return;
    }
    // The last four characters are compared in upper case, so .txt and .Txt both pass. The content
    // is judged later by checkFile.
    if (path.right(4).toUpper() != QLatin1String(".TXT")) {
        tell(InvalidFile);
        return;
    }

    setRunning(true);
    try {
        // Both objects belong to the try block, so they are destroyed before a catch handler shows
        // its message, and the hourglass is gone by then.
        const RunScope run;
        platform::ui::Hourglass hourglass;
        refresh(path);
    } catch (const RunStopped&) {
        platform::ui::setScreenMouseEnabled(true);
        tell(RunStoppedMessage);
    } catch (const ReferenceFileError& error) {
        platform::ui::setScreenMouseEnabled(true);
        tell(QStringLiteral("Import file cannot be read:\n") + error.path() + QStringLiteral("\n") + error.reason());
    } catch (const platform::db::DbError& error) {
        platform::ui::setScreenMouseEnabled(true);
        tell(QStringLiteral("Import process cannot be completed. The database failed:\n") + error.cause());
    } catch (...) {
        // For a failure not handled above, the buttons are released before it travels on to the
        // guard in cmdAction_Click; otherwise the dialog would stay locked.
        setRunning(false);
        throw;
    }
    setRunning(false);
    // A close asked for while the refresh was running is carried out here, after the running state
    // has been reset.
    if (closeAskedDuringRun())
        close();
}

void frmUpdateCDS::refresh(const QString& path)
{
    // The refresh writes through a connection of its own to the database in use.
    core::clsMyAdoUtils database;
    // The refresh works on the connection of database, which is declared first and therefore
    // outlives it.
    ReferenceTableRefresh refresh(database.Conn());
    // The callback is set before checkFile because checking reports progress too; the phase only
    // selects the wording.
    refresh.setProgress([this](ReferenceTableRefresh::Phase phase, qint64 done, qint64 total) {
        runStep(phase == ReferenceTableRefresh::Phase::Checking ? QStringLiteral("Lines checked")
                                                                : QStringLiteral("Lines imported"),
            done, total, [this](const QString& text) { lblProgress->setText(text); });
    });

    const ReferenceTableRefresh::CheckResult check = refresh.checkFile(path);
    if (check.firstLineBlank) {
        platform::ui::setScreenMouseEnabled(true);
        tell(InvalidFile);
        return;
    }
    QString report = reportHeading();
    if (check.fault) {
        platform::ui::setScreenMouseEnabled(true);
        tell(QStringLiteral("Import process failed. Click OK to see the status report."));
        report += *check.fault + QStringLiteral("\n\nImport Aborted!");
        core::Utilities::TransferStatus(report);
        return;
    }

    // The encoding found by the check is handed on, so the import reads the file in the same way
    // as the check did.
    const ReferenceTableRefresh::ImportResult result = refresh.importFile(path, check.encoding);
    // The section lines are added before the outcome is examined, so the report also lists them
    // when the import failed part way.
    for (const QString& line : result.sectionLines)
        report += line + QLatin1Char('\n');
    platform::ui::setScreenMouseEnabled(true);
    // A read failure is tested first and takes precedence: the report then ends as aborted, even
    // if a section failed as well.
    if (result.readFailure) {
        tell(QStringLiteral("Import process failed. Click OK to see the status report."));
        report += QStringLiteral("Import file cannot be read: ") + result.readFailure->path() + QStringLiteral(": ")
            + result.readFailure->reason() + QStringLiteral("\n\nImport Aborted!");
    } else if (result.anySectionFailed) {
        tell(QStringLiteral("Import process completed with errors. Click OK to see the Status Report."));
        report += QStringLiteral("\nOperation Completed with errors.");
    } else {
        tell(QStringLiteral("Import process completed. Click OK to see the Status Report."));
        report += QStringLiteral("\nOperation Completed.");
    }
    core::Utilities::TransferStatus(report);
}

} // namespace app
