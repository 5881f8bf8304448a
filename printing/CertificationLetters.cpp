/*
 * Prints a certificate page per ticked certification group and LEA, and collects a log that is
 * shown when the run completes. The click handler creates a PrintRun and passes it to runLetters
 * under the error guard. runLetters loads the selections into the main window's members, walks
 * them group by group, reads the LEA's status row and calls PrintCertificatePage if that row
 * passes certifiedStatus. The two functions share their position through the window, so the
 * selected LEAs and mintLEAIndex must be set before a page is printed.
 */
#include "app/GetReport.h"
#include "app/frmMain.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/report/GroupedRecordset.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompter.h"
#include "printing/CertificationLayouts.h"
#include "printing/CertificationRuns.h"
#include "printing/CertificationTexts.h"
#include "printing/PrintRun.h"

namespace printing {

namespace {

using platform::Value;
using platform::db::Recordset;
using platform::report::Report;
using namespace certification;

const QString CrLf = QStringLiteral("\r\n");

// The certificate page of the form group for the LEA at mintLEAIndex: its
// certified export rows (one page per LEA and certificate) with the group's
// certification texts of the logged-on user's variant. False, printing
// nothing, when the LEA has no certified export row for the group or the page
// could not be printed.
bool PrintCertificatePage(PrintRun& run, const QString& formGroup)
{
    app::frmMain& window = run.window();
    window.GParam.FormGroupName = formGroup;
    const QStringList& lea = window.mstrLEAs[window.mintLEAIndex];
    // Chooses the text set by SNO: 2 for LogonUserGroup 2, otherwise 1. It is bound first because
    // its placeholder stands in the join, ahead of the WHERE clause. The SNO test has to stay in
    // the join condition; in the WHERE clause it would discard export rows that have no texts.
    const qint32 variant = core::gGlobalParam.LogonUserGroup == 2 ? 2 : 1;
    // The certificate as eight hexadecimal digits; the texts joined to every
    // export row, so a group without texts still prints its page.
    auto rows = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT e.FORM_GROUP_NAME, e.FISCAL_YEAR, e.PERIOD_ID, e.COUNTY_ID, e.SCHOOL_DISTRICT_ID, "
                       "e.SCHOOL_DISTRICT_NAME, e.SCHOOL_ID, e.SCHOOL_NAME, "
                       "printf('%08X', e.CERTIFICATE & 4294967295) AS CERTIFICATE, e.CERTIFIED_DATE, e.CONTACT, "
                       "e.PHONE, e.FAX, e.EMAIL, c.FORM_TITLE1, c.CERT_CONTENT FROM EXPORT_FILE_INFO e "
                       "LEFT JOIN MULV_FORM_GROUP_CERT c ON c.FORM_GROUP = e.FORM_GROUP_NAME AND c.SNO = ? "
                       "WHERE e.PERIOD_ID = ? AND e.FISCAL_YEAR = ? AND e.COUNTY_ID = ? AND e.SCHOOL_DISTRICT_ID = ? "
                       "AND e.SCHOOL_ID = ? AND e.CERTIFICATE IS NOT NULL AND e.FORM_GROUP_NAME = ?"),
        {Value(variant), Value(window.GParam.ReportPeriod), Value(window.GParam.ReportYear), Value(lea.value(4).toInt()),
            Value(lea.value(0).toInt()), Value(lea.value(1).toInt()), Value(formGroup)});
    // Leaves before a report is created; the caller then logs the LEA as failed.
    if (rows->eof())
        return false;

    std::unique_ptr<Report> report = app::modMain::GetReport(QStringLiteral("rptcertpage"));
    if (!report)
        return false;
    // Two nested groups over one flat query: the certificate outside, the form group and LEA
    // inside. The grouping holds a bare pointer to rows, which is declared before the report and
    // therefore outlives it.
    const platform::report::GroupedRecordset grouped{rows.get(),
        {{QString(), {QStringLiteral("CERTIFICATE")}},
            {QStringLiteral("Command1"),
                {QStringLiteral("FORM_GROUP_NAME"), QStringLiteral("COUNTY_ID"), QStringLiteral("SCHOOL_DISTRICT_ID"),
                    QStringLiteral("SCHOOL_ID")}}}};
    report->setDataSource(grouped);
    initCertPage(*report);
    // Depends on UserGroup, not on the LogonUserGroup that chose the texts above.
    report->section(QStringLiteral("Section8"))
        .control(QStringLiteral("Text8"))
        .setVisible(core::gGlobalParam.UserGroup == 4);
    const core::clsGlobalParam& gp = window.GParam;
    report->setControlCaption(QStringLiteral("Section2"), QStringLiteral("lblCountyDist"),
        QStringLiteral("County: ") + gp.CountyName);
    report->setControlCaption(QStringLiteral("Section2"), QStringLiteral("lblFiscalYear"),
        fiscalYearLabel(gp.FiscalYearText));
    // Pads the county to two digits: 7 is shown as 07.
    report->setControlCaption(QStringLiteral("Section8"), QStringLiteral("lblCountyCode"),
        QStringLiteral("%1").arg(gp.CountyID, 2, 10, QLatin1Char('0')));
    report->setControlCaption(QStringLiteral("Section8"), QStringLiteral("lblperiod"), gp.PeriodText);
    report->setControlCaption(QStringLiteral("Section3"), QStringLiteral("lblVersion"), versionLine(gp.ReportYear));
    report->setControlCaption(QStringLiteral("Section3"), QStringLiteral("Label4"), productLine());
    run.wait(QStringLiteral("Printing Certificate..."));
    report->setOrientation(1);
    return run.print(*report);
}

void runLetters(PrintRun& run)
{
    app::frmMain& window = run.window();
    run.savePositions();
    // Cleared before the selections are read, so that the zero tests below cannot pass on counts
    // left by an earlier run.
    window.mintLEACount = 0;
    window.mintProgramCount = 0;
    if (!run.selectionAndPrinter(true, true))
        return;
    const Recordset* leas = window.rsDist();
    // The LEA list must have a current row; a position below 1 means it has none.
    if (!leas || leas->absolutePosition() < 1) {
        platform::ui::prompter().message(QString::fromUtf8(core::kAppTitle),
            QStringLiteral("Operation not valid. Cannot continue"), platform::ui::PromptIcon::Critical);
        return;
    }
    const QString stamp = runTimeStamp(run.started()) + CrLf;
    run.begin(QStringLiteral("Printing Certificate..."));
    window.mstrLEAs = window.GetSelected();
    if (window.mintLEACount == 0)
        return;
    window.mstrPrograms = window.GetSelectedProgram();
    if (window.mintProgramCount == 0)
        return;

    const core::clsGlobalParam& g = core::gGlobalParam;
    QString log = QStringLiteral("Certification Printing.. Date and Time ") + stamp + CrLf;
    // Counts with the window's own members because PrintCertificatePage takes its LEA from
    // mintLEAIndex; a local counter would leave it on the wrong row.
    for (window.mintProgramIndex = 0; window.mintProgramIndex < window.mintProgramCount; ++window.mintProgramIndex) {
        const QStringList& program = window.mstrPrograms[window.mintProgramIndex];
        QString block = QStringLiteral("Certification Group: ") + program.value(0) + CrLf + CrLf;
        for (window.mintLEAIndex = 0; window.mintLEAIndex < window.mintLEACount; ++window.mintLEAIndex) {
            // Columns of a selected LEA as the queries bind them: 0 is the district, 1 the school,
            // 4 the county. In a program row, 1 is the form number and 2 the form group.
            const QStringList& lea = window.mstrLEAs[window.mintLEAIndex];
            auto status = core::gAdoUtils->getNewRecordSet(
                QStringLiteral("SELECT * FROM LEA_FORMS_STATUS WHERE PERIOD_ID = ? AND FISCAL_YEAR = ? "
                               "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND FORM_NO = ?"),
                {Value(g.ReportPeriod), Value(g.ReportYear), Value(lea.value(4).toInt()), Value(lea.value(0).toInt()),
                    Value(lea.value(1).toInt()), Value(program.value(1).toInt())});
            // Without a status row for this form the LEA gets no log line at all, unlike one that
            // fails below.
            if (status->eof())
                continue;
            QString line = QStringLiteral("\tLEA: ") + lea.value(0);
            // School id 0 stands for the district itself: district 23 is logged as "23", its
            // school 45 as "23-45".
            if (lea.value(1).toInt() != 0)
                line += QLatin1Char('-') + lea.value(1);
            QString formGroup = program.value(2);
            // A page that fails is reported; after Ignore the LEA is logged as failed, never as generated.
            bool generated = false;
            // The status test comes first, so data that does not qualify costs no page query. An
            // error thrown inside skips the assignment and leaves generated false.
            platform::errors::trap(QStringLiteral("frmMain"), QStringLiteral("mnuNew_Certification_Click"),
                [&] { generated = certifiedStatus(*status) && PrintCertificatePage(run, formGroup); });
            // One failure text serves a status that does not qualify, a missing export row, a
            // missing report and a failed print.
            line += generated ? QStringLiteral(" - Certification Letter Generated")
                              : QStringLiteral(" - Print Failed due to Error(s) in Certification Process");
            block += line + CrLf;
        }
        log += block + CrLf;
    }
    log += CrLf + QStringLiteral("Print Operation Completed.");
    run.showLog(log);
}

} // namespace

void mnuNew_Certification_Click(app::frmMain& window)
{
    // Created outside the guarded call, so the run still exists while guardSlot deals with an
    // error from runLetters.
    PrintRun run(window, QStringLiteral("Certification"));
    platform::errors::guardSlot(
        QStringLiteral("frmMain"), QStringLiteral("mnuNew_Certification_Click"), [&run] { runLetters(run); });
}

} // namespace printing
