#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::county {

// The printed district-funded county programs: the page's lines for one
// district of residence per page, landscape.
const platform::report::ReportLayout& rptAttCoeDistFundADALayout();
std::unique_ptr<platform::report::Report> createRptAttCoeDistFundADA();

} // namespace screens::county
