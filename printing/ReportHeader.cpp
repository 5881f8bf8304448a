/*
 * Fills the header labels of a report from the print context, the global working context
 * (core::gGlobalParam), the report's own row and the database. fillStandardHeader sets the title,
 * versions and window caption; headerFirstPass then writes certificate line and LEA labels as the
 * form's header rule says, and headerRecoveryPass writes a simpler set without consulting that
 * rule. Both passes write general labels first and let later steps overwrite them for a school's
 * row, so the order of the writes decides what is printed. A label that no step writes keeps the
 * caption it had.
 */
#include "printing/ReportHeader.h"

#include "app/frmMain.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/report/Report.h"
#include "platform/ui/Twips.h"
#include "platform/value/Format.h"
#include "printing/HeaderRules.h"
#include "printing/PrintContext.h"

namespace printing {

namespace {

using platform::Value;
using platform::db::Recordset;
using platform::report::Report;

// Pixels; fillStandardHeader converts both to twips, the unit it hands to the report.
constexpr int WindowWidthPixels = 740;
constexpr int WindowHeightPixels = 520;

void setLabel(Report& report, const char* section, const char* control, const QString& caption)
{
    report.section(QLatin1String(section)).control(QLatin1String(control)).setCaption(caption);
}

// Null and empty both become an empty text, so a label built on a prefix still shows the prefix:
// no county name gives "County: ".
QString textOf(const Value& value) { return value.isEmptyOrNull() ? QString() : value.toString(); }

QString formatted(const Value& value, const char* fmt)
{
    return platform::format(value, QLatin1String(fmt));
}

// The district code as plain digits.
QString digits(const Value& value) { return value.isEmptyOrNull() ? QString() : QString::number(value.toLong()); }

// These fields are looked up in the report row under their table-qualified names, so a report's
// query has to deliver them that way. Rows read directly from kiv_leas in this file use the bare
// column names.
const QString SchoolId = QStringLiteral("kiv_leas.school_id");
const QString CountyId = QStringLiteral("kiv_leas.county_id");
const QString DistrictId = QStringLiteral("kiv_leas.school_district_id");

// Needs no report row: all three labels come from the working context, so they show the LEA being
// worked on even where the row belongs to another one.
void namesFromContext(Report& report)
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    setLabel(report, "Section1", "lblDistrictName", QStringLiteral("District: ") + g.DistrictName);
    setLabel(report, "Section1", "lblCountyID", formatted(Value(g.CountyID), "00"));
    setLabel(report, "Section1", "lblCountyName", QStringLiteral("County: ") + g.CountyName);
}

void namesFromRow(Report& report, const Recordset& row)
{
    setLabel(report, "Section1", "lblDistrictName",
        QStringLiteral("District: ") + textOf(row.value(QStringLiteral("school_district_name"))));
    setLabel(report, "Section1", "lblCountyID", formatted(row.value(CountyId), "00"));
    setLabel(report, "Section1", "lblCountyName",
        QStringLiteral("County: ") + textOf(row.value(QStringLiteral("county_name"))));
}

// Gives "District: North : Hill School" for district North and Hill School; without a school name
// the text ends after the second colon and its blank.
QString districtAndSchoolName(const Recordset& row)
{
    return QStringLiteral("District: ") + textOf(row.value(QStringLiteral("school_district_name")))
        + QStringLiteral(" : ") + textOf(row.value(QStringLiteral("school_name")));
}

// The school label, when the report row is a school's; false for a district's.
bool writeSchoolLabel(Report& report, const Recordset& row)
{
    const Value school = row.value(SchoolId);
    // Null, empty and 0 all mean a district's row. The label is emptied rather than left alone, so
    // nothing from an earlier write remains. A school_id of -1 passes as a school here, and both
    // passes test for it after this call.
    if (school.isEmptyOrNull() || school.toLong() == 0) {
        setLabel(report, "Section1", "lblSchoolID", QString());
        return false;
    }
    // School 123456 without a charter number gives "0123456" and two blanks; a charter number
    // follows those blanks.
    setLabel(report, "Section1", "lblSchoolID",
        formatted(school, "0000000") + QStringLiteral("  ") + textOf(row.value(QStringLiteral("charter_no"))));
    return true;
}

// An exact, case-sensitive comparison: the form name has to arrive in capitals to be recognised.
bool isSelpaAllocation(const QString& form) { return form == u"SELPAADAALLOC" || form == u"SPEDTAXALLOC"; }

// The district code of the basic aid supplement screen: the county office's
// when a charter school of the county is filled in by its district.
QString charterFillDistrictId()
{
    const qint32 county = core::gGlobalParam.CountyID;
    auto charters = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT * FROM kiv_leas WHERE county_id = ? AND fiscal_year = ? AND lea_type = 4 "
                       "AND cs_ba_charter_fill_by_dist <> 0"),
        {Value(county), Value(core::gGlobalParam.ReportYear)});
    // No charter school of the county is flagged for this year, so the code of the working
    // context's district stands.
    if (charters->recordCount() < 1)
        return QString::number(core::gGlobalParam.DistrictID);
    auto office = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT * FROM kiv_leas WHERE county_id = ? AND fiscal_year = ? AND lea_type = 2"),
        {Value(county), Value(core::gGlobalParam.ReportYear)});
    // A flagged charter school requires a county office row (lea_type 2) of the same year. Without
    // one the error leaves headerFirstPass, by then with the status row already handed to its
    // caller. When there are several office rows, the first one counts.
    if (office->eof())
        throw platform::errors::AppError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has "
                                                              "been deleted."));
    return digits(office->value(QStringLiteral("school_district_id")));
}

} // namespace

bool correctionsChosen()
{
    // An existing main window decides alone; the stored period mode is asked only when there is
    // none.
    if (app::frmMain* main = app::frmMain::instance())
        return main->correctionMode();
    // Without its window the main menu would open with the stored period's items checked.
    return core::gPeriodMode == u"PY_P2" || core::gPeriodMode == u"PY_ANNUAL";
}

// Sets the title outright, so it has to run before addCharterFundingLine, which extends that
// title; run afterwards, it would wipe the added line.
void fillStandardHeader(Report& report, const PrintContext& context)
{
    setLabel(report, "Section1", "lblFormName", context.title);
    setLabel(report, "Section1", "LBLFISCALYEAR", context.fiscalYearLabel);
    setLabel(report, "Section1", "LBLPERIOD", context.periodText);
    setLabel(report, "Sec45", "lblVersion", QString::number(context.year) + QLatin1Char('-') + core::gAppVersion);
    setLabel(report, "Sec45", "label4",
        QLatin1String(core::kProductTitle) + (correctionsChosen() ? QStringLiteral(" - Corrections") : QString()));
    // One backslash between two blanks. The caption joins display name, fiscal year, period,
    // county and district in this order, and an empty part still leaves its separators.
    const QString separator = QStringLiteral(" \\ ");
    report.setCaption(context.displayName + separator + context.fiscalYearLabel + separator + context.periodText
        + separator + context.countyLabel + separator + context.districtLabel);
    report.setWidth(platform::ui::pixelsToTwips(WindowWidthPixels));
    report.setHeight(platform::ui::pixelsToTwips(WindowHeightPixels));
}

// The recordset may hold no row: callers test eof() before they read a field. The values are bound
// by position, so their order must follow the question marks in the statement.
std::unique_ptr<Recordset> openStatusRow()
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    return core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT * FROM lea_forms_status WHERE school_id = ? AND school_district_id = ? "
                       "AND county_id = ? AND fiscal_year = ? AND period_id = ? AND form_no = ?"),
        {Value(g.SchoolId), Value(g.DistrictID), Value(g.CountyID), Value(g.ReportYear), Value(g.ReportPeriod),
            Value(g.FormNo)});
}

void setCertificateLine(Report& report, const Value& certificateNumber)
{
    // The cast to 32 unsigned bits comes before the conversion, so that a negative number shows as
    // its two's complement and not with a minus sign: -1 gives "FFFFFFFF". QString::number does
    // not pad, so 255 is only "FF" when it goes to GetCertKeyFormatted. Callers rule out Null
    // beforehand.
    QString hex = QString::number(quint32(certificateNumber.toLong()), 16).toUpper();
    setLabel(report, "Section1", "lblCertKey",
        QStringLiteral("Certificate Number: ") + core::Utilities::GetCertKeyFormatted(hex));
}

void fillClassSizeLeaLabels(Report& report)
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    auto lea = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT * FROM KIV_LEAS WHERE school_id = ? AND school_district_id = ? AND county_id = ? "
                       "AND fiscal_year = ?"),
        {Value(g.SchoolId), Value(g.DistrictID), Value(g.CountyID), Value(g.ReportYear)});
    // A working LEA without a directory row for the year is an error here, raised before any label
    // is changed.
    if (lea->eof())
        throw platform::errors::AppError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has "
                                                              "been deleted."));
    setLabel(report, "Section1", "lblDistrictName",
        QStringLiteral("District: ") + textOf(lea->value(QStringLiteral("school_district_name"))));
    setLabel(report, "Section1", "lblCountyID", formatted(lea->value(QStringLiteral("county_id")), "00"));
    setLabel(report, "Section1", "lblCountyName",
        QStringLiteral("County: ") + textOf(lea->value(QStringLiteral("county_name"))));
    setLabel(report, "Section1", "lblDistrictID", digits(lea->value(QStringLiteral("school_district_id"))));
    // The school takes part in the lookup above but is not shown: this report's header names only
    // the district.
    setLabel(report, "Section1", "lblSchoolID", QString());
}

void addCharterFundingLine(Report& report, const Recordset& reportRow)
{
    // The SELPA allocation queries read no directory flags: no charter line.
    if (!reportRow.hasField(QStringLiteral("CHARTERFUNDINGTYPE")))
        return;
    const Value funding = reportRow.value(QStringLiteral("CHARTERFUNDINGTYPE"));
    // Null, empty and blank funding types all leave the title as it is.
    if (funding.isEmptyOrNull() || funding.toString().trimmed().isEmpty())
        return;
    platform::report::ReportControl& title =
        report.section(QStringLiteral("Section1")).control(QStringLiteral("lblFormName"));
    // Only the presence of a funding type counts, not its value: the title gets a line break and a
    // blank. The text is appended to the current caption, so a second call would add another line.
    title.setCaption(title.caption() + QStringLiteral("\r\n "));
}

void headerFirstPass(
    Report& report, const PrintContext& context, const Recordset& row, std::unique_ptr<Recordset>& status)
{
    const HeaderRule& rule = headerRuleOf(context.formName);
    status = openStatusRow();
    // A missing status row or a Null number is normal in this pass and leaves lblCertKey
    // untouched, whereas the recovery pass can treat both as errors.
    if (!status->eof()) {
        const Value number = status->value(QStringLiteral("CERTIFICATE_NUMBER"));
        if (!number.isNull())
            setCertificateLine(report, number);
    }
    if (rule.names == HeaderNames::GlobalContext)
        namesFromContext(report);
    else
        namesFromRow(report, row);
    if (rule.selpaLabels) {
        setLabel(report, "Section1", "lblName", textOf(row.value(QStringLiteral("SELPA_Name"))));
        setLabel(report, "Section1", "lblAu", textOf(row.value(QStringLiteral("SELPA_AU_Name"))));
        setLabel(report, "Section1", "lblLea", textOf(row.value(QStringLiteral("school_district_name"))));
    }
    // Written before the school is looked at, so this is the final code for a district's row; for
    // a school's row of a SELPA allocation form the step below may replace it.
    switch (rule.districtId) {
    case HeaderDistrictId::ReportRow:
        setLabel(report, "Section1", "lblDistrictID", digits(row.value(DistrictId)));
        break;
    case HeaderDistrictId::GlobalContext:
        setLabel(report, "Section1", "lblDistrictID", QString::number(core::gGlobalParam.DistrictID));
        break;
    case HeaderDistrictId::CharterFillByDistrict:
        setLabel(report, "Section1", "lblDistrictID", charterFillDistrictId());
        break;
    }
    // A district's row is complete at this point. Everything below concerns rows with a school_id
    // other than 0.
    if (!writeSchoolLabel(report, row))
        return;
    const Value school = row.value(SchoolId);
    // Rows with school -1, and all school rows of a ContextDistrict form, show no school name. The
    // two SELPA allocation forms get the working context's district code; other forms get the
    // district name from the row, which replaces a name taken from the context above.
    if (school.toLong() == -1 || rule.school == HeaderSchool::ContextDistrict) {
        if (isSelpaAllocation(context.formName))
            setLabel(report, "Section1", "lblDistrictID", QString::number(core::gGlobalParam.DistrictID));
        else
            setLabel(report, "Section1", "lblDistrictName",
                QStringLiteral("District: ") + textOf(row.value(QStringLiteral("school_district_name"))));
        return;
    }
    switch (rule.school) {
    // The school code moves from Section1 to Section3, so the label that writeSchoolLabel has just
    // filled is emptied again and the district stands without a school name.
    case HeaderSchool::NssSection3:
        setLabel(report, "Section1", "lblSchoolID", QString());
        setLabel(report, "Section1", "lblDistrictName",
            QStringLiteral("District: ") + textOf(row.value(QStringLiteral("school_district_name"))));
        setLabel(report, "Section3", "lblNssSchoolID", formatted(school, "0000000"));
        break;
    case HeaderSchool::FosterYouthSection3:
        setLabel(report, "Section1", "lblSchoolID", QString());
        setLabel(report, "Section1", "lblDistrictName",
            QStringLiteral("District: ") + textOf(row.value(QStringLiteral("school_district_name"))));
        // Codes are padded to two, five and seven digits here: county 7, district 1234 and school
        // 123 give "07", "01234" and "0000123". The district code in Section1 is written without
        // padding.
        setLabel(report, "Section3", "lblFYCountyID", formatted(row.value(CountyId), "00"));
        setLabel(report, "Section3", "lblFYDistrictID", formatted(row.value(DistrictId), "00000"));
        setLabel(report, "Section3", "lblFYSchoolID", formatted(school, "0000000"));
        break;
    case HeaderSchool::DistrictAndSchoolName:
    // ContextDistrict has already returned above, so only DistrictAndSchoolName reaches these
    // lines.
    case HeaderSchool::ContextDistrict:
        setLabel(report, "Section1", "lblDistrictName", districtAndSchoolName(row));
        break;
    }
    return;
}

// Works on the same report as the first pass and does not clear it first: the SELPA labels and the
// Section3 labels keep what that pass wrote. The certificate part comes first, so when it throws,
// no name label has been changed.
void headerRecoveryPass(
    Report& report, const PrintContext& context, const Recordset& row, std::unique_ptr<Recordset>& status)
{
    {
        status = openStatusRow();
        // The report row's CERT_KEY decides whether a certificate must exist. When it is Null the
        // status row is still opened for the caller but not read.
        if (!row.value(QStringLiteral("CERT_KEY")).isNull()) {
            // The status row must be there now: its absence is a failure of this pass.
            if (status->eof())
                throw platform::errors::AppError(3021, QStringLiteral("Either BOF or EOF is True, or the current "
                                                                      "record has been deleted."));
            const Value number = status->value(QStringLiteral("CERTIFICATE_NUMBER"));
            if (number.isNull())
                throw platform::errors::AppError(94, QStringLiteral("Invalid use of Null"));
            setCertificateLine(report, number);
        }
    }
    // This one test stands in for the header rule: allocation forms take names and code from the
    // working context, all others from the row.
    const bool allocation = isSelpaAllocation(context.formName);
    if (allocation) {
        namesFromContext(report);
        setLabel(report, "Section1", "lblDistrictID", QString::number(core::gGlobalParam.DistrictID));
    } else {
        namesFromRow(report, row);
        setLabel(report, "Section1", "lblDistrictID", digits(row.value(DistrictId)));
    }
    if (!writeSchoolLabel(report, row))
        return;
    // For an allocation form the code written here equals the one above. For other forms with
    // school -1 the district name is written again without a school name.
    if (row.value(SchoolId).toLong() == -1 || allocation) {
        if (allocation)
            setLabel(report, "Section1", "lblDistrictID", QString::number(core::gGlobalParam.DistrictID));
        else
            setLabel(report, "Section1", "lblDistrictName",
                QStringLiteral("District: ") + textOf(row.value(QStringLiteral("school_district_name"))));
        return;
    }
    // Only real schools of other forms get here; the school name joins the district name already
    // shown.
    setLabel(report, "Section1", "lblDistrictName", districtAndSchoolName(row));
}

} // namespace printing
