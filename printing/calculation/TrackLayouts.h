#pragma once

#include <memory>

namespace platform::report {
class Report;
struct ReportLayout;
}

namespace printing::calculation {

// The three charter track adjustment reports the calculation report printing
// creates itself: one detail block of a charter school's figures per data
// row, under the header the printing fills. They have no printer-error
// handler of their own.
const platform::report::ReportLayout& rptSingleTrackAdjLayout();
const platform::report::ReportLayout& rptTrackPenaltyLayout();
const platform::report::ReportLayout& rptADATrackLayout();

std::unique_ptr<platform::report::Report> createRptSingleTrackAdj();
std::unique_ptr<platform::report::Report> createRptTrackPenalty();
std::unique_ptr<platform::report::Report> createRptADATrack();

} // namespace printing::calculation
