#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace app {

// The LEA status report of the SELPAs: per SELPA the record counts of the
// infant funding, extraordinary cost pool and mental health screens. The
// last two boxes are bound when the report is printed. Landscape.
const platform::report::ReportLayout& rptStatusSelpaLayout();
std::unique_ptr<platform::report::Report> createRptStatusSelpa();

} // namespace app
