/*
 * Prints each selected program for each selected LEA in one unattended batch and shows the
 * collected log at the end. The outer loop loads a program into the global context and picks its
 * print routine by form number; the inner loop moves that context to an LEA and calls the routine.
 * Routines receive only the window, so the LEA index, the global context and its copy in the
 * window must be set before the call. Outcomes travel back through the shared log text, whose
 * growth also tells whether a routine wrote anything.
 */
#include "app/GetReport.h"
#include "app/frmMain.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompter.h"
#include "platform/value/Format.h"
#include "printing/CertificationTexts.h"
#include "printing/InfantFundingReports.h"
#include "printing/PrintForm.h"
#include "printing/PrintRun.h"
#include "printing/ReportPrintSequence.h"
#include "printing/ReportRuns.h"

#include <algorithm>
#include <array>

namespace printing {

namespace {

using platform::Value;
using platform::db::Recordset;

const QString CrLf = QStringLiteral("\r\n");
const QString WaitText = QStringLiteral("Printing Reports");
const QString NoReport = QStringLiteral("\t - No report available");

// For these form numbers selectLea takes both the school id and the school name from the directory
// row.
constexpr std::array CharterPrograms{41, 45, 47, 49, 50, 51, 55, 507, 511, 512, 513, 514};
// These keep the row's school id too, but are logged with column 6 of the LEA's selection row
// instead of a school number.
constexpr std::array SelpaPrograms{100, 102, 502};
// Entries must be upper case, because printForm compares them with the upper-cased form name.
const QStringList CharterChoiceForms{
    QStringLiteral("ATTCS"), QStringLiteral("ATTCSACD"), QStringLiteral("ATTCOECS"), QStringLiteral("ATTCSFUNDADA")};

template <std::size_t N>
bool isOneOf(qint32 formNo, const std::array<int, N>& forms)
{
    return std::find(forms.begin(), forms.end(), formNo) != forms.end();
}

void prompt(const QString& text, platform::ui::PromptIcon icon)
{
    platform::ui::prompter().message(QString::fromUtf8(core::kAppTitle), text, icon);
}

// The batch flag is set around one print call and cleared on every way out of it.
struct BatchPrinting {
    // The flag is cleared rather than restored, so two of these must not be nested.
    BatchPrinting() { core::gBatchPrint = true; }
    ~BatchPrinting() { core::gBatchPrint = false; }
    BatchPrinting(const BatchPrinting&) = delete;
    BatchPrinting& operator=(const BatchPrinting&) = delete;
};

// The infant funding reports of the LEA, each after its caption line, with
// the fiscal-year label the reports print. A report without its report
// object logs that outcome.
void printInfantFunding(app::frmMain& window)
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    const core::clsGlobalParam& gp = window.GParam;
    for (const modMain::InfantFundingReport& report : modMain::infantFundingRunReports()) {
        // The LEA's log line is still open here, so a line break comes first and each caption gets
        // its own line, indented by two tabs.
        core::gReportLog += CrLf + QStringLiteral("\t\t") + QLatin1String(report.caption);
        const QString key = QLatin1String(report.key);
        if (!app::modMain::GetReport(key)) {
            core::gReportLog += NoReport + CrLf;
            continue;
        }
        // Only the first two characters are dropped: "FY 2017-18" leaves " 2017-18", so the label
        // reads "Fiscal Year:  2017-18" with two spaces.
        report.print(key, g.DistrictID, g.CountyID, g.ReportYear, gp.ReportPeriod,
            QStringLiteral("Fiscal Year: ") + gp.FiscalYearText.mid(2), gp.PeriodText, g.CountyName, g.DistrictName,
            g.SchoolId, qint16(g.FormNo), true, false, 1);
    }
}

// The entry-screen report of the LEA at mintLEAIndex through the report-print sequence.
void printEntryScreen(app::frmMain& window)
{
    // Columns of a selection row as used here: 0 district id, 1 school id, 2 district name, 3
    // school name. selectLea also reads the county id from column 4.
    const QStringList& lea = window.mstrLEAs[window.mintLEAIndex];
    const core::clsGlobalParam& gp = window.GParam;
    const core::clsGlobalParam& g = core::gGlobalParam;
    // The sequence returns nothing through this call, but it logs nothing when the key has no
    // report object. An unchanged log length therefore means exactly that outcome, while an empty
    // result has already logged its own line.
    const qint32 before = qint32(core::gReportLog.size());
    // Prints directly and not as a blank form, so the final 0, the LEA header mode, is not read.
    modMain::PrintEntryScreenReport(gp.CountyID, gp.CountyName, lea.value(0).toInt(), lea.value(2),
        lea.value(1).toInt(), lea.value(3), gp.ReportYear, gp.FiscalYearText, gp.ReportPeriod, gp.PeriodText,
        qint16(g.FormNo), g.formname, g.FormDisplayName, g.FormDisplayTitle, g.formname, true, false, 0);
    if (core::gReportLog.size() == before)
        core::gReportLog += NoReport + CrLf;
}

// Every other program: the form printing of a screen's own Print command.
// The charter attendance forms ask which report first; the others are
// passed over, with that outcome, when they have no report.
void printForm(app::frmMain& window)
{
    QString key = core::gGlobalParam.formname;
    // The choice forms skip the report check here, since their report is settled only inside
    // mPrintForm; for them the check comes after the call, if nothing was logged.
    const bool choiceFirst = CharterChoiceForms.contains(key.toUpper());
    if (!choiceFirst && !app::modMain::GetReport(key)) {
        core::gReportLog += NoReport + CrLf;
        return;
    }
    const qint32 before = qint32(core::gReportLog.size());
    modMain::mPrintForm(window.GParam, key, false, false);
    if (core::gReportLog.size() != before)
        return;
    // Nothing logged: the charter report choice closed without a choice (the
    // line still ends), a charter form without a report, or a failed print.
    if (choiceFirst && core::gReportSelection == 999)
        core::gReportLog += CrLf;
    else if (choiceFirst && !app::modMain::GetReport(key))
        core::gReportLog += NoReport + CrLf;
    else
        core::gReportLog += QStringLiteral("\t - Print Failed") + CrLf;
}

// The print routine of a program by its form number.
using PrintRoutine = void (*)(app::frmMain&);
struct ProgramRoutine {
    qint32 formNo;
    PrintRoutine print;
};
// Form numbers that need their own routine; a number not listed here goes to printForm through
// routineOf.
constexpr ProgramRoutine Routines[] = {
    {94, &printEntryScreen},
    {102, &printInfantFunding},
};

PrintRoutine routineOf(qint32 formNo)
{
    for (const ProgramRoutine& r : Routines) {
        if (r.formNo == formNo)
            return r.print;
    }
    return &printForm;
}

// The LEA's identification in the log.
QString leaText(const QStringList& lea, qint32 formNo)
{
    if (isOneOf(formNo, SelpaPrograms))
        return lea.value(0) + QLatin1Char('-') + lea.value(6);
    const qint32 school = lea.value(1).toInt();
    // School 0 stands for the district itself, so only the district id is logged. Otherwise the
    // school is padded to seven digits: district 10017 with school 1234 gives "10017-0001234".
    if (school == 0)
        return lea.value(0);
    return lea.value(0) + QLatin1Char('-') + platform::format(Value(school), QStringLiteral("0000000"));
}

// Puts the working context on the LEA at mintLEAIndex for the program; false
// when the LEA has no open directory row in the working year.
bool selectLea(app::frmMain& window, qint32 formNo)
{
    const QStringList& lea = window.mstrLEAs[window.mintLEAIndex];
    core::clsGlobalParam& g = core::gGlobalParam;
    auto row = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT * FROM kiv_leas WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                       "AND SCHOOL_ID = ? AND stat_type = 'OPEN'"),
        {Value(g.ReportYear), Value(lea.value(4).toInt()), Value(lea.value(0).toInt()), Value(lea.value(1).toInt())});
    // Returns before anything is assigned, so the context still holds the previous LEA and the
    // caller must not print.
    if (row->eof())
        return false;
    g.DistrictID = qint32(row->value(QStringLiteral("school_district_id")).toLong());
    g.CountyID = qint32(row->value(QStringLiteral("county_id")).toLong());
    g.ReportYear = qint32(row->value(QStringLiteral("fiscal_year")).toLong());
    g.CountyName = row->value(QStringLiteral("county_name")).toString();
    g.DistrictName = row->value(QStringLiteral("school_district_name")).toString();
    const bool charter = isOneOf(formNo, CharterPrograms);
    // Programs outside both lists are printed for the district as a whole, hence school id 0 even
    // if the selected row names a school.
    g.SchoolId = charter || isOneOf(formNo, SelpaPrograms) ? qint32(row->value(QStringLiteral("school_id")).toLong())
                                                            : 0;
    if (charter)
        g.SchoolName = row->value(QStringLiteral("school_name")).toString();
    // Starting from a fresh object means that a field CopyTo does not set falls back to its
    // default instead of keeping the previous LEA's value. The object is assigned in place, so
    // references to window.GParam stay valid.
    window.GParam = core::clsGlobalParam();
    g.CopyTo(window.GParam);
    return true;
}

void runReports(PrintRun& run)
{
    app::frmMain& window = run.window();
    // Taken from the start of the run, so the log heading shows when printing began, not when it
    // ended.
    const QString stamp = certification::runTimeStamp(run.started());
    core::gReportLog.clear();
    // The counts are zeroed before the selections are read, because the tests below take a count
    // still at 0 as nothing ticked.
    window.mintLEACount = 0;
    window.mintProgramCount = 0;
    window.mintLEAIndex = 0;
    window.mintProgramIndex = 0;
    const Recordset* leas = window.rsDist();
    // A position below 1 means the LEA list is not on a row.
    if (!leas || leas->absolutePosition() < 1) {
        prompt(QStringLiteral("Operation not valid. Cannot continue"), platform::ui::PromptIcon::Critical);
        return;
    }
    window.mstrLEAs = window.GetSelected();
    if (window.mintLEACount == 0) {
        prompt(QStringLiteral("Select one or more LEA(s) and try again"), platform::ui::PromptIcon::Information);
        return;
    }
    window.mstrPrograms = window.GetSelectedProgram();
    if (window.mintProgramCount == 0) {
        prompt(QStringLiteral("Select one or more program(s) and try again"), platform::ui::PromptIcon::Information);
        return;
    }
    // Begun only once both selections have passed, so a refused run ends with its message alone.
    run.begin(WaitText);

    core::clsGlobalParam& g = core::gGlobalParam;
    QString log;
    // The window's own members serve as loop counters because the print routines look up the
    // current LEA through them.
    for (window.mintProgramIndex = 0; window.mintProgramIndex < window.mintProgramCount; ++window.mintProgramIndex) {
        const qint32 formNo = window.mstrPrograms[window.mintProgramIndex].value(1).toInt();
        auto program = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT * FROM ozr_mulv_forms WHERE form_no = ?"), {Value(formNo)});
        g.FormNo = qint32(program->value(QStringLiteral("form_no")).toLong());
        g.FormDisplayName = program->value(QStringLiteral("form_display_name")).toString();
        g.formname = program->value(QStringLiteral("form_name")).toString();
        g.FormDisplayTitle = program->value(QStringLiteral("form_title1")).toString();
        // Chosen once per program, as the form number does not change between LEAs.
        const PrintRoutine print = routineOf(g.FormNo);
        for (window.mintLEAIndex = 0; window.mintLEAIndex < window.mintLEACount; ++window.mintLEAIndex) {
            const QStringList& lea = window.mstrLEAs[window.mintLEAIndex];
            // Left without a line end: the skip text below or the print routine completes it.
            const QString line = QStringLiteral("\tLEA: ") + leaText(lea, g.FormNo);
            if (!selectLea(window, g.FormNo)) {
                core::gReportLog += line + QStringLiteral("\t - Not an open LEA in the fiscal year") + CrLf;
                continue;
            }
            core::gReportLog += line;
            {
                // The inner block ends the batch flag before the wait call that follows.
                const BatchPrinting batch;
                print(window);
            }
            run.wait(WaitText);
        }
        // Moves this program's lines under its display name, then empties the shared log so that
        // they are not repeated under the next program.
        log += g.FormDisplayName + CrLf + core::gReportLog + CrLf + CrLf;
        core::gReportLog.clear();
    }
    run.showLog(QStringLiteral("Reports Printing.. Date & Time: ") + stamp + CrLf + CrLf + log + CrLf
        + QStringLiteral(" Print Operation Completed."));
}

} // namespace

void mnuNew_Reports_Click(app::frmMain& window)
{
    // Declared outside the guarded function, so it outlives the error handling and is destroyed
    // only after the guard has returned.
    PrintRun run(window, QStringLiteral("Reports"));
    platform::errors::guardSlot(QStringLiteral("frmMain"), QStringLiteral("mnuNew_Reports_Click"), [&run] {
        // A run abandoned by an error leaves no report printing in batch.
        const struct ClearFlag {
            ~ClearFlag() { core::gBatchPrint = false; }
        } clearFlag;
        // Kept first, so that a refused selection puts the lists back too.
        run.savePositions();
        if (!run.selectionAndPrinter(true, true))
            return;
        runReports(run);
    });
}

} // namespace printing
