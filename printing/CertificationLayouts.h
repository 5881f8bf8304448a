#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

// The certification printouts' layouts: the certification form filled label
// by label (rptCert), the certificate page over the certified LEA and its
// texts (rptCertPage), the two small school certification pages, and the
// certification exception reports in their five question sets.
namespace printing {

// Which questions an exception report prints.
enum class ExceptionQuestions { County, District, Charter, Selpa, Tax };

const platform::report::ReportLayout& rptCertLayout();
const platform::report::ReportLayout& rptCertPageLayout();
const platform::report::ReportLayout& rptNSSCertPageLayout();
const platform::report::ReportLayout& rptNSSFundCertPageLayout();
const platform::report::ReportLayout& rptMulvLeaNotesLayout(ExceptionQuestions questions);

// New report objects. rptCert has no code of its own. The certificate pages
// show the printer set-up message when no printer is installed (and nothing
// more); otherwise the report's own message. The exception reports turn to
// landscape and hide their group header when they are created, and leave
// printer errors to the report's own message.
std::unique_ptr<platform::report::Report> createRptCert();
std::unique_ptr<platform::report::Report> createRptCertPage();
std::unique_ptr<platform::report::Report> createRptNSSCertPage();
std::unique_ptr<platform::report::Report> createRptNSSFundCertPage();
std::unique_ptr<platform::report::Report> createRptMulvLeaNotes(ExceptionQuestions questions);
// The four-question report, as the report table makes it.
std::unique_ptr<platform::report::Report> createRptMulvLeaNotesCounty();

// The certificate page's Init: its window 740 by 520 pixels. Failures go to
// the central error handler (module "rptCertPage", procedure "Init").
void initCertPage(platform::report::Report& report);

} // namespace printing
