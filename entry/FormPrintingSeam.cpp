/*
 * Fills and outputs the report for one ATT_SD row, chosen by the year, period, county, district
 * and school of the working context. mPrintForm gets the report by form name, binds the row to it,
 * writes the header and footer captions from the context and two further queries, and passes it to
 * the current output function. That function sits in one slot shared by all callers, which
 * setReportOutput replaces. A form without a report brings a message, while another form key or a
 * missing row ends the call silently.
 */
#include "entry/FormPrintingSeam.h"

#include "app/GetReport.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompter.h"

namespace entry::pending {

namespace {

using platform::Value;
using platform::ui::PromptIcon;
using platform::ui::prompter;

const QString AppTitle = QString::fromLatin1(core::kAppTitle);

// The slot is a function-local static, built on first use with showing as its default. It is
// returned by reference so that setReportOutput can assign to it.
ReportOutput& reportOutput()
{
    static ReportOutput output = [](platform::report::Report& report) { report.show(); };
    return output;
}

// A null column gives an empty string, so a caption built from it keeps just its prefix, such as
// "County: ".
QString textOf(const Value& value) { return value.isNull() ? QString() : value.toString(); }

} // namespace

void mPrintForm(core::clsGlobalParam& GParam, QString& strFormKey, bool&, bool&)
{
    std::unique_ptr<platform::report::Report> report = app::modMain::GetReport(GParam.formname);
    if (!report) {
        prompter().message(AppTitle, QStringLiteral("No report available"));
        return;
    }
    // The report key is the table whose row is printed: a known form table only.
    if (strFormKey.toUpper() != QLatin1String("ATT_SD"))
        return;
    platform::db::Connection& connection = sharedConnection();
    // The values are bound by position, so their order must match the question marks of the query
    // below.
    const std::vector<Value> key{Value(GParam.ReportYear), Value(GParam.ReportPeriod), Value(GParam.CountyID),
        Value(GParam.DistrictID), Value(GParam.SchoolId)};
    auto rows = connection.query(QStringLiteral("SELECT * FROM ATT_SD WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? "
                                                "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        key);
    if (rows->recordCount() < 1)
        return;
    report->setDataSource(*rows);

    platform::report::ReportSection& header = report->section(QStringLiteral("Section1"));
    header.control(QStringLiteral("lblFormName")).setCaption(GParam.FormDisplayTitle);
    // mid(2) drops the first two characters of the year text; a text of two or fewer leaves the
    // prefix alone.
    header.control(QStringLiteral("LBLFISCALYEAR"))
        .setCaption(QStringLiteral("Fiscal Year: ") + GParam.FiscalYearText.mid(2));
    header.control(QStringLiteral("LBLPERIOD")).setCaption(GParam.PeriodText);
    auto lea
        = connection.query(QStringLiteral("SELECT COUNTY_ID, COUNTY_NAME, SCHOOL_DISTRICT_ID, SCHOOL_DISTRICT_NAME "
                                          "FROM KIV_LEAS WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? "
                                          "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
            {Value(GParam.ReportYear), Value(GParam.CountyID), Value(GParam.DistrictID), Value(GParam.SchoolId)});
    // Without a matching row the four county and district captions stay as the report defines
    // them.
    if (!lea->eof()) {
        // Pads the county number with zeros to two digits: 7 becomes "07", 12 stays "12".
        header.control(QStringLiteral("lblCountyID"))
            .setCaption(QStringLiteral("%1").arg(lea->value(0).toLong(), 2, 10, QLatin1Char('0')));
        header.control(QStringLiteral("lblCountyName")).setCaption(QStringLiteral("County: ") + textOf(lea->value(1)));
        header.control(QStringLiteral("lblDistrictID")).setCaption(textOf(lea->value(2)));
        header.control(QStringLiteral("lblDistrictName"))
            .setCaption(QStringLiteral("District: ") + textOf(lea->value(3)));
    }
    header.control(QStringLiteral("lblSchoolID")).setCaption(QString());
    const Value certificate = connection.scalar(
        QStringLiteral("SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? "
                       "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND FORM_NO = ?"),
        {Value(GParam.ReportYear), Value(GParam.ReportPeriod), Value(GParam.CountyID), Value(GParam.DistrictID),
            Value(GParam.SchoolId), Value(GParam.FormNo)});
    if (!certificate.isNull()) {
        // The cast to 32 bits keeps a negative number to eight hex digits: -1 gives "FFFFFFFF",
        // 255 gives "FF".
        QString hex = QString::number(quint32(certificate.toLong()), 16).toUpper();
        header.control(QStringLiteral("lblCertKey"))
            .setCaption(QStringLiteral("Certificate Number: ") + core::Utilities::GetCertKeyFormatted(hex));
    }
    platform::report::ReportSection& footer = report->section(QStringLiteral("Sec45"));
    footer.control(QStringLiteral("lblVersion"))
        .setCaption(QString::number(GParam.ReportYear) + QLatin1Char('-') + core::gAppVersion);
    // The prefix test is case-sensitive, so a mode starting with "py" gets no corrections suffix.
    const bool corrections = core::gPeriodMode.startsWith(QLatin1String("PY"));
    footer.control(QStringLiteral("label4"))
        .setCaption(QStringLiteral("Allotrix Gatherix") + (corrections ? QStringLiteral(" - Corrections") : QString()));
    report->setCaption(GParam.FormDisplayName + QStringLiteral(" \\ Fiscal Year: ") + GParam.FiscalYearText.mid(2)
        + QStringLiteral(" \\ ") + GParam.PeriodText + QStringLiteral(" \\ County : ") + GParam.CountyName
        + QStringLiteral(" \\ District : ") + GParam.DistrictName);
    // The report and its rows are owned by this call and end with it, so an output function must
    // not keep the reference after it returns.
    reportOutput()(*report);
}

// Returns the replaced function, so a caller can put it back later. An empty function restores the
// default, so the slot never becomes empty through this call.
ReportOutput setReportOutput(ReportOutput output)
{
    ReportOutput previous = reportOutput();
    reportOutput() = output ? std::move(output) : [](platform::report::Report& report) { report.show(); };
    return previous;
}

} // namespace entry::pending
