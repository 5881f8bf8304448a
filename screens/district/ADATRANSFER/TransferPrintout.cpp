/*
 * Prints the transfer choices recorded in ADATransfer for the context passed in. A county office
 * user gets the choices of the whole county, a district user those of one district, and the same
 * FROM and WHERE text serves both the check for records and the list itself. The report's captions
 * are filled in one by one, with certificate numbers looked up in LEA_FORMS_STATUS, before the
 * report window opens. The list is a single block of text in one caption and not a set of report
 * rows.
 */
#include "screens/district/ADATRANSFER/TransferPrintout.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsGlobalParam.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompter.h"
#include "printing/PrintForm.h"
#include "printing/ReportHeader.h"
#include "screens/district/ADATRANSFER/rptADATransfer.h"

#include <QFileInfo>

namespace screens::district {

namespace {

using platform::Value;

// Selects the status row in LEA_FORMS_STATUS that certificateOf reads.
constexpr qint32 TransferFormNo = 110;
constexpr qint32 CountyOfficeGroup = 2;
// The office names are padded to this width before the certificate number.
constexpr int NameColumnWidth = 60;

// The width is a minimum: 7 becomes "07", 19 stays "19" and 123 stays "123".
QString twoDigits(qint32 id) { return QStringLiteral("%1").arg(id, 2, 10, QLatin1Char('0')); }

// The district's form-110 certificate number as eight hexadecimal digits;
// empty without a numbered status row.
QString certificateOf(const core::clsGlobalParam& GParam, qint32 county, qint32 district)
{
    auto status = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? "
                       "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0 AND FORM_NO = ? "
                       "AND CERTIFICATE_NUMBER IS NOT NULL"),
        {GParam.ReportYear, GParam.ReportPeriod, county, district, TransferFormNo});
    if (status->eof())
        return {};
    // The number is converted to unsigned first so that a negative value gives plain hexadecimal
    // digits without a minus sign: -1 becomes "FFFFFFFF".
    QString hex = QString::number(quint32(status->value(0).toLong()), 16).toUpper();
    return core::Utilities::GetCertKeyFormatted(hex);
}

// A telephone number as typed into its mask: "(555)-014-0202" with " * " and
// the extension after a phone, without them for a fax.
QString phoneText(const QString& digits, bool extension)
{
    // Expects bare digits: three, three and four, then up to four of extension. "55501402021234"
    // gives "(555)-014-0202 * 1234". Missing digits leave gaps and raise no error, so an empty
    // string gives "()--".
    QString text = QStringLiteral("(") + digits.mid(0, 3) + QStringLiteral(")-") + digits.mid(3, 3)
        + QStringLiteral("-") + digits.mid(6, 4);
    if (extension)
        text += QStringLiteral(" * ") + digits.mid(10, 4);
    return text;
}

void print(const core::clsGlobalParam& GParam)
{
    const bool countyOffice = GParam.LogonUserGroup == CountyOfficeGroup;
    // The districts whose choice prints: the county's for a county office
    // user, else the context's district.
    QString districts = QStringLiteral(" FROM ADATransfer WHERE COUNTY_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?");
    // The values stand in the order of the placeholders, so the district has to be added last,
    // together with its condition.
    std::vector<Value> params{GParam.CountyID, GParam.ReportYear, GParam.ReportPeriod};
    if (!countyOffice) {
        districts += QStringLiteral(" AND SCHOOL_DISTRICT_ID = ?");
        params.emplace_back(GParam.DistrictID);
    }
    // COUNTY_ID is fixed by the WHERE clause, so DISTINCT yields one row at most, and the report
    // gets a single record however many choices there are. This check does not look at
    // SelectedCOE, so the list further down can be empty although the report prints. The recordset
    // is declared before the report and therefore outlives it.
    auto source = core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT DISTINCT COUNTY_ID") + districts, params);
    if (source->eof()) {
        platform::ui::prompter().message(QString::fromLatin1(core::kAppTitle), QStringLiteral("No records to print"));
        return;
    }

    std::unique_ptr<platform::report::Report> report = createRptADATransfer();
    const auto set = [&report](const char* section, const char* control, const QString& text) {
        report->setControlCaption(QString::fromLatin1(section), QString::fromLatin1(control), text);
    };

    auto lea = countyOffice
        ? core::gAdoUtils->getNewRecordSet(
              QStringLiteral("SELECT * FROM KIV_LEAS WHERE LEA_TYPE = 2 AND SCHOOL_ID = 0 AND COUNTY_ID = ? "
                             "AND FISCAL_YEAR = ?"),
              {GParam.CountyID, GParam.ReportYear})
        : core::gAdoUtils->getNewRecordSet(
              QStringLiteral("SELECT * FROM KIV_LEAS WHERE LEA_TYPE = 3 AND SCHOOL_ID = 0 AND SCHOOL_DISTRICT_ID = ? "
                             "AND COUNTY_ID = ? AND FISCAL_YEAR = ?"),
              {GParam.DistrictID, GParam.CountyID, GParam.ReportYear});
    // Without a matching KIV_LEAS row these four captions keep the text of the report's layout.
    if (!lea->eof()) {
        set("Section2", "lblCountyName", QStringLiteral("County: ") + lea->value(QStringLiteral("COUNTY_NAME")).toString());
        set("Section2", "lblDistrictName",
            QStringLiteral("District: ") + lea->value(QStringLiteral("SCHOOL_DISTRICT_NAME")).toString());
        set("Section2", "lblCountyID", twoDigits(lea->value(QStringLiteral("COUNTY_ID")).toLong()));
        set("Section2", "lblDistrictID", QString::number(lea->value(QStringLiteral("SCHOOL_DISTRICT_ID")).toLong()));
    }

    // Reuses the shared condition with the same parameters; the text added here has no
    // placeholders of its own.
    auto lines = core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT *") + districts
            + QStringLiteral(" AND SelectedCOE = 1 ORDER BY COUNTY_ID, SCHOOL_DISTRICT_ID, SelectedCountyID, "
                             "SelectedDistrictID"),
        params);
    QString list;
    for (; !lines->eof(); lines->moveNext()) {
        const qint32 county = lines->value(QStringLiteral("COUNTY_ID")).toLong();
        const qint32 district = lines->value(QStringLiteral("SCHOOL_DISTRICT_ID")).toLong();
        const QString name = lines->value(QStringLiteral("SelectedDName")).toString();
        // County 1 and district 2345 start the line as "01-2345". leftJustified pads a short name
        // but does not cut one longer than 60 characters, which pushes the certificate number to
        // the right. That number belongs to the choosing district, not the selected one, and is
        // queried again for each line; it is blank if there is none.
        list += twoDigits(county) + QStringLiteral("-") + QString::number(district) + QStringLiteral("\t\t")
            + twoDigits(lines->value(QStringLiteral("SelectedCountyID")).toLong()) + QStringLiteral("-")
            + QString::number(lines->value(QStringLiteral("SelectedDistrictID")).toLong()) + QStringLiteral("\t\t")
            + name.leftJustified(NameColumnWidth) + certificateOf(GParam, county, district) + QStringLiteral("\r\n");
    }
    report->setDataSource(*source);

    set("Section1", "lblSelectedCOEList", list);
    set("Section1", "lblcontact", GParam.Username);
    set("Section1", "lblphone", phoneText(GParam.UserPhone, true));
    // Without this test an empty fax number would print as "()--".
    if (!GParam.UserFax.isEmpty())
        set("Section1", "lblfax", phoneText(GParam.UserFax, false));
    set("Section1", "lblemail", GParam.UserEMail);

    // The remainder keeps the second year at two digits: 2024 gives "2024-25" and 1999 gives
    // "1999-00".
    const qint32 year = GParam.ReportYear;
    set("Section2", "lblFiscalYear",
        QStringLiteral("Fiscal Year: ") + QString::number(year) + QStringLiteral("-") + twoDigits((year + 1) % 100));
    set("Section2", "lblperiod", GParam.PeriodText);
    // A district's own number; a county office prints several districts.
    if (!countyOffice) {
        // An empty result leaves the caption alone, so the label does not print without a number.
        const QString own = certificateOf(GParam, GParam.CountyID, GParam.DistrictID);
        if (!own.isEmpty())
            set("Section2", "lblCertNumber", QStringLiteral("Certificate Number: ") + own);
    }

    set("Section3", "lblVersion", QString::number(year) + QStringLiteral("-") + core::gAppVersion);
    set("Section3", "lblSOftwareName",
        QLatin1String(core::kProductTitle)
            + (printing::correctionsChosen() ? QStringLiteral(" - Corrections") : QString()));
    // "Save as PDF" proposes the installation's Export folder, as for the screens' reports.
    const QFileInfo proposal(printing::modMain::proposedPdfPath(GParam));
    report->setPdfProposal(proposal.absolutePath(), proposal.fileName());
    // Comes last, once the captions, the data source and the PDF proposal are set. The report
    // remains owned by this function and is destroyed when it returns.
    printing::modMain::showReportWindow(*report);
}

} // namespace

void printTransferSelection(const core::clsGlobalParam& GParam)
{
    // Runs print inside the trap under the names of the screen and its button handler, so those
    // are the names it receives for an error raised anywhere in the printing.
    platform::errors::trap(
        QStringLiteral("frmADATransfer"), QStringLiteral("cmdPrintTransferSelection_Click"), [&] { print(GParam); });
}

} // namespace screens::district
