/*
 * Runs the modal preview on Qt's print preview dialog. The pages passed in are painted whenever
 * the dialog asks for them, while its Print and "Save as PDF" buttons call back into the report,
 * which lays out its own pages again. The dialog's toolbar is adapted before it opens: some
 * buttons are hidden, one is rewired and one is added.
 */
#include "platform/report/ReportPreview.h"

#include "platform/errors/Trap.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPainter.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace platform::report {

namespace {

// Looks the label up in the dialog's own translation context, so buttons are also found when Qt's
// texts are translated.
QString previewText(const char* text) { return QCoreApplication::translate("QPrintPreviewDialog", text); }

QAction* previewAction(QPrintPreviewDialog& dialog, const char* text)
{
    const QString wanted = previewText(text);
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->text() == wanted)
            return action;
    }
    return nullptr;
}

void saveAsPdf(Report& report)
{
    const QString path = ui::prompter().saveFileName(QStringLiteral("Save as PDF"), report.pdfFolder(),
                                                     QStringLiteral("PDF files (*.pdf)"), report.pdfFileName());
    // An empty path means no file was chosen, and nothing is written.
    if (!path.isEmpty())
        report.exportPdf(path);
}

} // namespace

void showPreview(Report& report, const PageModel& pages)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Puts the origin at the paper's corner, where paintPages expects it, and not at the printable
    // area's.
    printer.setFullPage(true);
    // QPageSize is given the short edge first, and the orientation then turns it. A landscape page
    // of 15840 by 12240 twips gives 612 by 792 points (20 twips each) plus Landscape.
    const int w = std::min(pages.paperSize.width(), pages.paperSize.height());
    const int h = std::max(pages.paperSize.width(), pages.paperSize.height());
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(w / 20.0, h / 20.0), QPageSize::Point, QString(),
                                                QPageSize::FuzzyMatch),
                                      pages.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));

    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(report.caption().isEmpty() ? report.name() : report.caption());
    dialog.resize(ui::twipsToPixels(report.width()), ui::twipsToPixels(report.height()));
    // Capturing by reference holds because exec() below blocks until the window closes, so the
    // pages and report outlive the connection.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&pages, &report](QPrinter* target) {
                         errors::guardSlot(report.name(), QStringLiteral("Preview"), [&] { paintPages(pages, *target); });
                     });

    for (const char* hidden : {"Page setup", "Portrait", "Landscape"}) {
        // A label that is not found leaves its button as it is.
        if (QAction* action = previewAction(dialog, hidden))
            action->setVisible(false);
    }
    if (QAction* print = previewAction(dialog, "Print")) {
        // Drops the dialog's own print handling, which would otherwise run as well. It must come
        // before the connect below, whose context is also the dialog and which would be removed
        // with the rest.
        QObject::disconnect(print, nullptr, &dialog, nullptr);
        QObject::connect(print, &QAction::triggered, &dialog, [&report] {
            errors::guardSlot(report.name(), QStringLiteral("PrintReport"), [&] { report.printReport(); });
        });
    }
    if (QToolBar* toolbar = dialog.findChild<QToolBar*>()) {
        QAction* save = toolbar->addAction(QStringLiteral("Save as PDF"));
        save->setObjectName(QStringLiteral("saveAsPdfAction"));
        QObject::connect(save, &QAction::triggered, &dialog, [&report] {
            errors::guardSlot(report.name(), QStringLiteral("ExportReport"), [&] { saveAsPdf(report); });
        });
    }
    dialog.exec();
}

} // namespace platform::report
