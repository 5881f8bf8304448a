/*
 * Carries out the main window's text export from the selection to the log. It checks the selected
 * LEAs and the one program, asks for a file name, fills a request from the window and the global
 * parameters, and passes it to ExportAsciiFile. Its result decides whether the user sees a list of
 * values that cannot be written or the export log. The window is disabled in between, and the
 * local functions refuse and finish enable it again on the ordinary ways out.
 */
#include "exchange/text_export/TextExportCommand.h"

#include "app/frmMain.h"
#include "app/modMainDialogs.h"
#include "app/mainwindow/Tell.h"
#include "app/mainwindow/WindowEvents.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/Utilities.h"
#include "entry/SharedConnection.h"
#include "exchange/text_export/AsciiDataExport.h"
#include "platform/db/Recordset.h"
#include "platform/ui/RecordsetGrid.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QPushButton>

#include <optional>

namespace exchange {

using app::EnableWindowOnFailure;
using app::frmMain;
using app::tell;
namespace modMain = app::modMain;

namespace {

const QString Break = QStringLiteral("\r\n");

} // namespace

void TextExportCommand::runFor(frmMain& window)
{
    TextExportCommand(window).run();
}

TextExportCommand::TextExportCommand(frmMain& window)
    : m_window(window)
{
}

void TextExportCommand::run()
{
    // Taken before any dialog opens, so the log shows when the command began and not when the file
    // was written.
    const QDateTime started = QDateTime::currentDateTime();
    const int leaRow = m_window.dgLEA->currentVisibleRow();
    std::optional<platform::db::Bookmark> bookmark;
    // A bookmark is taken only while the recordset stands on a row; at either end there is no row
    // to come back to.
    if (platform::db::Recordset* leas = m_window.rsDist(); leas && !leas->eof() && !leas->bof())
        bookmark = leas->bookmark();
    // Asks the window for the recordset again instead of keeping the earlier pointer, and does
    // nothing for a row or bookmark that was not there at the start.
    const auto restoreHighlight = [&] {
        if (leaRow >= 0)
            m_window.dgLEA->setCurrentVisibleRow(leaRow);
        if (bookmark && m_window.rsDist())
            m_window.rsDist()->setBookmark(*bookmark);
    };

    bool selectionOK = false;
    m_window.CheckSelection(true, true, selectionOK);
    if (!selectionOK) {
        restoreHighlight();
        return;
    }
    core::gSavedFormPosition = m_window.rsForm() ? qint16(m_window.rsForm()->absolutePosition()) : qint16(0);
    core::gSavedLEAPosition = m_window.rsDist() ? qint16(m_window.rsDist()->absolutePosition()) : qint16(0);
    m_window.mintLEACount = 0;
    m_window.mintProgramCount = 0;
    if (!m_window.rsDist() || m_window.dgLEA->currentVisibleRow() < 0) {
        tell(QStringLiteral("Operation not valid. Cannot continue"), platform::ui::PromptIcon::Critical);
        m_window.setFocus();
        return;
    }

    // Stands before the window is disabled. An exception from the export goes past both refuse and
    // finish, so neither of them would enable the window then.
    EnableWindowOnFailure usable(&m_window);
    m_window.mintProgramIndex = 0;
    m_window.setEnabled(false);
    // Ends a run whose selection will not do, before any file name is asked for.
    const auto refuse = [&](const QString& text) {
        tell(text);
        m_window.setEnabled(true);
        modMain::ShowWaitMsg(QString());
        restoreHighlight();
        m_window.setFocus();
    };
    m_window.mstrLEAs = m_window.GetSelected();
    if (m_window.mstrLEAs.isEmpty())
        return refuse(QStringLiteral("Select one or more LEA(s) and try again"));
    m_window.mstrPrograms = m_window.GetSelectedProgram();
    if (m_window.mstrPrograms.isEmpty())
        return refuse(QStringLiteral("Select a program and try again"));
    if (m_window.mstrPrograms.size() > 1)
        return refuse(QStringLiteral("Only one program can be selected for export. Try again"));
    // Of the program's fields, 0 is the display name, 1 the form number and 2 the form code.
    const QStringList& program = m_window.mstrPrograms.first();
    const QString formCode = program.value(2);
    // Compared with the code in capitals, so entries here must be in capitals too.
    static const QStringList NotExported = {QStringLiteral("CHARTERSTATUS"), QStringLiteral("ATTCSACD"),
        QStringLiteral("ATTCS"), QStringLiteral("ATTCOECS"), QStringLiteral("ATTCSFUNDADA"), QStringLiteral("SELPAADAALLOC")};
    if (NotExported.contains(formCode.toUpper()))
        return refuse(QStringLiteral("This program cannot be exported"));

    QString displayName = program.value(0);
    // A slash in the name would be read as a folder: "A/B" is proposed as "A B.txt".
    displayName.replace(QLatin1Char('/'), QLatin1Char(' ')).replace(QLatin1Char('"'), QLatin1Char(' '));
    // The proposed name ends in ".txt", which the import dialog lists; a name
    // the user types is taken as typed.
    const QString path = platform::ui::prompter().saveFileName(QString(), core::programFolder() + QStringLiteral("/Export"),
        QStringLiteral("Text (*.txt)"), displayName + QStringLiteral(".txt"));
    // Shared by a cancelled dialog, a refused file and a completed export. The forms grid and the
    // first two selection buttons are left disabled, and the CORRECTED column gets width 0 outside
    // correction mode.
    const auto finish = [&] {
        m_window.dgLEA->setColumnWidthTwips(QStringLiteral("CORRECTED"), m_window.correctionMode() ? 1100 : 0);
        m_window.setEnabled(true);
        m_window.cmdSelection[0]->setEnabled(false);
        m_window.cmdSelection[1]->setEnabled(false);
        m_window.dgForms->setEnabled(false);
        restoreHighlight();
        m_window.setFocus();
    };
    if (path.isEmpty())
        return finish();

    exchange::AsciiExportRequest request;
    request.displayName = displayName;
    request.formCode = formCode;
    request.formNo = program.value(1).toInt();
    // Known to hold at least one LEA by now, which the export relies on when it takes the first
    // one.
    request.leas = m_window.mstrLEAs;
    request.year = core::gGlobalParam.ReportYear;
    request.period = core::gGlobalParam.ReportPeriod;
    request.userGroup = core::gGlobalParam.LogonUserGroup;
    request.path = path;
    const exchange::AsciiExportResult result = exchange::ExportAsciiFile(entry::sharedConnection(), request);
    // Checked before the log is built: rowsExported is false here too, and the branch at the end
    // would remove an earlier file that the export had left alone.
    if (!result.unwritableRows.isEmpty()) {
        // The unquoted format has no way to carry these values.
        tell(QStringLiteral("The file was not written: these values hold a comma, a line break or a character outside "
                            "the Windows-1252 code page, which a text data file cannot carry:\r\n")
            + result.unwritableRows.join(Break));
        return finish();
    }

    QString log = QStringLiteral("Export Date & Time: ")
        + QLocale(QLocale::English).toString(started.date(), QStringLiteral("MMM-dd-yyyy")) + QStringLiteral("  ")
        + started.toString(QStringLiteral("hh:mm:ss")) + Break + Break;
    // The file is named only when rows went into it.
    if (result.rowsExported)
        log += QStringLiteral("ASCII Data FileName: ") + path + Break + Break;
    log += QStringLiteral("Export Group: ") + displayName + Break;
    for (const QString& line : result.leaLines)
        log += line + Break;
    log += Break + Break + QStringLiteral("Export Operation Completed.");
    // The export writes a file even when it finds no rows for the LEAs, so that file is removed
    // again here. The closing note is empty unless the program is year-wide.
    if (result.rowsExported)
        log += Break + Break + Break + result.closingNote;
    else
        QFile::remove(path);
    core::Utilities::TransferStatus(log);
    finish();
}

} // namespace exchange
