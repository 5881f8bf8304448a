/*
 * Takes one entry-screen report from its request to the printer or the report window.
 * runReportPrintSequence gets the report object, reads its rows, fills the header and then prints
 * or previews, telling by its outcome whether there was no report, no record or an output. All its
 * returns without output come before the header is written and the printer orientation is changed.
 * PrintEntryScreenReport is the entry with separate arguments: it builds the query, packs
 * everything into a ReportPrintRequest and runs the sequence. Results of a print go to
 * core::gReportLog, while a preview without records tells the user in a message.
 */
#include "printing/ReportPrintSequence.h"

#include "app/GetReport.h"
#include "app/modMainDialogs.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/report/PrinterService.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/Twips.h"
#include "platform/value/Format.h"
#include "printing/PrintForm.h"
#include "printing/ReportHeader.h"

#include <QCoreApplication>

namespace printing {

namespace {

using platform::Value;
using platform::db::Recordset;
using platform::report::Report;

const QString CrLf = QStringLiteral("\r\n");
constexpr int WindowWidthPixels = 740;
constexpr int WindowHeightPixels = 520;

void setLabel(Report& report, const char* section, const char* control, const QString& caption)
{
    report.section(QLatin1String(section)).control(QLatin1String(control)).setCaption(caption);
}

QString textOf(const Value& value) { return value.isEmptyOrNull() ? QString() : value.toString(); }

// "FY 2017-18" from its third character on: " 2017-18".
QString fiscalYearTail(const QString& fiscalYearText) { return fiscalYearText.mid(2); }

// The one row of a printed blank form: every column of the report's rows
// empty, the blanked column (the last one unless named) set Null. It lives in
// memory only.
std::unique_ptr<Recordset> blankRow(const Recordset& rows, const QString& blankedColumn)
{
    // Only the column definitions are taken over, so this works on a recordset without rows.
    std::vector<platform::db::FieldDefinition> fields;
    for (int i = 0; i < rows.fieldCount(); ++i)
        fields.push_back(rows.fieldDefinition(i));
    auto blank = Recordset::createInMemory(fields);
    blank->addNew();
    if (blank->fieldCount() > 0) {
        // The last column is addressed by its index, fieldCount() - 1; the check above keeps that
        // from becoming -1 for a query without columns.
        if (blankedColumn.isEmpty())
            blank->setValue(blank->fieldCount() - 1, Value());
        else
            blank->setValue(blankedColumn, Value());
    }
    blank->update();
    return blank;
}

void fillLeaHeader(Report& report, const ReportPrintRequest& r)
{
    // A blank form with leaHeader 0 names no LEA and shows just the two prefixes. With another
    // leaHeader even a blank form reads the directory and carries the LEA's names.
    if (r.blank && r.leaHeader == 0) {
        setLabel(report, "Section1", "lblCountyName", QStringLiteral("County:"));
        setLabel(report, "Section1", "lblDistrictName", QStringLiteral("District:"));
        return;
    }
    // The LEA's directory row of the working year.
    auto lea = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT * FROM kiv_leas WHERE kiv_leas.school_district_id = ? AND kiv_leas.school_id = ? "
                       "AND kiv_leas.county_id = ? AND kiv_leas.fiscal_year = ?"),
        {Value(r.districtId), Value(r.schoolId), Value(r.countyId), Value(r.year)});
    // No directory row is no error here: the labels keep their captions and the report goes on.
    if (lea->eof())
        return;
    setLabel(report, "Section1", "lblDistrictName",
        QStringLiteral("District: ") + textOf(lea->value(QStringLiteral("school_district_name"))));
    setLabel(report, "Section1", "lblCountyID",
        platform::format(lea->value(QStringLiteral("county_id")), QStringLiteral("00")));
    setLabel(report, "Section1", "lblCountyName",
        QStringLiteral("County: ") + textOf(lea->value(QStringLiteral("county_name"))));
    setLabel(report, "Section1", "lblDistrictID", textOf(lea->value(QStringLiteral("school_district_id"))));
    if (r.selpaLabels) {
        setLabel(report, "Section1", "lblName", textOf(lea->value(QStringLiteral("SELPA_Name"))));
        // A directory without the administrative unit's name (older installations) leaves it empty.
        const QString au = QStringLiteral("SELPA_AU_Name");
        setLabel(report, "Section1", "lblAu", lea->hasField(au) ? textOf(lea->value(au)) : QString());
        setLabel(report, "Section1", "lblLea", textOf(lea->value(QStringLiteral("school_district_name"))));
    }
}

// Looks up the status row by the LEA, year, period and form of the request, not by the global
// working context as openStatusRow does, so both may differ. Without a row or a number the label
// stays as it is.
void fillCertificateNumber(Report& report, const ReportPrintRequest& r)
{
    if (r.blank || !r.certificateNumber)
        return;
    auto status = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT * FROM lea_forms_status WHERE county_id = ? AND school_district_id = ? "
                       "AND fiscal_year = ? AND period_id = ? AND school_id = ? AND form_no = ?"),
        {Value(r.countyId), Value(r.districtId), Value(r.year), Value(r.period), Value(r.schoolId),
            Value(r.formNo)});
    if (status->eof())
        return;
    const Value number = status->value(QStringLiteral("certificate_number"));
    if (!number.isNull())
        setCertificateLine(report, number);
}

void tellNoRecords()
{
    // Done before the message, which holds up the run until the user answers it; the event loop
    // gets a turn so that the wait window's change shows first.
    app::modMain::ShowWaitMsg(QString());
    QCoreApplication::processEvents();
    platform::ui::prompter().message(
        QString::fromUtf8(core::kAppTitle), QStringLiteral("No records to print"), platform::ui::PromptIcon::Information);
}

} // namespace

SequenceOutcome runReportPrintSequence(const ReportPrintRequest& r)
{
    std::unique_ptr<Report> report = app::modMain::GetReport(r.key);
    if (!report)
        return SequenceOutcome::NoReport;

    // A copy, because the request is const and a blank form changes the statement.
    modMain::ReportQuery query = r.query;
    // Wrapped rather than appended to, so that a statement ending in ORDER BY stays valid.
    if (r.blank)
        query.sql = QStringLiteral("SELECT * FROM (") + query.sql + QStringLiteral(") WHERE ( 1 <> 1 )");
    // For a blank form the condition 1 <> 1 yields no rows but still the columns, and blankRow
    // needs those.
    std::unique_ptr<Recordset> rows = core::gAdoUtils->getNewRecordSet(query.sql, query.params);

    // The in-memory row is made only for a printed blank form with leaHeader 0 or 1. Any other
    // blank request goes on to the record count and, as its query returns no rows, ends as
    // NoRecords.
    if (r.print && r.blank && (r.leaHeader == 0 || r.leaHeader == 1)) {
        // blankRow reads the old recordset before the assignment replaces and frees it.
        rows = blankRow(*rows, r.blankedColumn);
        for (const QString& control : r.shownOnBlank)
            report->section(QStringLiteral("Section3")).control(control).setVisible(true);
    } else if (rows->recordCount() < 1) {
        // Comes before both the log and the message, so a silent request leaves no trace but its
        // outcome.
        if (r.silentWhenEmpty)
            return SequenceOutcome::NoRecords;
        if (r.print) {
            core::gReportLog += QStringLiteral("\t - No Records to Print") + (r.emptyLineEnd ? CrLf : QString());
            return SequenceOutcome::NoRecords;
        }
        tellNoRecords();
        return SequenceOutcome::NoRecords;
    }

    rows->moveFirst();
    // The request's own test sees the rows placed on the first one, and can turn away a result
    // that does have rows. It also runs for the in-memory row of a blank form. Unlike the branch
    // above, it ignores silentWhenEmpty and emptyLineEnd.
    if (r.noRecord && r.noRecord(*rows)) {
        if (r.print)
            core::gReportLog += QStringLiteral("\t - No Records to Print") + CrLf;
        else
            tellNoRecords();
        return SequenceOutcome::NoRecords;
    }
    report->setDataSource(*rows);
    setLabel(*report, "Section1", "lblFormName", r.title);
    if (r.blank && r.leaHeader == 0) {
        // Eight no-break spaces follow the colon where the year would stand, and the period is
        // empty.
        setLabel(*report, "Section1", "LBLFISCALYEAR", QStringLiteral("Fiscal Year:") + QString(8, QChar(0xA0)));
        setLabel(*report, "Section1", "LBLPERIOD", QString());
    } else {
        setLabel(*report, "Section1", "LBLFISCALYEAR",
            r.fiscalYearAsPassed ? r.fiscalYearText : QStringLiteral("Fiscal Year: ") + fiscalYearTail(r.fiscalYearText));
        setLabel(*report, "Section1", "LBLPERIOD", r.periodText);
    }
    setLabel(*report, "Sec45", "lblVersion", QString::number(r.year) + QLatin1Char('-') + core::gAppVersion);
    setLabel(*report, "Sec45", "label4",
        QLatin1String(core::kProductTitle) + (correctionsChosen() ? QStringLiteral(" - Corrections") : QString()));
    const QString separator = QStringLiteral(" \\ ");
    // The county and district names come from the request, while the labels filled below come from
    // the directory row, so the two can differ in wording.
    report->setCaption(r.captionStart + separator
        + (r.fiscalYearAsPassed ? r.fiscalYearText : fiscalYearTail(r.fiscalYearText)) + separator + r.periodText
        + separator + r.countyName + separator + r.districtName);
    report->setWidth(platform::ui::pixelsToTwips(WindowWidthPixels));
    report->setHeight(platform::ui::pixelsToTwips(WindowHeightPixels));
    fillLeaHeader(*report, r);
    fillCertificateNumber(*report, r);

    platform::report::PrinterService& printer = platform::report::printerService();
    const int kept = printer.orientation();
    core::Utilities::SetPrinterOrientation(1);
    // Its destructor puts the orientation back on every way out, an exception from printing or
    // preview included. It has to be declared after the orientation was read.
    struct PutBack {
        int orientation;
        ~PutBack() { core::Utilities::SetPrinterOrientation(qint16(orientation)); }
    } putBack{kept};
    if (r.print) {
        // The print call returns once the job is written: no pause for a spooler before it.
        report->printReport();
        // The report and its rows are locals, so the function may not return while asynchronous
        // work is still open. Handling events in the loop lets that work finish and keeps the
        // windows alive.
        while (report->asyncCount() > 0)
            QCoreApplication::processEvents();
        // A blank form counts its one in-memory row and logs 1.
        core::gReportLog += r.printedLead + QStringLiteral(" - Number of Record(s) Printed = ")
            + QString::number(rows->recordCount()) + (r.printedLineEnd ? CrLf : QString());
    } else {
        // The mouse is enabled before the report window opens; gReportShown is set only once
        // showReportWindow has returned.
        if (r.notesPreview)
            core::Utilities::ScreenMouseEnabled(true);
        modMain::proposeLeaPdf(*report, r.key, r.countyId, r.districtId, r.schoolId, r.periodText);
        modMain::showReportWindow(*report);
        if (r.notesPreview)
            core::gReportShown = true;
    }
    return SequenceOutcome::Output;
}

namespace modMain {

// The two unnamed parameters, school name and second key, have no effect. Request fields not
// assigned here keep the defaults of ReportPrintRequest.
void PrintEntryScreenReport(qint32 lngCountyID, const QString& strCountyName, qint32 lngDistrictID,
    const QString& strDistrictName, qint32 lngSchoolID, const QString& /*strSchoolName*/, qint32 lngYear,
    const QString& strFiscalYearText, qint32 lngPeriod, const QString& strPeriodText, qint16 intFormNo,
    const QString& strKey, const QString& strFormDisplayName, const QString& strFormTitle,
    const QString& /*strKey2*/, bool bPrint, bool bBlank, qint16 intLEAHeader)
{
    // A separate copy goes to the query builder, so request.key, by which the report object is
    // found, remains the key as passed.
    QString table = strKey;
    ReportPrintRequest request;
    request.key = strKey;
    request.query =
        BuildAllocationReportQuery(strKey, table, lngYear, lngCountyID, lngPeriod, lngDistrictID, lngSchoolID, 0, 0);
    request.title = strFormTitle;
    request.captionStart = strFormDisplayName;
    request.formNo = intFormNo;
    request.countyId = lngCountyID;
    request.countyName = strCountyName;
    request.districtId = lngDistrictID;
    request.districtName = strDistrictName;
    request.schoolId = lngSchoolID;
    request.year = lngYear;
    request.fiscalYearText = strFiscalYearText;
    request.period = lngPeriod;
    request.periodText = strPeriodText;
    request.print = bPrint;
    request.blank = bBlank;
    request.leaHeader = intLEAHeader;
    // The outcome is dropped: a caller learns of a missing report or missing records only through
    // the log or the message, if at all.
    runReportPrintSequence(request);
}

} // namespace modMain

} // namespace printing
