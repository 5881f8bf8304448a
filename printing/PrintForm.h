#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace core {
class clsGlobalParam;
}

namespace platform::report {
class Report;
}

namespace printing::modMain {

// Prints the saved data of one entry screen through its report. The form
// (GParam.formname) chooses the report, after the charter report choice
// (unless `blnChoiceMade`) or the tax choice; the report query of the form
// over the table `strFormKey` gives its rows. Without rows it logs
// "No Records to Print" and ends; the class size penalty report fills its
// worksheet, the others their header by the form's header rule. In the main
// window's report run (gBatchPrint) the report is printed without a dialog
// and its record count logged in gReportLog; otherwise it is shown modally in
// its window (see setReportWindow) with the program's printer turned for the
// form while it is open; its "Save as PDF" proposes the Export folder and a
// name of the report's key (core::reportPdfFileName), the property tax
// reports' followed by their tax type ("_COE", "_District"). For the charter
// forms `strFormKey` may come back as the track or allocation table printed. A
// failure before the header goes to the central error handler (module
// "modMain", procedure "mPrintForm") and ends the print, whatever the answer;
// a failure in the header or the output runs the header's recovery pass and
// the output once more (a report already handed to the printer is not printed
// again); a failure after that is thrown to the caller.
void mPrintForm(core::clsGlobalParam& GParam, QString& strFormKey, bool blnAlternateLayout, bool blnChoiceMade);

// What shows a report in its window; the default shows it modally
// (Report::show). Tests put a PDF file in its place. Returns the one before.
using ReportWindow = std::function<void(platform::report::Report&)>;
ReportWindow setReportWindow(ReportWindow window);
// Shows a report through the window set. A report given no "Save as PDF"
// proposal of its own is proposed as a report of many LEAs: the
// installation's Export folder, its name, the working period and the time
// (core::runPdfFileName).
void showReportWindow(platform::report::Report& report);
// Proposes a report of one LEA under the installation's Export folder and
// the name of core::leaPdfFileName (the report's name, the LEA's CDS code and
// the period).
void proposeLeaPdf(platform::report::Report& report, const QString& name, qint32 county, qint32 district,
    qint32 school, const QString& periodText);

// The file name "Save as PDF" proposes for a form's own report: the
// installation's Export folder, then the form code, the CDS code
// (county-district-school) and the period, as in
// "<base>/Export/ATT_SD_51-61040-0000000_P-2.pdf".
QString proposedPdfPath(const core::clsGlobalParam& GParam);

} // namespace printing::modMain
