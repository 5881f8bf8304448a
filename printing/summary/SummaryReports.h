#pragma once

#include <QString>

#include <QtGlobal>

namespace app {
class frmMain;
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

} // namespace summary

} // namespace printing
