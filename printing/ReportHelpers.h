#pragma once

#include "platform/value/Value.h"

#include <QString>

namespace platform::report {
class Report;
}

// Small routines the print driver calls while it prints an entry screen's report.
namespace printing::modMain {

// Asks which charter attendance report to print: sets gReportSelection to
// 999, then, for ATTCS, ATTCSTRACK, ATTCSACD, ATTCSACDTRACK, ATTCOECS and
// ATTCOECSTRACK (any letter case), shows frmCharterPrint modally; for
// ATTCSFUNDADA and ATTCSFUNDADATRACK first sets gCharterPrintFormName to
// "FRMATTCSFUNDADA" (left so). Any other key shows nothing. Afterwards
// gReportSelection holds the choice, or 999 when none was made.
void ShowCharterPrint(const QString& strTableName);

// Writes Section1's lblFormName: the display name and the title on two lines
// when `strNameText` is empty; `strNameText` alone when it contains the
// display name (any letter case); else the display name and `strNameText`.
void SetReportFormName(const QString& strNameText, platform::report::Report& rptReport,
    const QString& strDisplayName, const QString& strDisplayTitle);

// `strText` followed by one amount line and CR LF. Of the two amounts (each a
// number or a text that reads as one, or anything else), the line shows: the
// sum when both are numbers and either flag is set; the first alone when only
// it is a number and the second flag is set; the second alone when only it is
// a number and the first flag is set; otherwise "0". An amount is rounded to
// one decimal (Utilities::RoundValue) and shown "#,##0".
QString FormatAmountLine(const platform::Value& vntFirstAmount, const platform::Value& vntSecondAmount,
    bool blnFirstFlag, bool blnSecondFlag, const QString& strText);

} // namespace printing::modMain
