/*
 * Prints blank certification forms for the ticked programs and LEAs and ends with a log of what
 * was run. The menu handler creates the run and marks its item, then the selection is read and
 * checked before printing begins. One report object serves every form: for each program and LEA it
 * is bound to the filtered certificate texts, given its header, printed and unbound. The main
 * window holds the selection lists and loop positions, so they must be filled before the print
 * loop starts.
 */
#include "printing/BlankCertification.h"

#include "app/frmMain.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/report/Report.h"
#include "printing/CertificationLayouts.h"
#include "printing/CertificationRuns.h"
#include "printing/CertificationTexts.h"
#include "printing/PrintRun.h"

#include <QAction>

namespace printing {

namespace {

using platform::Value;
using platform::report::Report;
using namespace certification;

const QString CrLf = QStringLiteral("\r\n");

// Reaches labels of Section1 only; the footer labels in Sec45 are set directly.
void setCaption(Report& report, const char* control, const QString& caption, bool visible = true)
{
    auto& label = report.section(QStringLiteral("Section1")).control(QLatin1String(control));
    label.setCaption(caption);
    label.setVisible(visible);
}

void PrintBlankCertificate(PrintRun& run)
{
    app::frmMain& window = run.window();
    auto report = createRptCert();
    const bool withoutLea = window.mlngBlankWithoutLEA == 1;
    QString log = QStringLiteral("Reports Printing.. Date & Time: ") + runTimeStamp(run.started()) + CrLf + CrLf;
    // The loop positions are fields of the window, not locals, so code called from here sees the
    // current program and must not move them.
    for (window.mintProgramIndex = 0; window.mintProgramIndex < window.mintProgramCount; ++window.mintProgramIndex) {
        auto texts = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT f.FORM_NO, f.FORM_NAME, f.FORM_DISPLAY_NAME, c.FORM_GROUP, c.SNO, c.FORM_TITLE1, "
                           "c.CERT_CONTENT FROM OZR_MULV_FORMS f JOIN MULV_FORM_GROUP_CERT c "
                           "ON c.FORM_GROUP = f.FORM_NAME WHERE f.FORM_NO = ?"),
            {Value(window.mstrPrograms[window.mintProgramIndex].value(1).toInt())});
        QString block;
        QString line;
        // A program without certificate texts prints nothing and adds only blank lines to the log.
        if (!texts->eof()) {
            block = texts->value(QStringLiteral("FORM_DISPLAY_NAME")).toString() + CrLf;
            for (window.mintLEAIndex = 0; window.mintLEAIndex < window.mintLEACount; ++window.mintLEAIndex) {
                const QStringList& lea = window.mstrLEAs[window.mintLEAIndex];
                // A county office (district code beginning with 10) gets its own text variant.
                texts->setFilter(lea.value(0).startsWith(QLatin1String("10")) ? QStringLiteral("SNO = 2")
                                                                            : QStringLiteral("SNO = 1"));
                // District 12345 with school 678 logs as "LEA: 12345-678"; an empty or zero school
                // code leaves the suffix off. The LEAs of one program follow each other on a
                // single line, separated by tabs.
                if (!withoutLea) {
                    line += QStringLiteral("\tLEA: ") + lea.value(0);
                    if (lea.value(1).toInt() != 0)
                        line += QLatin1Char('-') + lea.value(1);
                }
                report->setDataSource(*texts);
                fillBlankCertificationHeader(*report, window.GParam, lea, withoutLea);
                report->setOrientation(1);
                run.print(*report);
                // The report outlives this program's recordset, so it is unbound before the next
                // filter is set or the recordset is destroyed.
                report->clearDataSource();
                // Without LEAs, one form per program is enough; the first list entry only selects
                // the text variant and a possible name.
                if (withoutLea)
                    break;
            }
        }
        if (!withoutLea)
            line += CrLf;
        log += block + line + CrLf;
    }
    log += CrLf + QStringLiteral(" Print Operation Completed.");
    run.showLog(log);
}

void runBlankCertification(PrintRun& run)
{
    if (!run.readTickedLeas())
        return;
    app::frmMain& window = run.window();
    // An empty list leaves before the run begins, so neither a form nor a log appears.
    if (window.mintLEACount == 0)
        return;
    window.mstrPrograms = window.GetSelectedProgram();
    run.begin(QStringLiteral("Printing Blank Certification"));
    PrintBlankCertificate(run);
}

} // namespace

void fillBlankCertificationHeader(
    Report& report, const core::clsGlobalParam& own, const QStringList& lea, bool withoutLea)
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    // Empty or non-numeric text converts to 0, which stands for a row without a school.
    const qint32 school = lea.value(1).toInt();
    QString district = QStringLiteral("District: ");
    if (withoutLea) {
        if (school > 0)
            district += lea.value(2) + QStringLiteral(" : ");
        setCaption(report, "lblCountyName", QStringLiteral("County: "));
        setCaption(report, "lblCountyID", QString(), false);
        setCaption(report, "lblDistrictID", QString(), false);
        setCaption(report, "lblSchoolID", QString(), false);
        setCaption(report, "lblperiod", QString());
    } else {
        // A district row reads "District: Name"; a school row adds " : " and the school name.
        district += lea.value(2);
        if (school > 0)
            district += QStringLiteral(" : ") + lea.value(3);
        // County and period come from the global context, not from the LEA row.
        setCaption(report, "lblCountyName", QStringLiteral("County: ") + g.CountyName);
        setCaption(report, "lblCountyID", QStringLiteral("%1").arg(g.CountyID, 2, 10, QLatin1Char('0')));
        // Codes are padded with zeros to fixed widths: county 7 becomes "07", district 1234
        // "01234" and school 678 "0000678".
        setCaption(report, "lblDistrictID", QStringLiteral("%1").arg(lea.value(0).toInt(), 5, 10, QLatin1Char('0')));
        setCaption(report, "lblSchoolID", school > 0 ? QStringLiteral("%1").arg(school, 7, 10, QLatin1Char('0')) : QString());
        setCaption(report, "lblperiod", g.PeriodText);
    }
    setCaption(report, "lblDistrictName", district);
    setCaption(report, "lblFiscalYear", fiscalYearLabel(own.FiscalYearText));
    auto& footer = report.section(QStringLiteral("Sec45"));
    footer.control(QStringLiteral("Label4")).setCaption(productLine());
    footer.control(QStringLiteral("lblVersion")).setCaption(versionLine(own.ReportYear));
}

void mnunew_BlankCert_Click(app::frmMain& window)
{
    // Cleared first so that a value left by an earlier run does not carry over.
    window.mlngBlankWithoutLEA = 0;
    PrintRun run(window, QStringLiteral("Blank Certification"));
    run.savePositions();
    // The check mark lets the selection check accept ticked programs without
    // a ticked LEA; it stays set for the whole run and is cleared on every way out.
    QAction* item = window.menus.mnunew_BlankCert;
    // Only a checkable action can be checked, so this call comes first.
    item->setCheckable(true);
    item->setChecked(true);
    // Declared after the run, so it is destroyed first: the mark is gone before the run's own
    // cleanup.
    struct ClearMark {
        QAction* item;
        ~ClearMark() { item->setChecked(false); }
    } clearMark{item};
    platform::errors::guardSlot(
        QStringLiteral("frmMain"), QStringLiteral("mnunew_BlankCert_Click"), [&run] { runBlankCertification(run); });
}

} // namespace printing
