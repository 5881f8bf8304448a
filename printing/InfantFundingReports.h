#pragma once

#include <QString>

#include <QtGlobal>

#include <span>

// The four reports of the infant funding screen for one SELPA administrative
// unit, year and period. All take the same fourteen arguments: a report key
// (read by the entitlement report only), the LEA (district, county, school),
// year and period, the fiscal-year and period texts and the county and
// district texts printed as passed, the form number of the status row, and
// the print flags: bPrint (true: printed without a dialog and logged in
// gReportLog; false: previewed), bBlank (a blank form) and intLEAHeader (read
// with bBlank: 0 leaves the LEA header for filling by hand, 1 names the LEA;
// a blank form is printed for 0 or 1 only). Window captions begin with
// "Infant Funding"; the printer is portrait while a report prints or shows.
// Failures go to the central error handler (module "modMain").
namespace printing::modMain {

// "SELPA District Infant Funding Ages 0-2 Programmatic Justification": the
// justification of the LEA's InfantFunding row of the year and period. A
// justification of blanks only is no record. Logs a tab and the printed count
// with CR LF, or a tab and " - No Records to Print" (no line end; CR LF for an
// empty justification).
void PrintInfantFundingJustification(const QString& strKey, qint32 lngDistrictID, qint32 lngCountyID, qint32 lngYear,
    qint32 lngPeriod, const QString& strFiscalYearText, const QString& strPeriodText, const QString& strCountyName,
    const QString& strDistrictName, qint32 lngSchoolID, qint16 intFormNo, bool bPrint, bool bBlank,
    qint16 intLEAHeader);

// "Infant Units Transferred": the transfer rows in order of TrType, each with
// its direction captions; a blank form shows the two fixed captions. Log
// lines without a line end.
void PrintInfantFundingTransfer(const QString& strKey, qint32 lngDistrictID, qint32 lngCountyID, qint32 lngYear,
    qint32 lngPeriod, const QString& strFiscalYearText, const QString& strPeriodText, const QString& strCountyName,
    const QString& strDistrictName, qint32 lngSchoolID, qint16 intFormNo, bool bPrint, bool bBlank,
    qint16 intLEAHeader);

// "SELPA Infant Funding Ages 0-2 Program Allocation Report": each allocation
// row joined to its member district's LeaSelpaParams row of the year (under
// the allocating LEA's county), only while Param holds the year. Log lines
// without a line end.
void PrintInfantFundingAllocationData(const QString& strKey, qint32 lngDistrictID, qint32 lngCountyID,
    qint32 lngYear, qint32 lngPeriod, const QString& strFiscalYearText, const QString& strPeriodText,
    const QString& strCountyName, const QString& strDistrictName, qint32 lngSchoolID, qint16 intFormNo, bool bPrint,
    bool bBlank, qint16 intLEAHeader);

// "Infant Entitlement": the INFANTFUNDINGBP rows of the LEA with the line
// codes of their EdpNumber row, through the report of strKey. Returns
// "Report Printed", or "No Records to Print" without logging or telling
// anything; an empty text when the key has no report. No blank form and no
// certificate number. Printing logs two tabs and the count, no line end; a
// preview sets gReportShown once its window has closed.
QString PrintInfantFundingAllocation(const QString& strKey, qint32 lngDistrictID, qint32 lngCountyID, qint32 lngYear,
    qint32 lngPeriod, const QString& strFiscalYearText, const QString& strPeriodText, const QString& strCountyName,
    const QString& strDistrictName, qint32 lngSchoolID, qint16 intFormNo, bool bPrint, bool bBlank,
    qint16 intLEAHeader);

// The three reports the main window's report runs print for the screen, in
// their order: the caption line of the run's log, the report key, the routine.
using InfantFundingRoutine = void (*)(const QString&, qint32, qint32, qint32, qint32, const QString&,
    const QString&, const QString&, const QString&, qint32, qint16, bool, bool, qint16);
struct InfantFundingReport {
    const char* caption;
    const char* key;
    InfantFundingRoutine print;
};
std::span<const InfantFundingReport> infantFundingRunReports();

} // namespace printing::modMain
