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

// The texts of the run the header prints, which a charter run replaces from
// the charter school's directory row.
struct RevReportHeaderTexts {
    QString program;      // the report's display name
    QString title;
    QString countyName;
    QString districtName;
    QString fiscalYearText; // "FY 2017-18"
};

// Title, fiscal year, period, version and product lines, window caption and
// size, the cost-pool switches, the certificate line (or the grouped reports'
// Data ID), the LEA or SELPA lines, the county and district codes and the
// charter number. A charter run's LEA comes from `charterRow` (a run without
// it fails here). Each label a layout lacks is reported and passed over.
void fillRevReportHeader(platform::report::Report& report, const platform::db::Recordset& rows, RevReportRun& run,
    RevReportHeaderTexts& texts, platform::db::Recordset* charterRow);

} // namespace printing::calculation
