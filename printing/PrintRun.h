#pragma once

#include "platform/report/PdfFileError.h"
#include "printing/KeptContext.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace app {
class frmMain;
}
namespace platform::report {
class Report;
}

namespace printing {

// The frame of one print run of the main window (one object per run):
//   printerInstalled()  - the printer check. Without a system printer the
//                         program's PDF printer stands in: the user names a
//                         PDF file (proposed in Export with the run's name,
//                         the period and the time) and every report the
//                         run prints goes into it, written when the run
//                         ends. A user who names none ends the run, the
//                         focus back to the window;
//   savePositions()     - the list positions in gSavedLEAPosition and
//                         gSavedFormPosition, the highlighted LEA and the
//                         working context (KeptContext), once per run: a
//                         Retry of the central error handler that runs the
//                         run again from its first step keeps what the
//                         first call found;
//   begin(text)         - the main window disabled and the wait window shown;
//   print(report)       - one report printed without a dialog;
//   preview(report)     - one report shown modally in landscape on the
//                         program's printer, its orientation put back after;
//   showLog(text)       - the run log in the status window. Where the run's
//                         PDF file could not be written, the log's closing
//                         "Print Operation Completed." gives way to the file
//                         and the cause; a run that ends without its log
//                         tells them in a message.
// Every way out of the run, an error or an Ignore of the central error
// handler included, ends in the destructor: the wait window hidden, the main
// window enabled and focused, the working context put back as savePositions
// found it, and then the lists and the highlighted LEA, so that the LEA list's
// row change and the programs list work on the user's own context.
class PrintRun {
public:
    // The name says what the run prints ("Reports", "Certification"): the
    // PDF file of a machine without a printer is proposed under it. A run
    // without a name only shows its reports in the report window, which
    // saves them as PDF itself: it needs no printer.
    explicit PrintRun(app::frmMain& window, const QString& name = QString());
    ~PrintRun();
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

    app::frmMain& window() const { return m_window; }
    // When the run started ("mmm-dd-yyyy hh:mm:ss" through runTimeStamp).
    const QDateTime& started() const { return m_started; }

    bool printerInstalled();
    // The main window's selection check (of the ticked LEAs, the ticked
    // programs or both), then the printer check: a selection the check
    // refuses is told before any PDF file is asked for. False: no run.
    bool selectionAndPrinter(bool checkLeas, bool checkPrograms);
    // The start of a run over the ticked LEAs and programs: the selection
    // and the printer pass (selectionAndPrinter), the main window's run
    // counters are reset and the ticked LEAs are read into mstrLEAs. False:
    // no run.
    bool readTickedLeas();
    void savePositions();
    void begin(const QString& waitText);
    // Shows another text in the wait window while the run is on.
    void wait(const QString& waitText);
    // Closes the wait window before the run ends (a message or the log follows).
    void endWait();
    // False when the report could not be printed (its error event told why).
    bool print(platform::report::Report& report);
    void preview(platform::report::Report& report);
    void showLog(const QString& text);

    // What prints a report without a dialog; the default prints on the
    // program's printer (Report::printReport). Tests write PDF files in its
    // place. Returns the one before.
    using PrintJob = std::function<bool(platform::report::Report&)>;
    static PrintJob setPrintJob(PrintJob job);

private:
    void putListsBack();

    // Writes the run's PDF file, if it has one: its failure to write the file,
    // for the caller to tell; any other failure is told here.
    std::optional<platform::report::PdfFileError> finishPdfDocument();

    app::frmMain& m_window;
    QString m_name;
    QDateTime m_started;
    bool m_pdfDocument = false;
    bool m_positionsSaved = false;
    std::optional<KeptContext> m_context;
    bool m_begun = false;
};

} // namespace printing
