#include "printing/PrintForm.h"

#include "app/GetReport.h"
#include "app/modMainDialogs.h"
#include "core/AppTitle.h"
#include "core/FormPdfName.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/db/Catalog.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/ErrorHandler.h"
#include "platform/errors/ProgramAbort.h"
#include "platform/errors/Trap.h"
#include "platform/report/PrinterService.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompter.h"
#include "platform/value/Format.h"
#include "printing/BuildAllocationReportQuery.h"
#include "printing/ClassSizePenaltyReport.h"
#include "printing/PrintChoiceDialogs.h"
#include "printing/PrintContext.h"
#include "printing/ReportHeader.h"
#include "printing/ReportHelpers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>

#include <exception>
#include <source_location>

namespace printing::modMain {

namespace {

using platform::Value;
using platform::db::Recordset;
using platform::report::Report;

const QString Module = QStringLiteral("modMain");
const QString Procedure = QStringLiteral("mPrintForm");
const QString CountLine = QStringLiteral("- Number of Record(s) Printed = ");
const QString CrLf = QStringLiteral("\r\n");

ReportWindow& reportWindow()
{
    static ReportWindow window = [](Report& report) { report.show(); };
    return window;
}

// The report being printed and what one call holds for it.
struct PrintJob {
    PrintContext context;
    QString& formKey;
    bool alternateLayout = false;
    // The key of the report printed, and where its "Save as PDF" proposes to write.
    QString reportKey{};
    QString pdfFolder{};
    QString pdfName{};
    std::unique_ptr<Report> report{};
    std::unique_ptr<Recordset> rows{};
    std::unique_ptr<Recordset> taxRows{};
    std::unique_ptr<Recordset> status{};
    bool handedToPrinter = false;
};

// Tells the central handler of a failure of the driver; the print ends
// whatever the answer.
void reportFailure(std::exception_ptr failure, std::source_location where = std::source_location::current())
{
    platform::errors::ErrorReport report;
    try {
        std::rethrow_exception(failure);
    } catch (const platform::errors::AppError& error) {
        report.number = error.number();
        report.description = error.description();
    } catch (const std::exception& error) {
        report.number = platform::errors::UnexpectedErrorNumber;
        report.description = QString::fromUtf8(error.what());
    }
    report.module = Module;
    report.procedure = Procedure;
    report.line = int(where.line());
    platform::errors::errorHandler().handle(report);
}

bool isOneOf(const QString& value, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (value == QLatin1String(name))
            return true;
    }
    return false;
}

// The charter attendance forms and the track table each may be printed for.
const char* trackKeyOf(const QString& form)
{
    if (form == u"ATTCS")
        return "ATTCSTRACK";
    if (form == u"ATTCSACD")
        return "ATTCSACDTRACK";
    if (form == u"ATTCOECS")
        return "ATTCOECSTRACK";
    if (form == u"ATTCSFUNDADA")
        return "ATTCSFUNDADATRACK";
    return nullptr;
}

// The key of the report printed for the form and the chosen report; empty
// for a choice the form lacks. The key names the report's PDF file too, so
// each report of a screen is saved under a name of its own.
QString reportKeyOf(const QString& form, qint16 choice)
{
    struct Choices {
        const char* form;
        std::array<const char*, 3> reports;
    };
    static const Choices charter[] = {
        {"ATTCOECS", {"ATTCOECS", "ATTCOECSTRACK", nullptr}},
        {"ATTCSACD", {"ATTCSACD", "ATTCSACDTRACK", nullptr}},
        {"ATTCS", {"ATTCS", "ATTCSTRACK", "ATTCSADAALLOCATION"}},
        {"ATTCSFUNDADA", {"ATTCSFUNDADA", "ATTCSFUNDADATRACK", "ATTCSFUNDADAALLOCATION"}},
    };
    for (const Choices& c : charter) {
        if (form != QLatin1String(c.form))
            continue;
        if (choice < 1 || choice > 3 || !c.reports[size_t(choice - 1)])
            return QString();
        return QString::fromLatin1(c.reports[size_t(choice - 1)]);
    }
    return form;
}

// What sets apart the PDF names of the reports a screen prints under one key
// over different rows: the property tax screen's reports of the county
// office's tax rows ("_COE") and of the school districts' ("_District").
// Empty for any other report.
QString pdfSuffixOf(const QString& reportKey, qint16 taxTypeChoice)
{
    if (reportKey == u"TAX")
        return taxTypeChoice == 0 ? QStringLiteral("_COE") : QStringLiteral("_District");
    return QString();
}

void appendToLog(const QString& line) { core::gReportLog += line; }

QString tabsForForm()
{
    const qint32 form = core::gGlobalParam.FormNo;
    return (form == 100 || form == 101 || form == 102 || form == 502) ? QStringLiteral("\t\t\t")
                                                                        : QStringLiteral("\t");
}

// The status row's record count as the log shows it: "0" without a status row.
QString recordCountOf(const Recordset* status)
{
    if (!status || status->eof())
        return QStringLiteral("0");
    const Value count = status->value(QStringLiteral("NUM_RECORD"));
    return count.isEmptyOrNull() ? QString() : QString::number(count.toLong());
}

void waitForPrinting(Report& report)
{
    while (report.asyncCount() > 0)
        QCoreApplication::processEvents();
}

// Sets the program's printer to `orientation` while the report window is
// open, then back (the system's printer settings are never touched).
void showInWindow(PrintJob& job, qint16 orientation)
{
    const int saved = platform::report::printerService().orientation();
    core::Utilities::SetPrinterOrientation(orientation);
    struct Restore {
        int orientation;
        ~Restore() { core::Utilities::SetPrinterOrientation(qint16(orientation)); }
    } restore{saved};
    job.report->setPdfProposal(job.pdfFolder, job.pdfName);
    showReportWindow(*job.report);
}

// A report's own orientation wins; one that follows the printer gets the form's.
void orientReport(Report& report, int orientation)
{
    if (report.orientation() == 0)
        report.setOrientation(orientation);
}

// Prints without a dialog, once: a report handed to the printer is never printed again.
// The print call returns once the job is written (PDF file or printer), so
// there is no spooler to wait for before the next report.
void printOnce(PrintJob& job)
{
    QCoreApplication::processEvents();
    if (!job.handedToPrinter) {
        job.handedToPrinter = true;
        job.report->printReport();
    }
    waitForPrinting(*job.report);
}

// The output of every report but the class size penalty report.
void output(PrintJob& job)
{
    const QString& form = job.context.formName;
    if (!core::gBatchPrint) {
        const bool landscape = form == u"CS_BA" || (form == u"SENPSLCI" && job.alternateLayout);
        showInWindow(job, landscape ? 2 : 1);
        return;
    }
    const qint16 choice = core::gReportSelection;
    if (form == u"ATTCSACD" && choice == 2)
        job.formKey = QStringLiteral("ATTCSACDTRACK");
    else if (form == u"ATTCS" && choice == 2)
        job.formKey = QStringLiteral("ATTCSTRACK");
    else if (form == u"ATTCS" && choice == 3)
        job.formKey = QStringLiteral("ATTCSADAALLOCATION");
    else if (form == u"ATTCSFUNDADA" && choice == 2)
        job.formKey = QStringLiteral("ATTCSFUNDADATRACK");
    else if (form == u"ATTCSFUNDADA" && choice == 3)
        job.formKey = QStringLiteral("ATTCSFUNDADAALLOCATION");
    else if (form == u"ATTCSACDTRACK")
        job.formKey = QStringLiteral("ATTCSACDTRACK");
    const bool landscape = isOneOf(form, {"ATTCSACD", "ATTCS", "ATTCSFUNDADA", "ATTCSACDTRACK", "CS_BA", "ATT_SD",
                                             "ATT_SD_SUPP", "ATT_SD_BS", "ATT_SD_BAOE", "NSS", "FOSTERYOUTHNSHS",
                                             "ATTCOE", "ATTCOEDISTFUNDADA"});
    orientReport(*job.report, landscape ? 2 : 1);
    printOnce(job);
    const qint32 formNo = core::gGlobalParam.FormNo;
    if (formNo != 100 && formNo != 101 && formNo != 102 && formNo != 502 && form == u"TAX")
        appendToLog(QStringLiteral("\t") + CountLine + QString::number(job.taxRows ? job.taxRows->recordCount() : 0)
            + CrLf);
    else
        appendToLog(tabsForForm() + CountLine + recordCountOf(job.status.get()) + CrLf);
    job.report.reset();
}

// The class size penalty report: its worksheet, the standard header, its
// LEA labels and certificate line, then landscape output.
void printClassSizeReport(PrintJob& job, const core::clsGlobalParam& GParam)
{
    FillClassSizePenaltyReport(*job.report, GParam);
    fillStandardHeader(*job.report, job.context);
    fillClassSizeLeaLabels(*job.report);
    job.status = openStatusRow();
    if (!job.status->eof()) {
        const Value number = job.status->value(QStringLiteral("CERTIFICATE_NUMBER"));
        if (!number.isNull())
            setCertificateLine(*job.report, number);
    }
    orientReport(*job.report, 2);
    if (!core::gBatchPrint) {
        showInWindow(job, 2);
        return;
    }
    job.report->refresh();
    printOnce(job);
    appendToLog(QStringLiteral("\t - Number of Record(s) Printed = ") + recordCountOf(job.status.get()) + CrLf);
    job.report.reset();
}

// Steps before the header: the choices, the report, its rows. False when the
// print ends here (no choice, no report, no rows).
bool prepare(PrintJob& job, bool blnChoiceMade)
{
    const QString& form = job.context.formName;
    if (const char* track = trackKeyOf(form); track && !blnChoiceMade) {
        ShowCharterPrint(job.formKey.toUpper() == QLatin1String(track) ? job.formKey : form);
        if (core::gReportSelection == 999)
            return false;
    }
    if (form == u"TAX") {
        core::gReportSelection = 999;
        // Closing the dialog without a button cancels, as Cancel does.
        core::gTaxTypeChoice = 999;
        frmTaxSummary(QApplication::activeWindow()).exec();
        QCoreApplication::processEvents();
        if (core::gTaxTypeChoice == 0 || core::gTaxTypeChoice == 1)
            core::gReportSelection = 1;
        if (core::gTaxTypeChoice == 999) {
            core::Utilities::ScreenMouseEnabled(core::gTaxScreenPrinting != 0);
            return false;
        }
        if (!app::modMain::HasTaxRecords(job.context.countyId, job.context.districtId, job.context.year,
                job.context.period, core::gTaxTypeChoice, core::gReportSelection))
            return false;
        core::Utilities::ScreenMouseEnabled(core::gTaxScreenPrinting != 0);
    }

    job.reportKey = reportKeyOf(form, core::gReportSelection);
    if (!job.reportKey.isEmpty())
        job.report = app::modMain::GetReport(job.reportKey);
    if (!job.report) {
        platform::ui::prompter().message(QString::fromLatin1(core::kAppTitle), QStringLiteral("No report available"));
        return false;
    }

    const PrintContext& c = job.context;
    const ReportQuery query = BuildAllocationReportQuery(
        form, job.formKey, c.year, c.countyId, c.period, c.districtId, c.schoolId, core::gReportSelection,
        core::gTaxTypeChoice);
    if (query.isEmpty())
        throw platform::errors::AppError(3001, QStringLiteral("The report of form %1 has no query").arg(form));
    // The key names the table the query reads: only a table of this database.
    if (!isOneOf(form, {"BRL_SD_CSP_NEW", "SELPAADAALLOC", "SPEDTAXALLOC"})
        && !core::gAdoUtils->cat().hasTable(job.formKey, platform::db::TableKind::Table))
        throw platform::errors::AppError(3078, QStringLiteral("Cannot find the input table '%1'").arg(job.formKey));
    job.rows = core::gAdoUtils->getNewRecordSet(query.sql, query.params);
    if (job.rows->recordCount() < 1) {
        appendToLog((core::gBatchPrint ? tabsForForm() : QStringLiteral("\t")) + QStringLiteral("- No Records to Print")
            + CrLf);
        return false;
    }

    job.report->setDataSource(*job.rows);
    const core::clsGlobalParam& g = core::gGlobalParam;
    if (job.report->name() == u"rptSpEdTaxAlloc") {
        auto sum = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT SUM(taxper) AS totsum FROM SpEdTaxAlloc WHERE county_id = ? AND period_id = ? "
                           "AND fiscal_year = ?"),
            {Value(g.CountyID), Value(g.ReportPeriod), Value(g.ReportYear)});
        const Value total = sum->value(0);
        const double remaining = total.isNull() ? 100.0 : 100.0 - total.toDouble();
        job.report->section(QStringLiteral("Sect65"))
            .control(QStringLiteral("Label13"))
            .setCaption(platform::format(Value(remaining), QStringLiteral("#,#0.000000000")));
    } else if (job.report->name() == u"rptTax") {
        job.taxRows = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT * FROM Tax WHERE taxtype = ? AND county_id = ? AND period_id = ? AND fiscal_year = ?"),
            {Value(core::gTaxTypeChoice), Value(g.CountyID), Value(g.ReportPeriod), Value(g.ReportYear)});
    }
    return true;
}

} // namespace

void mPrintForm(core::clsGlobalParam& GParam, QString& strFormKey, bool blnAlternateLayout, bool blnChoiceMade)
{
    PrintJob job{.context = PrintContext::of(GParam), .formKey = strFormKey, .alternateLayout = blnAlternateLayout};
    job.pdfFolder = GParam.ExportPath();
    try {
        if (!prepare(job, blnChoiceMade))
            return;
        job.pdfName
            = core::reportPdfFileName(GParam, job.reportKey, pdfSuffixOf(job.reportKey, core::gTaxTypeChoice));
        if (job.report->name() == u"rptBRL_SD_CSP_NEW") {
            printClassSizeReport(job, GParam);
            return;
        }
        fillStandardHeader(*job.report, job.context);
        addCharterFundingLine(*job.report, *job.rows);
    } catch (const platform::errors::ProgramAborted&) {
        throw;
    } catch (...) {
        reportFailure(std::current_exception());
        return;
    }

    // From here the first failure runs the recovery pass and the output once more.
    bool failed = false;
    try {
        headerFirstPass(*job.report, job.context, *job.rows, job.status);
        output(job);
    } catch (const platform::errors::ProgramAborted&) {
        throw;
    } catch (...) {
        failed = true;
    }
    if (failed && job.report) {
        headerRecoveryPass(*job.report, job.context, *job.rows, job.status);
        output(job);
    }
}

void showReportWindow(Report& report)
{
    if (report.pdfFolder().isEmpty())
        report.setPdfProposal(core::gGlobalParam.ExportPath(),
            core::runPdfFileName(report.name(), core::gGlobalParam.PeriodText, QDateTime::currentDateTime()));
    reportWindow()(report);
}

void proposeLeaPdf(Report& report, const QString& name, qint32 county, qint32 district, qint32 school,
    const QString& periodText)
{
    report.setPdfProposal(
        core::gGlobalParam.ExportPath(), core::leaPdfFileName(name, county, district, school, periodText));
}

ReportWindow setReportWindow(ReportWindow window)
{
    ReportWindow previous = reportWindow();
    reportWindow() = window ? std::move(window) : [](Report& report) { report.show(); };
    return previous;
}

QString proposedPdfPath(const core::clsGlobalParam& GParam)
{
    return GParam.ExportPath() + core::formPdfFileName(GParam);
}

} // namespace printing::modMain
