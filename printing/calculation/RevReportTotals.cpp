/*
 * Computes the figures that two calculation reports show beyond their bound rows and writes them
 * as label captions through setRevLabel. One report adds up columns of the current row of the
 * recordset it is given; the other ignores that recordset and runs its own sums over brlsdnshs. A
 * Null is treated differently in each: it stops the first report's totals, but counts as zero in
 * the second. The Data ID lookup for grouped reports is a separate entry point that also tells the
 * caller whether the key is a grouped one.
 */
#include "printing/calculation/RevReportTotals.h"

#include "core/clsMyAdoUtils.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/value/Format.h"
#include "printing/calculation/RevReportLabels.h"
#include "printing/calculation/RevReportQueries.h"

#include <stdexcept>

namespace printing::calculation {

namespace {

using platform::Value;

// Figures are rounded only here, when shown; the sums below work on the unrounded values.
const QString AdaFormat = QStringLiteral("#,##0.00");
const QString AmountFormat = QStringLiteral("#,##0");

QString shown(double value, const QString& format)
{
    return platform::format(Value(value), format);
}

// A summed column of the current row; Null cannot be summed.
double figure(const platform::db::Recordset& rows, const char* column)
{
    const Value value = rows.value(QLatin1String(column));
    if (value.isEmptyOrNull())
        throw std::runtime_error(std::string("Invalid use of Null: ") + column);
    return value.toDouble();
}

// Reads every column before it writes the first label, so a Null in one of them throws with all
// five labels still untouched. `rows` must stand on a row. With s1 = 10, charter = 5, s2 = 100 and
// blockGrant = 2, the labels show 10, 15, 100, 115 and 117, in the order written.
void fillRevenueLimitAda(platform::report::Report& report, const platform::db::Recordset& rows)
{
    double s1 = 0;
    for (const char* column : {"AnnNonPubADA", "ExtAnnNonPubADA", "NpsLciAda", "NpsLciExYrAda", "AnnCommADA",
             "P2CtyCommADA", "P2CtySpEdADA", "CountyOfficeSplClass", "SpEdNpNs56366", "ExtSpEdNpNs56366",
             "AnnCtyNpsLci", "AnnCtyNpsLciExt"})
        s1 += figure(rows, column);
    const double charter = figure(rows, "RegChartADA");
    const double s2 = figure(rows, "ElemAda1") + figure(rows, "HIGHada1");
    double blockGrant = 0;
    for (const char* column : {"ADABgEhs", "ADABgURes", "ADABgUNRes", "ADABgCounty", "ADABgCountyWide"})
        blockGrant += figure(rows, column);
    setRevLabel(report, "Section3", QStringLiteral("LABEL21"), shown(s1, AdaFormat));
    setRevLabel(report, "Section3", QStringLiteral("LABEL42"), shown(charter + s1, AdaFormat));
    setRevLabel(report, "Section3", QStringLiteral("LABEL22"), shown(s2, AdaFormat));
    setRevLabel(report, "Section3", QStringLiteral("LABEL23"), shown(charter + s1 + s2, AdaFormat));
    setRevLabel(report, "Section3", QStringLiteral("LABEL45"), shown(blockGrant + s1 + charter + s2, AdaFormat));
}

struct SmallSchoolSums {
    double priorValue = 0;
    double currentValue = 0;
    double priorAda = 0;
    double currentAda = 0;
};

// A sum without GROUP BY returns one row even when no school matches, so there is no test for eof;
// its columns are then Null and become 0. The returned values must follow the member order of
// SmallSchoolSums: both values first, then both ADA sums.
SmallSchoolSums smallSchoolSums(int type, const RevReportRun& run)
{
    auto sums = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT sum(PYAnnSsHADA) AS PyADA, sum(SsHighAllow1) AS PyVal, sum(SsADA) AS CYADA, "
                       "sum(SsHighAllow) AS CyVal FROM brlsdnshs WHERE type = ? AND school_district_id = ? "
                       "AND fiscal_year = ? AND period_id = ?"),
        {Value(type), Value(run.district), Value(run.year), Value(run.period)});
    const auto orZero = [&](const char* column) {
        const Value v = sums->value(QLatin1String(column));
        return v.isEmptyOrNull() ? 0.0 : v.toDouble();
    };
    return {orZero("PyVal"), orZero("CyVal"), orZero("PyADA"), orZero("CYADA")};
}

void fillSmallSchools(platform::report::Report& report, const RevReportRun& run)
{
    const SmallSchoolSums high = smallSchoolSums(1, run);
    const SmallSchoolSums elementary = smallSchoolSums(2, run);
    const auto label = [&](const char* control, double value, const QString& format) {
        setRevLabel(report, "Sect65", QLatin1String(control), shown(value, format));
    };
    label("FHT", high.priorValue, AmountFormat);
    label("FHTC", high.currentValue, AmountFormat);
    label("lblPyElemADA", elementary.priorAda, AdaFormat);
    label("lblCyElemADA", elementary.currentAda, AdaFormat);
    label("lblPyHighADA", high.priorAda, AdaFormat);
    label("lblCyHighADA", high.currentAda, AdaFormat);
    label("FET", elementary.priorValue, AmountFormat);
    label("FETC", elementary.currentValue, AmountFormat);
    // Added from the unrounded sums, so the total can differ from the amounts printed above it:
    // 10.4 and 10.4 show as 10 and 10, their total as 21.
    const double priorTotal = high.priorValue + elementary.priorValue;
    const double currentTotal = high.currentValue + elementary.currentValue;
    label("GT", priorTotal, AmountFormat);
    label("GTC", currentTotal, AmountFormat);
    // The greater total is funded, the current year on a tie.
    const bool prior = priorTotal > currentTotal;
    label("TRTotal", prior ? priorTotal : currentTotal, AmountFormat);
    // The funded ADA follows the year chosen by amount, not the larger ADA: with totals of 500
    // prior and 600 current, the current ADA is shown even if the prior one is higher.
    label("lblTotalFundedAdaNses", prior ? elementary.priorAda : elementary.currentAda, AdaFormat);
    label("lblTotalFundedAdaNshs", prior ? high.priorAda : high.currentAda, AdaFormat);

    auto ids = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT LineItem7, LineItem8, LineItem9, LineItem10, LineItem11, LineItem12, LineItem13, "
                       "LineItem14 FROM EdpNumber WHERE upper(TableName) = 'BRLSDNSHS'"));
    // Without an EdpNumber row the eight Data ID labels keep the captions they have.
    if (ids->eof())
        return;
    // Columns are read by position, so the SELECT order decides the label: LineItem7 goes to
    // lblDataID1 and LineItem14 to lblDataID8. A Null clears its label.
    for (int i = 0; i < 8; ++i) {
        const Value id = ids->value(i);
        setRevLabel(report, "Sect65", QStringLiteral("lblDataID%1").arg(i + 1), id.isNull() ? QString() : id.toString());
    }
}

} // namespace

void fillRevReportTotals(platform::report::Report& report, const platform::db::Recordset& rows, const RevReportRun& run)
{
    const QString upper = run.key.toUpper();
    if (upper == u"BRLSDRLADA")
        fillRevenueLimitAda(report, rows);
    else if (upper == u"BRLSDNSHS")
        fillSmallSchools(report, run);
}

// Expects the key already in upper case, since the list is compared case-sensitively. The result
// depends on the key alone: a grouped key without an EdpNumber row, or with a Null Data ID, still
// gives true.
bool fillGroupedDataId(platform::report::Report& report, const QString& upperKey)
{
    static const QStringList Grouped{QStringLiteral("SCHA"), QStringLiteral("BASICAIDCHOICECALCULATION"),
        QStringLiteral("COVPTCALC"), QStringLiteral("BASICAIDSUPPLEMENTCALCULATION")};
    if (!Grouped.contains(upperKey))
        return false;
    auto id = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT LineItem1 AS MyDataID FROM EdpNumber WHERE upper(TableName) = ?"), {Value(upperKey)});
    if (!id->eof() && !id->value(0).isNull())
        setRevLabel(report, "Sect65", QStringLiteral("lblDataID"), id->value(0).toString());
    return true;
}

} // namespace printing::calculation
