/*
 * Builds a print request for each infant funding report and hands it to the shared print sequence.
 * infantRequest fills in what the reports have in common; each public routine then adds its own
 * SQL, bound parameters, title and log settings before the sequence runs inside the error trap.
 * The three void routines fix their report key and go through runTrapped, whereas the entitlement
 * routine takes its key from the caller and turns the sequence's outcome into a text.
 */
#include "printing/InfantFundingReports.h"

#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "printing/ReportPrintSequence.h"

namespace printing::modMain {

namespace {

using platform::Value;

const QString CaptionStart = QStringLiteral("Infant Funding");

// The LEA's row key as bound parameters, in the order the statements name it.
std::vector<Value> leaKey(qint32 county, qint32 school, qint32 district, qint32 year, qint32 period)
{
    // The markers are bound by position. The public routines take district before county, the
    // reverse of the order here, and all five numbers are qint32, so a swap would still compile
    // and select another LEA's rows.
    return {Value(county), Value(school), Value(district), Value(year), Value(period)};
}

// %1 is the table alias, filled in with arg, while the LEA's numbers stay bound parameters. The
// text opens with WHERE, so it must directly follow the FROM clause, and a further condition has
// to be appended with AND.
const QString LeaFilter = QStringLiteral(" WHERE %1.COUNTY_ID = ? AND %1.SCHOOL_ID = ? AND %1.SCHOOL_DISTRICT_ID = ? "
                                         "AND %1.FISCAL_YEAR = ? AND %1.PERIOD_ID = ?");

// What the four reports share: the LEA, the header texts as passed, the
// SELPA labels and the flags.
ReportPrintRequest infantRequest(const QString& key, qint32 district, qint32 county, qint32 year, qint32 period,
    const QString& fiscalYearText, const QString& periodText, const QString& countyName, const QString& districtName,
    qint32 school, qint16 formNo, bool print, bool blank, qint16 leaHeader)
{
    ReportPrintRequest r;
    r.key = key;
    r.captionStart = CaptionStart;
    r.formNo = formNo;
    r.countyId = county;
    r.countyName = countyName;
    r.districtId = district;
    r.districtName = districtName;
    r.schoolId = school;
    r.year = year;
    r.fiscalYearText = fiscalYearText;
    r.period = period;
    r.periodText = periodText;
    r.print = print;
    r.blank = blank;
    r.leaHeader = leaHeader;
    r.fiscalYearAsPassed = true;
    r.selpaLabels = true;
    return r;
}

void runTrapped(const char* procedure, const ReportPrintRequest& request)
{
    // The name given here is what the error handler receives, so each caller passes its own.
    platform::errors::trap(QStringLiteral("modMain"), QLatin1String(procedure),
        [&request] { runReportPrintSequence(request); });
}

} // namespace

void PrintInfantFundingJustification(const QString& /*strKey*/, qint32 lngDistrictID, qint32 lngCountyID,
    qint32 lngYear, qint32 lngPeriod, const QString& strFiscalYearText, const QString& strPeriodText,
    const QString& strCountyName, const QString& strDistrictName, qint32 lngSchoolID, qint16 intFormNo, bool bPrint,
    bool bBlank, qint16 intLEAHeader)
{
    // The report key is fixed here; strKey stays in the signature because InfantFundingRoutine
    // requires it.
    ReportPrintRequest r = infantRequest(QStringLiteral("INFANTFUNDINGJUSTIFICATION"), lngDistrictID, lngCountyID,
        lngYear, lngPeriod, strFiscalYearText, strPeriodText, strCountyName, strDistrictName, lngSchoolID, intFormNo,
        bPrint, bBlank, intLEAHeader);
    // The year's row only: a justification of another year is not this one's.
    r.query.sql = QStringLiteral("SELECT Justification FROM InfantFunding IFJ") + LeaFilter.arg(QStringLiteral("IFJ"));
    r.query.params = leaKey(lngCountyID, lngSchoolID, lngDistrictID, lngYear, lngPeriod);
    r.blankedColumn = QStringLiteral("Justification");
    r.title = QStringLiteral("SELPA District Infant Funding Ages 0-2 Programmatic Justification");
    r.emptyLineEnd = false;
    // Lets a row that exists count as no record when its text is blank: three spaces trim to an
    // empty text and give true. A NULL justification gives false, so by this test the row still
    // counts as a record.
    r.noRecord = [](const platform::db::Recordset& rows) {
        const Value text = rows.value(QStringLiteral("Justification"));
        return !text.isNull() && text.toString().trimmed().isEmpty();
    };
    runTrapped("PrintInfantFundingJustification", r);
}

void PrintInfantFundingTransfer(const QString& /*strKey*/, qint32 lngDistrictID, qint32 lngCountyID, qint32 lngYear,
    qint32 lngPeriod, const QString& strFiscalYearText, const QString& strPeriodText, const QString& strCountyName,
    const QString& strDistrictName, qint32 lngSchoolID, qint16 intFormNo, bool bPrint, bool bBlank,
    qint16 intLEAHeader)
{
    ReportPrintRequest r = infantRequest(QStringLiteral("INFANTFUNDINGTRANSFER"), lngDistrictID, lngCountyID, lngYear,
        lngPeriod, strFiscalYearText, strPeriodText, strCountyName, strDistrictName, lngSchoolID, intFormNo, bPrint,
        bBlank, intLEAHeader);
    // TrType 1 yields the sending and transferring-in captions; any other value, NULL included,
    // falls to ELSE and yields the receiving and transferring-out ones.
    r.query.sql = QStringLiteral(
                      "SELECT IFT.SelpaAU, IFT.SelpaAuName, IFT.SelpaAuSchoolId, IFT.SelpaDist, IFT.SelpaDistrictName, "
                      "IFT.SelpaDistSchoolId, IFT.TrSDC1, IFT.TrSDC2, IFT.TrRs, IFT.TrDIS, "
                      "CASE WHEN IFT.TrType = 1 THEN 'Sending SELPA AU' ELSE 'Receiving SELPA AU' END AS SELPACaption, "
                      "CASE WHEN IFT.TrType = 1 THEN 'Transferring in SELPA District' "
                      "ELSE 'Transferring out SELPA District' END AS DISTRICTCaption "
                      "FROM InfantFundingTransfer IFT")
        + LeaFilter.arg(QStringLiteral("IFT")) + QStringLiteral(" ORDER BY IFT.TrType");
    r.query.params = leaKey(lngCountyID, lngSchoolID, lngDistrictID, lngYear, lngPeriod);
    r.blankedColumn = QStringLiteral("TrSDC1");
    r.shownOnBlank = {QStringLiteral("lblSELPACaption"), QStringLiteral("lblDistrictCaption")};
    r.title = QStringLiteral("Infant Units Transferred");
    r.printedLineEnd = false;
    r.emptyLineEnd = false;
    runTrapped("PrintInfantFundingTransfer", r);
}

void PrintInfantFundingAllocationData(const QString& /*strKey*/, qint32 lngDistrictID, qint32 lngCountyID,
    qint32 lngYear, qint32 lngPeriod, const QString& strFiscalYearText, const QString& strPeriodText,
    const QString& strCountyName, const QString& strDistrictName, qint32 lngSchoolID, qint16 intFormNo, bool bPrint,
    bool bBlank, qint16 intLEAHeader)
{
    ReportPrintRequest r = infantRequest(QStringLiteral("INFANTFUNDINGALLOCATIONDATA"), lngDistrictID, lngCountyID,
        lngYear, lngPeriod, strFiscalYearText, strPeriodText, strCountyName, strDistrictName, lngSchoolID, intFormNo,
        bPrint, bBlank, intLEAHeader);
    // Two periods, two suffixes and six stems give 24 columns. The stem turns fastest: the list
    // starts with IFA.P1AllocSDC1Se, its seventh entry is IFA.P1AllocSDC1SeOp and the last is
    // IFA.P2AllocDISOp, the column named as blankedColumn below.
    QStringList units;
    for (const char* period : {"P1", "P2"}) {
        for (const char* suffix : {"", "Op"}) {
            for (const char* stem : {"SDC1Se", "SDC2Se", "SDC1NSe", "SDC2Nse", "ResSplt", "DIS"})
                units << QStringLiteral("IFA.%1Alloc%2%3").arg(QLatin1String(period), QLatin1String(stem),
                             QLatin1String(suffix));
        }
    }
    // The member district's rates of the allocation's own year, so that a
    // district prints once however many years the rates table holds.
    r.query.sql = QStringLiteral("SELECT LSP.County_Id, LSP.School_District_ID, LSP.SchoolDistrictName, "
                                 "IFA.SelpaAuDist, ")
        + units.join(QStringLiteral(", "))
        + QStringLiteral(", LSP.Au_County, LSP.SDCrate "
                         "FROM InfantFundingAllocation IFA INNER JOIN LeaSelpaParams LSP "
                         "ON IFA.SelpaAuDist = LSP.School_District_ID AND IFA.SelpaAuDistSchoolId = LSP.School_ID "
                         "AND IFA.COUNTY_ID = LSP.Au_County AND IFA.FISCAL_YEAR = LSP.Fiscal_Year "
                         "INNER JOIN Param ON IFA.FISCAL_YEAR = Param.Fiscal_Year")
        + LeaFilter.arg(QStringLiteral("IFA"));
    // The key applies to the IFA alias, so it selects the allocating LEA; member districts come in
    // through the join. Because the joins are inner, an allocation row without a matching
    // LeaSelpaParams row or Param year is left out.
    r.query.params = leaKey(lngCountyID, lngSchoolID, lngDistrictID, lngYear, lngPeriod);
    r.blankedColumn = QStringLiteral("P2AllocDISOp");
    r.title = QStringLiteral("SELPA Infant Funding Ages 0-2 Program Allocation Report");
    r.printedLineEnd = false;
    r.emptyLineEnd = false;
    runTrapped("PrintInfantFundingAllocationData", r);
}

QString PrintInfantFundingAllocation(const QString& strKey, qint32 lngDistrictID, qint32 lngCountyID, qint32 lngYear,
    qint32 lngPeriod, const QString& strFiscalYearText, const QString& strPeriodText, const QString& strCountyName,
    const QString& strDistrictName, qint32 lngSchoolID, qint16 intFormNo, bool bPrint, bool /*bBlank*/,
    qint16 /*intLEAHeader*/)
{
    // Blank form and LEA header are fixed at false and 1 whatever the caller passes.
    ReportPrintRequest r = infantRequest(strKey, lngDistrictID, lngCountyID, lngYear, lngPeriod, strFiscalYearText,
        strPeriodText, strCountyName, strDistrictName, lngSchoolID, intFormNo, bPrint, false, 1);
    // No condition links the two tables: each entitlement row is paired with every EdpNumber row
    // whose TableName matches, so a second match would return it twice. The filter is written out
    // because LeaFilter brings its own WHERE, but the markers must keep leaKey's order.
    r.query.sql = QStringLiteral("SELECT IFP.*, EdpNumber.* FROM INFANTFUNDINGBP IFP, EdpNumber "
                                 "WHERE upper(EdpNumber.TableName) = 'INFANTFUNDINGBP' AND IFP.COUNTY_ID = ? "
                                 "AND IFP.SCHOOL_ID = ? AND IFP.SCHOOL_DISTRICT_ID = ? AND IFP.FISCAL_YEAR = ? "
                                 "AND IFP.PERIOD_ID = ?");
    r.query.params = leaKey(lngCountyID, lngSchoolID, lngDistrictID, lngYear, lngPeriod);
    r.title = QStringLiteral("Infant Entitlement");
    r.certificateNumber = false;
    r.printedLead = QStringLiteral("\t\t");
    r.printedLineEnd = false;
    r.silentWhenEmpty = true;
    r.notesPreview = true;
    // Declared outside the trapped call so that it can be returned afterwards. If the sequence
    // fails before giving an outcome, the text is still empty, the same answer as for a key
    // without a report.
    QString result;
    platform::errors::trap(QStringLiteral("modMain"), QStringLiteral("PrintInfantFundingAllocation"), [&] {
        switch (runReportPrintSequence(r)) {
        case SequenceOutcome::NoReport:
            result.clear();
            break;
        case SequenceOutcome::NoRecords:
            result = QStringLiteral("No Records to Print");
            break;
        case SequenceOutcome::Output:
            result = QStringLiteral("Report Printed");
            break;
        }
    });
    return result;
}

std::span<const InfantFundingReport> infantFundingRunReports()
{
    // The array must be static, since the span only points at it and would dangle once a local
    // array was gone. PrintInfantFundingAllocation does not fit the routine type, as it returns a
    // QString.
    static constexpr InfantFundingReport Reports[] = {
        {" Infant Funding Allocation ", "INFANTFUNDINGALLOCATIONDATA", &PrintInfantFundingAllocationData},
        {" Infant Funding Transfer ", "INFANTFUNDINGTRANSFER", &PrintInfantFundingTransfer},
        {" Infant Funding Justification ", "INFANTFUNDINGJUSTIFICATION", &PrintInfantFundingJustification},
    };
    return Reports;
}

} // namespace printing::modMain
