#include "platform/report/PrinterService.h"

#include "platform/errors/AppError.h"
#include "platform/report/PdfDocument.h"
#include "platform/report/ReportPainter.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

namespace platform::report {

namespace {

constexpr int PrinterErrorNumber = 482;

QPageSize pageSizeOf(const PageModel& model)
{
    // The paper in points, portrait side first; QPageSize finds the standard size it is.
    const int w = std::min(model.paperSize.width(), model.paperSize.height());
    const int h = std::max(model.paperSize.width(), model.paperSize.height());
    return QPageSize(QSizeF(w / 20.0, h / 20.0), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
}

QPageLayout pageLayoutOf(const PageModel& model)
{
    return QPageLayout(pageSizeOf(model), model.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

} // namespace

PrinterService::PrinterService() = default;
PrinterService::~PrinterService() = default;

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

void PrinterService::releasePrinter() { printerService().m_printer.reset(); }

int PrinterService::installedPrinterCount() const
{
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
    QPrintDialog dialog(&printer(), parent);
    return dialog.exec() == QDialog::Accepted;
}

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
    const QString path = std::exchange(m_documentPath, QString());
    const std::vector<PageModel> parts = std::exchange(m_documentParts, {});
    if (path.isEmpty() || parts.empty())
        return;
    std::vector<const PageModel*> pages;
    for (const PageModel& part : parts)
        pages.push_back(&part);
    writePdf(pages, path, m_documentTitle);
}

void PrinterService::print(const PageModel& model, const QString& name)
{
    if (!m_documentPath.isEmpty()) {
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
    const QString creator = QStringLiteral("Gatherix");
    if (parts.empty())
        throw errors::AppError(PrinterErrorNumber, QStringLiteral("Printer error: there are no pages to write"));
    if (const std::optional<QByteArray> document =
            pdfDocument(parts, title, creator, QDateTime::currentDateTime())) {
        // A file that could not be written whole is removed, not left half written.
        QFile file(path);
        const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                             && file.write(*document) == document->size() && file.flush();
        if (!written) {
            if (file.isOpen())
                file.remove();
            throw errors::AppError(PrinterErrorNumber,
                                   QStringLiteral("Printer error: the file \"%1\" cannot be written").arg(path));
        }
        return;
    }
    // Pages this program's own PDF writing cannot show go through Qt's.
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(creator);
    writer.setResolution(1440);
    if (!writer.setPageLayout(pageLayoutOf(*parts.front())))
        throw errors::AppError(PrinterErrorNumber, QStringLiteral("Printer error: the page size cannot be set"));
    try {
        if (parts.size() == 1) {
            paintPages(*parts.front(), writer);
            return;
        }
        // Several models: each on its own paper, on one painter.
        QPainter painter;
        if (!painter.begin(&writer))
            throw errors::AppError(PrinterErrorNumber, QStringLiteral("Printer error: the file cannot be opened"));
        bool first = true;
        for (const PageModel* part : parts) {
            for (const Page& page : part->pages) {
                if (!first) {
                    writer.setPageLayout(pageLayoutOf(*part));
                    if (!writer.newPage())
                        throw errors::AppError(PrinterErrorNumber, QStringLiteral("Printer error: no new page"));
                }
                first = false;
                painter.save();
                painter.scale(writer.logicalDpiX() / 1440.0, writer.logicalDpiY() / 1440.0);
                paintPage(painter, page);
                painter.restore();
            }
        }
        painter.end();
    } catch (const errors::AppError&) {
        throw errors::AppError(PrinterErrorNumber,
                               QStringLiteral("Printer error: the file \"%1\" cannot be written").arg(path));
    }
}

PrinterService& printerService()
{
    static PrinterService service;
    return service;
}

} // namespace platform::report
