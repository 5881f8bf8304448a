#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <QStringList>

#include <memory>

namespace screens::county {

// A portrait layout of a county office's block-grant ADA allocation, one
// district of residence per detail: its county and district of residence,
// then lines in six groups of ten (five grade spans, each with
// its classroom-based part). No screen prints it.
const platform::report::ReportLayout& rptAttCoeBgADALayout();

// The bound columns of lines, in line order.
QStringList rptAttCoeBgADAColumns();

// A new rptAttCoeBgADA object with the frame's printer-error handler.
std::unique_ptr<platform::report::Report> createRptAttCoeBgADA();

} // namespace screens::county
