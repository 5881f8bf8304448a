#pragma once

namespace platform::report {

class Report;
struct PageModel;

// Shows the pages in a modal QPrintPreviewDialog of the report's width and
// height, titled by its caption (its name when the caption is empty). The
// toolbar's Print prints the report on the program's printer, without a
// dialog, as Report::printReport does; "Save as PDF" asks for a file name,
// proposing the report's PDF folder and file name, and writes the pages there. The page set-up and orientation buttons are
// hidden: the report's own orientation holds. Returns when the window closes.
void showPreview(Report& report, const PageModel& pages);

} // namespace platform::report
