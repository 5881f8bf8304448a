#pragma once

#include "platform/value/Value.h"

#include <memory>

namespace platform::db {
class Recordset;
}
namespace platform::report {
class Report;
}

namespace printing {

struct PrintContext;

// The header every entry-screen report shares: Section1's lblFormName (the
// title), LBLFISCALYEAR and LBLPERIOD; Sec45's lblVersion ("2017-17.00") and
// label4 ("Allotrix Gatherix", with " - Corrections" in a corrected period);
// the window caption and its size of 740 by 520 pixels.
void fillStandardHeader(platform::report::Report& report, const PrintContext& context);

// True while the main window has a corrected period (P-2 or Annual) chosen.
bool correctionsChosen();

// The status row of the global working context's LEA, year, period and form.
std::unique_ptr<platform::db::Recordset> openStatusRow();

// Section1's lblCertKey: "Certificate Number: " and the number as eight
// upper-case hexadecimal digits (a negative value as its two's complement).
void setCertificateLine(platform::report::Report& report, const platform::Value& certificateNumber);

// The LEA labels of the class size penalty report, from the directory row of
// the global working context: district and county names and codes, no school.
void fillClassSizeLeaLabels(platform::report::Report& report);

// The header step of every other report, after the standard header: the
// charter funding line of the title (before anything can fail over).
void addCharterFundingLine(platform::report::Report& report, const platform::db::Recordset& reportRow);

// The first pass of the LEA labels and certificate line, by the form's
// header rule. The status row is opened first and handed back in `status`
// also when a later step throws (the run's count line reads it).
void headerFirstPass(platform::report::Report& report, const PrintContext& context,
    const platform::db::Recordset& reportRow, std::unique_ptr<platform::db::Recordset>& status);

// The recovery pass after a failure of the first pass or of the output: the
// certificate line from the status row whenever the report row has a
// certificate key, and fewer labels. Throws on a failure of its own. The
// status row it opens is handed back in `status`.
void headerRecoveryPass(platform::report::Report& report, const PrintContext& context,
    const platform::db::Recordset& reportRow, std::unique_ptr<platform::db::Recordset>& status);

} // namespace printing
