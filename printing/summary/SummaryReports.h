#pragma once

#include <QString>

#include <QtGlobal>

namespace app {
class frmMain;
}
namespace platform::report {
class Report;
}

// The per-program summary reports: each prints one program's saved data over
// the whole county, district or school of the logged-on user, for the working
// year and period, and leaves one line in the run's log (core::gReportLog).
namespace printing {

class PrintRun;

// The summary run: the printer check, the program ticks, then for every
// ticked program its summary, or its " - Not Applicable" line, and the run
// log in the status window (not when the tax choice was cancelled).
// File > Print > Summary Reports of the main window starts it.
void mnuNew_SummaryPrint_Click(app::frmMain& window);

// One program's summary, chosen by its key (the catalogue's form_name):
// prints its layouts and appends its line to gReportLog. A key with no
// summary prints and logs nothing. Errors go to the central error handler
// under "mnuFile_Summary_Print_Click".
void mnuFile_Summary_Print_Click(
    PrintRun& run, const QString& vFormName, const QString& vFormTitle, const QString& vDisplayName);

namespace summary {

// The log line of a ticked program that has no summary: a tab, the display
// name, the form number's tabs, " - Not Applicable" and two line breaks.
QString notApplicableLine(qint32 formNo, const QString& displayName);

// Whether the run prints a summary for the form number.
bool hasSummary(qint32 formNo);

// What a summary's page header prints besides its layout: the run's
// captions, the logged-on user's group and the codes and names of the LEA as
// the summary reads them (the school's for a charter school user).
struct SummaryHeader {
    qint32 logonUserGroup = 0; // 2 county office, 3 school district, 4 charter school
    QString formTitle;
    QString fiscalYearCaption; // "Fiscal Year: 2017-18"
    QString periodCaption;
    qint32 versionYear = 0;
    qint32 countyId = 0;
    QString countyName;
    qint32 districtId = 0;
    QString districtName;
    qint32 schoolId = 0;
    QString schoolName;
};

// Fills the page header of a layout of the summary `formName` (its key, as
// the run matches it) as the summary's run does: the form title, fiscal year,
// period and version, the county line and codes, the district line (with the
// school's name after it for a charter school) where the user's group prints
// one, and hides the parts the group does not see. A key with no summary
// fills nothing.
void fillSummaryHeader(platform::report::Report& report, const QString& formName, const SummaryHeader& header);

} // namespace summary

} // namespace printing
