/*
 * Sends page models to one of three places: a PDF document gathered over several jobs, a single
 * PDF file, or the printer. print chooses between them in that order. A gathered document runs
 * from startPdfDocument through any number of print calls to finishPdfDocument, which writes the
 * kept pages and ends it. Both PDF routes meet in writePdf, which takes its bytes from pdfDocument
 * or, when that returns nothing, from paintedByQt. One QPrinter, made on first need, serves the
 * settings methods and the printer jobs and is released when the application ends.
 */
#include "platform/report/PrinterService.h"

#include "platform/errors/AppError.h"
#include "platform/files/CheckedSave.h"
#include "platform/report/PdfDocument.h"
#include "platform/report/PdfFileError.h"
#include "platform/report/PrinterError.h"
#include "platform/report/ReportPainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

namespace platform::report {

namespace {

QPageSize pageSizeOf(const PageModel& model)
{
    // The paper in points, portrait side first; QPageSize finds the standard size it is.
    const int w = std::min(model.paperSize.width(), model.paperSize.height());
    const int h = std::max(model.paperSize.width(), model.paperSize.height());
    // Twenty twips make a point: 12240 x 15840 twips become 612 x 792 points, which is Letter.
    // Landscape paper gives the same size here, as pageLayoutOf states the orientation separately.
    return QPageSize(QSizeF(w / 20.0, h / 20.0), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
}

QPageLayout pageLayoutOf(const PageModel& model)
{
    return QPageLayout(pageSizeOf(model), model.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

// The pages painted on Qt's PDF writer, each on its model's paper: the bytes
// of the document, to be saved as the program's own are. `path` names the
// file in a failure.
QByteArray paintedByQt(const std::vector<const PageModel*>& parts, const QString& path, const QString& title,
                       const QString& creator)
{
    // The order of these objects matters: when a throw leaves the function, the painter is
    // destroyed before the writer it paints on, and the writer before its buffer.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(creator);
    writer.setResolution(1440);
    // front() needs at least one part; writePdf has refused an empty list before calling here.
    if (!writer.setPageLayout(pageLayoutOf(*parts.front())))
        throw PdfFileError(path, QStringLiteral("the page size cannot be set"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw PdfFileError(path, QStringLiteral("the PDF cannot be started"));
    bool first = true;
    for (const PageModel* part : parts) {
        for (const Page& page : part->pages) {
            // begin() has already opened the first page, so newPage is called just before the
            // later ones. The layout is set ahead of it because it applies to the page about to
            // start.
            if (!first) {
                writer.setPageLayout(pageLayoutOf(*part));
                if (!writer.newPage())
                    throw PdfFileError(path, QStringLiteral("no new page could be started"));
            }
            first = false;
            painter.save();
            // At the resolution of 1440 set above the factor is 1, so one painter unit is one
            // twip. save and restore keep the scaling from adding up from page to page.
            painter.scale(writer.logicalDpiX() / 1440.0, writer.logicalDpiY() / 1440.0);
            paintPage(painter, page);
            painter.restore();
        }
    }
    // The document is complete in the buffer only after end(), so the bytes are read after it.
    if (!painter.end())
        throw PdfFileError(path, QStringLiteral("the PDF cannot be finished"));
    return buffer.data();
}

} // namespace

PrinterService::PrinterService() = default;
PrinterService::~PrinterService() = default;

// Creates the printer on the first call, which is why m_printer is mutable: even const queries
// such as orientation() may have to make it. The clean-up is registered here too, so a program
// that doesn't use the printer has nothing to release.
QPrinter& PrinterService::printer() const
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        m_printer->setPageSize(QPageSize(QPageSize::Letter));
        m_printer->setPageOrientation(QPageLayout::Portrait);
        qAddPostRoutine(&PrinterService::releasePrinter);
    }
    return *m_printer;
}

// Static, because qAddPostRoutine takes a plain function; it reaches the object through
// printerService().
void PrinterService::releasePrinter() { printerService().m_printer.reset(); }

int PrinterService::installedPrinterCount() const
{
    // Tests whether an override is set, not its value, so an override of 0 does pretend that no
    // printer is installed.
    if (m_countOverride)
        return *m_countOverride;
    return int(QPrinterInfo::availablePrinters().size());
}

QString PrinterService::printerName() const { return printer().printerName(); }

int PrinterService::orientation() const
{
    return printer().pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void PrinterService::setOrientation(int orientation)
{
    if (orientation == 1 || orientation == 2)
        printer().setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PrinterService::showSetupDialog(QWidget* parent)
{
    // The dialog works on the shared printer itself, so what the user chooses there holds for
    // later jobs.
    QPrintDialog dialog(&printer(), parent);
    return dialog.exec() == QDialog::Accepted;
}

// Starting again before finishPdfDocument drops the pages kept so far. An empty path leaves no
// document started, since the path is also the sign that one is open.
void PrinterService::startPdfDocument(const QString& pdfPath, const QString& title)
{
    m_documentPath = pdfPath;
    m_documentTitle = title;
    m_documentParts.clear();
}

int PrinterService::pdfDocumentPageCount() const
{
    int count = 0;
    for (const PageModel& part : m_documentParts)
        count += part.pageCount();
    return count;
}

void PrinterService::finishPdfDocument()
{
    // Path and pages are taken out before writing, so the document has ended even when writePdf
    // throws, and later jobs go to the output file or printer again.
    const QString path = std::exchange(m_documentPath, QString());
    const std::vector<PageModel> parts = std::exchange(m_documentParts, {});
    if (path.isEmpty() || parts.empty())
        return;
    // These pointers refer into `parts`, which must stay unchanged until writePdf returns.
    std::vector<const PageModel*> pages;
    for (const PageModel& part : parts)
        pages.push_back(&part);
    writePdf(pages, path, m_documentTitle);
}

void PrinterService::print(const PageModel& model, const QString& name)
{
    if (!m_documentPath.isEmpty()) {
        // The pages are copied, so the caller's model need not outlive the call. The job's name is
        // not used: the file carries the title given to startPdfDocument.
        m_documentParts.push_back(model);
        return;
    }
    if (!m_outputFile.isEmpty()) {
        writePdf(model, m_outputFile, name);
        return;
    }
    if (!anyPrinterInstalled())
        throw errors::AppError(PrinterErrorNumber, QStringLiteral("Printer error: no printer is installed"));

    QPrinter& p = printer();
    // The job's page set-up lasts for this job only.
    const QPageLayout saved = p.pageLayout();
    const bool savedFullPage = p.fullPage();
    // Puts the page set-up back in its destructor, so this happens when paintPages throws as well
    // as on a normal return. It holds a reference to `saved`, which is declared earlier and so
    // outlives it.
    struct Restore {
        QPrinter& printer;
        const QPageLayout& layout;
        bool fullPage;
        ~Restore()
        {
            printer.setFullPage(fullPage);
            printer.setPageLayout(layout);
        }
    } restore{p, saved, savedFullPage};

    // Full page lets the painting cover the whole paper instead of the printable area, matching
    // the zero margins of pageLayoutOf.
    p.setFullPage(true);
    p.setPageLayout(pageLayoutOf(model));
    p.setDocName(name);
    paintPages(model, p);
}

void writePdf(const PageModel& model, const QString& path, const QString& title)
{
    writePdf(std::vector<const PageModel*>{&model}, path, title);
}

void writePdf(const std::vector<const PageModel*>& parts, const QString& path, const QString& title)
{
    if (parts.empty())
        throw PdfFileError(path, QStringLiteral("there are no pages to write"));
    const QString creator = QStringLiteral("Gatherix");
    const std::optional<QByteArray> document = pdfDocument(parts, title, creator, QDateTime::currentDateTime());
    // Pages this program's own PDF writing cannot show go through Qt's.
    const QByteArray bytes = document ? *document : paintedByQt(parts, path, title, creator);
    // Through the checked save: a failure leaves the earlier file under its name.
    files::CheckedSave save(path, files::CheckedSave::Kind::UsersFile);
    // The steps stop at the first that fails, and cause() is then asked for the reason.
    if (!save.open() || !save.write(bytes) || !save.commit())
        throw PdfFileError(path, save.cause());
}

PrinterService& printerService()
{
    static PrinterService service;
    return service;
}

} // namespace platform::report
