#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::district {

// The printed class size penalty worksheet: the page header every
// entry-screen report carries, then in Section3 the block headings, the
// column legends and the eleven labels the print routine fills with the
// computed lines, totals and comparisons (fixed-pitch Courier New), over the
// common page footer. Each block and each comparison prints on one page when
// it fits one; a block's listing is otherwise divided between its lines. It binds no field; its orientation follows the
// printer until the print routine sets it.
const platform::report::ReportLayout& rptBRL_SD_CSP_NEWLayout();

// A new rptBRL_SD_CSP_NEW object, with the printer-error handler of the
// report frame (the printer set-up message when no printer is installed).
std::unique_ptr<platform::report::Report> createRptBRL_SD_CSP_NEW();

} // namespace screens::district
