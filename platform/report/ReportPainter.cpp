/*
 * Draws laid-out pages on a paged device. paintPages opens the painter, starts the pages and
 * scales twips to device units; paintPage then draws a page's items in their stored order, so
 * later items cover earlier ones. Failures of the device surface as exceptions, which end the job
 * at that point.
 */
#include "platform/report/ReportPainter.h"

#include "platform/errors/AppError.h"
#include "platform/report/FontMapping.h"
#include "platform/report/PrinterError.h"
#include "platform/report/TextMeasure.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace platform::report {

namespace {

// The font last set on the painter: most items of a page share a few fonts.
struct FontInUse {
    ReportFont font;
    bool set = false;
};

void paintItem(QPainter& painter, const PageItem& item, FontInUse& inUse)
{
    switch (item.kind) {
    case PageItemKind::Text:
        if (item.backColor.isValid())
            painter.fillRect(item.rect, item.backColor);
        // The painter's font is changed only when it differs from the last text item's. The flag
        // is needed because a default ReportFont could equal the first item's font before anything
        // was set.
        if (!inUse.set || !(inUse.font == item.font)) {
            painter.setFont(qtFont(item.font));
            inUse = {item.font, true};
        }
        painter.setPen(item.foreColor);
        painter.drawText(item.rect, textFlags(item.align, item.wordWrap), item.text);
        break;
    case PageItemKind::Line:
        painter.setPen(QPen(item.foreColor, item.lineWidth));
        // Width and height serve as offsets to the end point. QRect's right() and bottom() would
        // fall one unit short, and a horizontal line needs a height of 0.
        painter.drawLine(item.rect.left(), item.rect.top(), item.rect.left() + item.rect.width(),
                         item.rect.top() + item.rect.height());
        break;
    case PageItemKind::Box:
        painter.setPen(QPen(item.foreColor, item.lineWidth));
        // drawRect also fills with the current brush, which would cover what lies beneath the
        // frame.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item.rect);
        break;
    case PageItemKind::FilledRect:
        painter.fillRect(item.rect, item.foreColor);
        break;
    }
}

} // namespace

void paintPage(QPainter& painter, const Page& page)
{
    // Starts unset for each page, since the restore() in paintPages takes the painter back to the
    // font it had before the page.
    FontInUse inUse;
    for (const PageItem& item : page.items)
        paintItem(painter, item, inUse);
}

void paintPages(const PageModel& model, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw errors::AppError(PrinterErrorNumber, QStringLiteral("Printer error: the printer could not be opened"));
    // Device units per twip: at 1200 dpi the factor is 0.833, so 720 twips become 600 units.
    const double scaleX = device.logicalDpiX() / 1440.0;
    const double scaleY = device.logicalDpiY() / 1440.0;
    for (int i = 0; i < model.pageCount(); ++i) {
        // The device already stands on its first page after begin(), so only later pages ask for a
        // new one.
        if (i > 0 && !device.newPage())
            throw errors::AppError(PrinterErrorNumber, QStringLiteral("Printer error: no new page could be started"));
        painter.save();
        painter.scale(scaleX, scaleY);
        paintPage(painter, model.pages[size_t(i)]);
        painter.restore();
    }
    // A device that cannot finish the pages (a print job failing at its end) failed the job.
    if (!painter.end())
        throw errors::AppError(PrinterErrorNumber, QStringLiteral("Printer error: the pages could not be finished"));
}

} // namespace platform::report
