#pragma once

#include "screens/county/common/TolvernReportFrame.h"

// The printed charter school TOLVERN and location forms: the pages of the
// TOLVERN adjustment reports, with a district line wide enough for the
// district and school names that the print driver puts on it together.
namespace screens::charter::report {

platform::report::ReportLayout charterTolvernReportLayout(const QString& name, int detailHeight,
    bool pageBreakBefore, std::vector<platform::report::ControlLayout> detailControls,
    const county::report::ReportPageShape& shape = {});

} // namespace screens::charter::report
