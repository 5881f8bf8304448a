#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::selpa_tax {

// The printed form of the extraordinary cost pool screen: under a page header
// naming the SELPA, its administrative unit and LEA, one page per student with
// the ten numbered lines of the screen (the school, a school typed in marked
// " (User Added)", the dates, the student id and the total costs). The print
// routine writes the header and footer labels by name.
const platform::report::ReportLayout& rptSeCostPoolLayout();

// A new rptSeCostPool object.
std::unique_ptr<platform::report::Report> createRptSeCostPool();

} // namespace screens::selpa_tax
