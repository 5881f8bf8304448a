#pragma once

#include "printing/BuildAllocationReportQuery.h"

#include <QString>
#include <QStringList>

#include <QtGlobal>

#include <functional>

namespace platform::db {
class Recordset;
}

namespace printing {

// One report printed or previewed for one LEA by the report-print sequence:
// what the routine that calls it decides (key, query, blanked column, title,
// caption, status-row form number), the LEA, year and period of the header,
// and the print flags every special print routine takes.
struct ReportPrintRequest {
    QString key;        // the report object's key (GetReport)
    modMain::ReportQuery query; // the report's rows
    QString blankedColumn; // the column left Null on a blank form's one row; empty: the last column
    QString title;         // Section1's lblFormName
    QString captionStart;  // the first part of the window caption
    qint32 formNo = 0;     // the status row of the certificate number

    qint32 countyId = 0;
    QString countyName;
    qint32 districtId = 0;
    QString districtName;
    qint32 schoolId = 0;
    qint32 year = 0;
    QString fiscalYearText; // "FY 2017-18"
    qint32 period = 0;
    QString periodText;

    bool print = false; // true: printed without a dialog and logged in gReportLog; false: previewed
    bool blank = false; // true: a blank form (no rows, no certificate number)
    qint16 leaHeader = 1; // read for a blank form only: 0 leaves the LEA header for filling by hand

    // What the special print routines change of the sequence.
    // The fiscal-year label and the caption's fiscal year as passed, instead
    // of "Fiscal Year: " and the text from its third character on.
    bool fiscalYearAsPassed = false;
    // Section1's lblName, lblAu and lblLea from the LEA's directory row.
    bool selpaLabels = false;
    bool certificateNumber = true;
    // Section3 controls made visible on a printed blank form.
    QStringList shownOnBlank;
    // Log texts: the start of the printed line, and whether the printed line
    // and the "No Records to Print" line end with CR LF.
    QString printedLead = QStringLiteral("\t");
    bool printedLineEnd = true;
    bool emptyLineEnd = true;
    // An empty result is only returned: no log line, no message.
    bool silentWhenEmpty = false;
    // True for a first row that counts as no record (logged with CR LF when
    // printing, "No records to print" when previewing).
    std::function<bool(const platform::db::Recordset&)> noRecord;
    // A preview turns the pointer back to normal first and sets gReportShown after it.
    bool notesPreview = false;
};

// How a run of the sequence ended.
enum class SequenceOutcome {
    NoReport,  // the key has no report object: nothing done
    NoRecords, // nothing to print (logged or told as the request says)
    Output,    // printed or shown
};

// The report-print sequence. Ends at once, printing and logging nothing and
// leaving the printer alone, when the key has no report object. Without
// rows: logs a tab and " - No Records to Print" with CR LF when printing, or
// shows "No records to print" when previewing (a blank form is never
// previewed). A printed blank form has one empty detail row (for a header
// mode of 0 or 1 only; any other mode has no rows). Otherwise fills
// the header (title, fiscal year and period, version, correction line, the
// LEA's directory names, the certificate number of its status row), turns
// the program's printer to portrait, prints (logging a tab,
// " - Number of Record(s) Printed = ", the row count and CR LF) or shows the
// report modally, and turns the printer back. Failures are thrown.
SequenceOutcome runReportPrintSequence(const ReportPrintRequest& request);

namespace modMain {

// The saved data of one entry screen (form code `strKey`, its report and its
// report query) for one LEA through the report-print sequence, titled
// `strFormTitle` and captioned from `strFormDisplayName`. The school name
// and the second copy of the key are not read.
void PrintEntryScreenReport(qint32 lngCountyID, const QString& strCountyName, qint32 lngDistrictID,
    const QString& strDistrictName, qint32 lngSchoolID, const QString& strSchoolName, qint32 lngYear,
    const QString& strFiscalYearText, qint32 lngPeriod, const QString& strPeriodText, qint16 intFormNo,
    const QString& strKey, const QString& strFormDisplayName, const QString& strFormTitle, const QString& strKey2,
    bool bPrint, bool bBlank, qint16 intLEAHeader);

} // namespace modMain

} // namespace printing
