#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::charter {

// The printed charter school audit adjustments to TOLVERN data: the school's
// one row, its charter funded line and its two county funded lines, each with
// the net change of the enrollment and of the unduplicated pupil count.
const platform::report::ReportLayout& rptCharterTOLVERNDataAuditAdjLayout();
std::unique_ptr<platform::report::Report> createRptCharterTOLVERNDataAuditAdj();

} // namespace screens::charter
