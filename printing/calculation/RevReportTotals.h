#pragma once

#include <QString>

namespace platform::db {
class Recordset;
}
namespace platform::report {
class Report;
}

namespace printing::calculation {

struct RevReportRun;

// The figures some calculation reports get besides their rows: the five ADA
// totals of BRLSDRLADA from its first row; the small-school funding and ADA
// sums of BRLSDNSHS with the greater of the prior- and current-year totals
// and its Data IDs. Other keys get nothing.
void fillRevReportTotals(platform::report::Report& report, const platform::db::Recordset& rows, const RevReportRun& run);

// The Data ID label of the grouped reports (SCHA and the basic aid keys) from
// their EdpNumber row; kept as designed without one. True for such a key.
bool fillGroupedDataId(platform::report::Report& report, const QString& upperKey);

} // namespace printing::calculation
