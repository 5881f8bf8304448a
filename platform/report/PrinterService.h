#pragma once

#include "platform/report/PageModel.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace platform::report {

// The program's own printer object. It starts as the system's default printer
// in portrait on Letter paper; the printer set-up dialog and setOrientation
// change this object only, never the system's printer settings, and each
// print job sets its own orientation for that job alone. Use from the UI
// thread, after the QApplication exists.
class PrinterService {
public:
    PrinterService();
    ~PrinterService();
    PrinterService(const PrinterService&) = delete;
    PrinterService& operator=(const PrinterService&) = delete;

    // The number of printers installed on the system.
    int installedPrinterCount() const;
    bool anyPrinterInstalled() const { return installedPrinterCount() > 0; }
    // Tests pretend a number of installed printers; nothing restores the system's count.
    void overrideInstalledPrinterCount(std::optional<int> count) { m_countOverride = count; }

    // The printer jobs go to ("" when the system has none).
    QString printerName() const;
    // The orientation of the program's printer: 1 portrait, 2 landscape.
    int orientation() const;
    // Sets it for the jobs that follow the printer (0); 1 or 2, other values are ignored.
    void setOrientation(int orientation);

    // Jobs go to this PDF file instead of the printer, while it is not empty.
    void setOutputFile(const QString& pdfPath) { m_outputFile = pdfPath; }
    const QString& outputFile() const { return m_outputFile; }

    // The program's PDF printer, for machines without a printer: from now on
    // every job's pages are kept, in order, until finishPdfDocument writes
    // them all into the file.
    void startPdfDocument(const QString& pdfPath, const QString& title);
    bool pdfDocumentStarted() const { return !m_documentPath.isEmpty(); }
    // The pages kept so far.
    int pdfDocumentPageCount() const;
    // Writes the kept pages (nothing when no job printed a page) and ends the
    // document. Throws PdfFileError when the file cannot be written.
    void finishPdfDocument();

    // Lets the user choose the printer and its settings (QPrintDialog on the
    // program's printer). True when the user confirmed.
    bool showSetupDialog(QWidget* parent = nullptr);

    // Prints every page, in the model's orientation, as the document `name`.
    // Throws errors::AppError 482 (PrinterErrorNumber) when no printer is
    // installed (and no output file is set) or the printer cannot be opened,
    // and PdfFileError when the output file cannot be written.
    void print(const PageModel& model, const QString& name);

private:
    QPrinter& printer() const;
    static void releasePrinter(); // when the QApplication ends: a printer must not outlive it

    mutable std::unique_ptr<QPrinter> m_printer;
    std::optional<int> m_countOverride;
    QString m_outputFile;
    QString m_documentPath;
    QString m_documentTitle;
    std::vector<PageModel> m_documentParts;
};

// The program's one printer object.
PrinterService& printerService();

// Writes every page to a PDF file (outside the program's printer), replaced
// whole through the checked save (files::CheckedSave, a file the user chose).
// Throws PdfFileError, naming the file and the cause, when it cannot be
// written; the earlier file of that name is then as it was.
void writePdf(const PageModel& model, const QString& path, const QString& title);
// The pages of several models, one after the other, into one PDF file.
void writePdf(const std::vector<const PageModel*>& parts, const QString& path, const QString& title);

} // namespace platform::report
