#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace app {

// The edit-check error report: a page header with the title, the LEA lines
// and the column headings, a two-line detail per failure of the validation
// component's failure recordset, and a page footer with the notes, the
// agency, product and version lines, the page count, date and time.
const platform::report::ReportLayout& rptErrorLogLayout();

// A new rptErrorLog object: the layout with its printer-error handler, which
// shows the printer set-up message when no printer is installed and
// otherwise leaves the error to the report's own message.
std::unique_ptr<platform::report::Report> createRptErrorLog();

} // namespace app
