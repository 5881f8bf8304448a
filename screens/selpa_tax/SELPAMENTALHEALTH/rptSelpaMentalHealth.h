#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::selpa_tax {

// The printed form of the SELPA mental health screen: under a page header
// naming the SELPA, its administrative unit and LEA, one block per student
// with the twelve numbered lines of the screen. The print routine writes the
// header and footer labels by name.
const platform::report::ReportLayout& rptSelpaMentalHealthLayout();

// A new rptSelpaMentalHealth object.
std::unique_ptr<platform::report::Report> createRptSelpaMentalHealth();

} // namespace screens::selpa_tax
