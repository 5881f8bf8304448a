/*
 * Runs the summary reports for the programs ticked in the main window and builds the text of the
 * run log. The menu entry makes a PrintRun and calls runSummaries inside the error guard; that
 * looks each ticked form number up in OZR_MULV_FORMS and either hands it to
 * mnuFile_Summary_Print_Click or adds a not applicable line. Both outcomes collect in
 * core::gReportLog, which is emptied before the loop and again once its text has been copied for
 * the status window. The program counters live in the main window object and are reset before
 * GetSelectedProgram is called.
 */
#include "app/frmMain.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "printing/CertificationTexts.h"
#include "printing/PrintRun.h"
#include "printing/summary/SummaryReports.h"

#include <array>
#include <initializer_list>

namespace printing {

namespace summary {

namespace {

const QString CrLf = QStringLiteral("\r\n");

struct NotApplicable {
    // An initializer_list does not own its numbers. They last here because the namespace-scope
    // table below is initialised from the braces that hold them.
    std::initializer_list<qint32> forms;
    int tabs;
    const char* text;
};

// Tabs and text of the " - Not Applicable" line by form number; any other form has five tabs.
const std::array<NotApplicable, 7> NotApplicableLines{{
    {{24, 88, 89}, 4, " - Not Applicable "},
    {{110, 212}, 1, " - Not Applicable"},
    {{80, 111}, 2, " - Not Applicable"},
    {{28, 41, 49, 55, 90, 92, 112}, 3, " - Not Applicable"},
    {{7, 27, 45, 48, 100}, 4, " - Not Applicable"},
    {{96, 102}, 5, " - Not Applicable"},
    {{26, 94, 101}, 6, " - Not Applicable"},
}};

// Keep this list in step with the keys that mnuFile_Summary_Print_Click handles: a form listed
// here whose key has no summary there would leave no line in the log at all.
constexpr std::array<qint32, 11> SummaryForms{21, 22, 23, 25, 29, 30, 43, 47, 50, 95, 519};

} // namespace

QString notApplicableLine(qint32 formNo, const QString& displayName)
{
    int tabs = 5;
    QString text = QStringLiteral(" - Not Applicable");
    // The first matching line wins. Form 110 gives a tab, the name, one tab and the text; form 24
    // gets four tabs and a text that ends in a space; form 60 is in no list and keeps the five
    // tabs.
    for (const NotApplicable& line : NotApplicableLines) {
        if (std::find(line.forms.begin(), line.forms.end(), formNo) != line.forms.end()) {
            tabs = line.tabs;
            text = QString::fromLatin1(line.text);
            break;
        }
    }
    return QLatin1Char('\t') + displayName + QString(tabs, QLatin1Char('\t')) + text + CrLf + CrLf;
}

bool hasSummary(qint32 formNo)
{
    return std::find(SummaryForms.begin(), SummaryForms.end(), formNo) != SummaryForms.end();
}

} // namespace summary

namespace {

void tell(const QString& text, platform::ui::PromptIcon icon)
{
    platform::ui::prompter().message(QString::fromUtf8(core::kAppTitle), text, icon);
}

void runSummaries(PrintRun& run)
{
    app::frmMain& window = run.window();
    run.savePositions();
    if (!run.selectionAndPrinter(false, true))
        return;
    const platform::db::Recordset* leas = window.rsDist();
    if (!leas || leas->absolutePosition() < 1) {
        tell(QStringLiteral("Operation not valid. Cannot continue"), platform::ui::PromptIcon::Critical);
        return;
    }
    window.mintProgramIndex = 0;
    window.mintLEAIndex = 0;
    core::gReportLog.clear();
    window.mintLEACount = 0;
    window.mintProgramCount = 0;
    window.mstrPrograms = window.GetSelectedProgram();
    // The count was set to 0 above, so a value other than 0 here comes from GetSelectedProgram.
    if (window.mintProgramCount == 0) {
        tell(QStringLiteral("Select one or more program(s) and try again"), platform::ui::PromptIcon::Information);
        return;
    }
    // The window is disabled for the run; each summary shows its own wait window.
    run.begin(QString());
    run.endWait();

    // Only a tax choice cancelled in this run hides the log, not one left from an earlier print.
    bool taxChoiceCancelled = false;
    // The loop counts in the window's own member, so code that is given the window during a
    // summary can see which program is being printed.
    for (window.mintProgramIndex = 0; window.mintProgramIndex < window.mintProgramCount; ++window.mintProgramIndex) {
        const qint32 formNo = window.mstrPrograms[window.mintProgramIndex].value(1).toInt();
        auto row = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT * FROM OZR_MULV_FORMS WHERE FORM_NO = ?"), {platform::Value(formNo)});
        // A form number without a row is skipped and leaves no line in the log.
        if (row->eof())
            continue;
        const QString formName = row->value(QStringLiteral("FORM_NAME")).toString();
        const QString displayName = row->value(QStringLiteral("FORM_DISPLAY_NAME")).toString();
        if (!summary::hasSummary(formNo)) {
            core::gReportLog += summary::notApplicableLine(formNo, displayName);
            continue;
        }
        mnuFile_Summary_Print_Click(run, formName, row->value(QStringLiteral("FORM_TITLE1")).toString(), displayName);
        // The choice is tested only straight after the TAX summary, since the global may still
        // hold 999 from an earlier print.
        if (formName.trimmed().compare(QLatin1String("TAX"), Qt::CaseInsensitive) == 0 && core::gTaxTypeChoice == 999)
            taxChoiceCancelled = true;
    }

    // The constant of the same name above belongs to the summary namespace and is not found from
    // here unqualified.
    const QString CrLf = QStringLiteral("\r\n");
    const QString log = QStringLiteral("Summary Reports Printing.. Date & Time: ")
        + certification::runTimeStamp(run.started()) + CrLf + CrLf + core::gReportLog + CrLf + CrLf
        + QStringLiteral(" Print Operation Completed.");
    core::gReportLog.clear();
    if (!taxChoiceCancelled)
        run.showLog(log);
}

} // namespace

void mnuNew_SummaryPrint_Click(app::frmMain& window)
{
    PrintRun run(window, QStringLiteral("Summary"));
    platform::errors::guardSlot(
        QStringLiteral("frmMain"), QStringLiteral("mnuNew_SummaryPrint_Click"), [&run] { runSummaries(run); });
}

} // namespace printing
