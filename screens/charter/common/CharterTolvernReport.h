#pragma once

#include "screens/county/common/TolvernReportFrame.h"

// The printed charter school TOLVERN and location forms: the pages of the
// TOLVERN adjustment reports.
namespace screens::charter::report {

// The charter TOLVERN forms' page: the print driver puts the district and
// school names on the district line together, which runs on under the
// right-aligned period up to where its longest text, "Annual", begins, and
// wraps under itself when longer, pushing the lines below down.
inline const county::report::TolvernReportPage CharterTolvernPage{
    .header = {.districtWidth = 8930}};

platform::report::ReportLayout charterTolvernReportLayout(const QString& name, int detailHeight,
    bool pageBreakBefore, std::vector<platform::report::ControlLayout> detailControls,
    const county::report::TolvernReportPage& page = CharterTolvernPage);

} // namespace screens::charter::report
