#pragma once

#include "platform/report/PageModel.h"

class QPainter;
class QPagedPaintDevice;

namespace platform::report {

// Paints one page on a painter whose unit is the twip and whose origin is the
// paper's top left corner.
void paintPage(QPainter& painter, const Page& page);

// Paints every page of the model on a paged device (a printer, a PDF writer,
// the preview) that is set up for the model's paper and orientation with no
// margins of its own. Throws errors::AppError 482 ("Printer error") when the
// device cannot be opened, cannot start a page or cannot finish the pages.
void paintPages(const PageModel& model, QPagedPaintDevice& device);

} // namespace platform::report
