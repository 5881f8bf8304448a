/*
 * Carries one print run of the main window from its checks to its log, and undoes on destruction
 * what the run changed there. A caller passes the selection and printer checks, saves the list
 * positions, begins the wait state, then prints or previews reports and shows the log. With no
 * printer installed, the pages of a named run go to one PDF file, which must be finished once, by
 * the log or else by the destructor. The flags for the PDF, the wait state and the saved positions
 * tell the destructor which steps were reached.
 */
#include "printing/PrintRun.h"

#include "app/frmMain.h"
#include "app/modMainDialogs.h"
#include "core/AppTitle.h"
#include "core/FormPdfName.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/report/PdfFileError.h"
#include "platform/report/PrinterService.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompter.h"
#include "printing/PrintForm.h"

#include <QApplication>

#include <utility>

namespace printing {

namespace {

// Holds the one print function that every run shares; being a function-local static, it is set up
// on first use.
PrintRun::PrintJob& printJob()
{
    static PrintRun::PrintJob job = [](platform::report::Report& report) { return report.printReport(); };
    return job;
}

// A missing list gives -1, which putListsBack treats as no position to return to.
qint16 positionOf(const platform::db::Recordset* list)
{
    return list ? qint16(list->absolutePosition()) : qint16(-1);
}

// The log of a run whose PDF was not written: in place of its closing "Print
// Operation Completed." (after it, where the log has none), the file and the cause.
QString withPdfNotWritten(const QString& log, const platform::report::PdfFileError& failure)
{
    static const QString completed = QStringLiteral("Print Operation Completed.");
    const QString notWritten = QStringLiteral("The PDF file was not written: %1 (%2)").arg(failure.path(), failure.cause());
    // Only a log that ends exactly with the sentence loses it; with a line break after it, the
    // notice is appended instead.
    if (log.endsWith(completed))
        return log.chopped(completed.size()) + notWritten;
    return log + notWritten;
}

} // namespace

// The start time is taken here, so the proposed PDF name carries the time the run began, however
// late the file is asked for.
PrintRun::PrintRun(app::frmMain& window, const QString& name)
    : m_window(window)
    , m_name(name)
    , m_started(QDateTime::currentDateTime())
{
}

PrintRun::~PrintRun()
{
    try {
        // Does nothing after showLog, which has already finished the file; a run that ended early
        // gets its failure shown here, once the wait message is down.
        if (const std::optional<platform::report::PdfFileError> failure = finishPdfDocument()) {
            endWait();
            platform::ui::prompter().message(
                QString::fromUtf8(core::kAppTitle), failure->description(), platform::ui::PromptIcon::Critical);
        }
        if (m_begun)
            app::modMain::ShowWaitMsg(QString());
        m_window.EnableMouse(true);
        if (m_context)
            m_context->putBack();
        putListsBack();
        m_window.activateWindow();
    } catch (...) {
        // Nothing may escape a destructor; the window is enabled above first.
        m_window.setEnabled(true);
    }
}

bool PrintRun::printerInstalled()
{
    // A PDF already open answers for the rest of the run, so the user is asked for a file once.
    if (m_pdfDocument || m_name.isEmpty() || platform::report::Report::anyPrinterInstalled())
        return true;
    // The program's PDF printer: one file for the whole run.
    const QString path = platform::ui::prompter().saveFileName(QStringLiteral("Save as PDF"),
        core::gGlobalParam.ExportPath(), QStringLiteral("PDF files (*.pdf)"),
        core::runPdfFileName(m_name, core::gGlobalParam.PeriodText, m_started));
    if (path.isEmpty()) {
        m_window.activateWindow();
        return false;
    }
    platform::report::printerService().startPdfDocument(path, m_name);
    m_pdfDocument = true;
    return true;
}

std::optional<platform::report::PdfFileError> PrintRun::finishPdfDocument()
{
    // The flag is cleared before finishing, so a second call returns nothing even if the first one
    // failed. A file failure goes back to the caller to report; other program errors are shown
    // here.
    if (!std::exchange(m_pdfDocument, false))
        return std::nullopt;
    try {
        platform::report::printerService().finishPdfDocument();
    } catch (const platform::report::PdfFileError& failure) {
        return failure;
    } catch (const platform::errors::AppError& error) {
        endWait();
        platform::ui::prompter().message(
            QString::fromUtf8(core::kAppTitle), error.description(), platform::ui::PromptIcon::Critical);
    }
    return std::nullopt;
}

bool PrintRun::selectionAndPrinter(bool checkLeas, bool checkPrograms)
{
    bool selectionOk = false;
    m_window.CheckSelection(checkLeas, checkPrograms, selectionOk);
    // A refused selection ends the check before any file dialog can open.
    return selectionOk && printerInstalled();
}

bool PrintRun::readTickedLeas()
{
    if (!selectionAndPrinter(true, true))
        return false;
    // Reached only after both checks pass, so a refused run leaves the earlier counts and
    // selection as they were.
    m_window.mintLEACount = 0;
    m_window.mintProgramCount = 0;
    m_window.mintProgramIndex = 0;
    m_window.mintLEAIndex = 0;
    m_window.mstrLEAs = m_window.GetSelected();
    return true;
}

void PrintRun::savePositions()
{
    // Later calls keep the first positions, since the lists may have moved during the run.
    if (m_positionsSaved)
        return;
    m_context.emplace(m_window);
    core::gSavedFormPosition = positionOf(m_window.rsForm());
    core::gSavedLEAPosition = positionOf(m_window.rsDist());
    m_positionsSaved = true;
}

void PrintRun::begin(const QString& waitText)
{
    // Set first, so the destructor clears the wait message even if a step below throws.
    m_begun = true;
    m_window.EnableMouse(false);
    app::modMain::ShowWaitMsg(waitText);
}

void PrintRun::wait(const QString& waitText)
{
    if (m_begun)
        app::modMain::ShowWaitMsg(waitText);
}

void PrintRun::endWait()
{
    if (m_begun)
        app::modMain::ShowWaitMsg(QString());
}

bool PrintRun::print(platform::report::Report& report)
{
    QApplication::processEvents();
    return printJob()(report);
}

void PrintRun::preview(platform::report::Report& report)
{
    platform::report::PrinterService& printer = platform::report::printerService();
    const int kept = printer.orientation();
    printer.setOrientation(2);
    // The wait message comes down before the report window opens.
    endWait();
    // Restores the orientation also when showing the report throws.
    struct PutBack {
        platform::report::PrinterService& printer;
        int orientation;
        ~PutBack() { printer.setOrientation(orientation); }
    } putBack{printer, kept};
    modMain::showReportWindow(report);
}

void PrintRun::showLog(const QString& text)
{
    endWait();
    // The pages are in their file before the log says the run is done; a
    // file not written is told in the log, in place of its end.
    const std::optional<platform::report::PdfFileError> failure = finishPdfDocument();
    core::Utilities::TransferStatus(failure ? withPdfNotWritten(text, *failure) : text);
}

PrintRun::PrintJob PrintRun::setPrintJob(PrintJob job)
{
    PrintJob previous = printJob();
    // An empty job brings back the default printing.
    printJob() = job ? std::move(job) : [](platform::report::Report& report) { return report.printReport(); };
    return previous;
}

void PrintRun::putListsBack()
{
    if (!m_positionsSaved)
        return;
    // A list that had no current row has nowhere to go back to.
    if (core::gSavedLEAPosition < 1 || core::gSavedFormPosition < 1)
        return;
    m_window.SyncRS2SavedValues();
}

} // namespace printing
