#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <QString>
#include <QStringList>

#include <memory>

// The layouts of the per-program summary reports. Most have the summary
// frame: report header Section2; page header Section1 with the form title,
// county and district captions, "CDS CODE" with the county, district and
// school numbers, period, fiscal year, certificate label and the column
// headings; page footer Sec45 with the section's page caption, "%d  %T",
// lblVersion, the agency caption and the product label label13; report
// footer Sect65 with the grand totals. The detail is Section3. The
// miscellaneous funds list and the basic aid supplement summaries
// (BasicAidSummaryLayouts.h) have layouts of their own.
namespace printing::summary {

// A summary layout by its name, such as "rptATT_SDSUMMARY_11" or
// "rptTaxSUMMARY_22" (exact spelling); null for a name that is none.
const platform::report::ReportLayout* summaryLayout(const QString& name);

// The names of every summary layout, in order of name.
QStringList summaryLayoutNames();

// A new report object of the layout; throws ReportNameError for an unknown name.
std::unique_ptr<platform::report::Report> createSummaryReport(const QString& name);

} // namespace printing::summary
