#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace screens::district {

// The certification page of a district's ADA transfer selection: the LEA
// header, the certification statement with the superintendents' signature
// lines, the contact block and the list of chosen county offices with each
// district's certificate number. The print routine writes its labels by name.
const platform::report::ReportLayout& rptADATransferLayout();

// A new rptADATransfer object.
std::unique_ptr<platform::report::Report> createRptADATransfer();

} // namespace screens::district
