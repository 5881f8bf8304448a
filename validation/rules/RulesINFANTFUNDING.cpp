/*
 * Checks that the infant funding figures of one school agree across three tables: the main
 * InfantFunding record, its InfantFundingAllocation rows and its InfantFundingTransfer rows. The
 * screen record supplies only the five-part key; every compared figure is read from the database.
 * Allocation columns are summed over the rows, empty sums are turned into zeros by orZero or
 * pairOrZeros, and the results are compared with totals of the main record. The rules run in a
 * fixed order, and a run-time error in one of them prevents the later ones from being reached.
 */
#include "validation/modRulesSELPA.h"

#include "validation/engine/Amount.h"
#include "validation/engine/CurrentDatabase.h"
#include "validation/engine/Record.h"
#include "validation/engine/RecordPosition.h"
#include "validation/engine/RuleRunner.h"

#include "platform/db/Connection.h"

#include <QStringList>

#include <stdexcept>

namespace ruleforge::modRulesSELPA {

using platform::KeyedCollection;
using platform::Value;
using platform::db::Connection;
using platform::db::Recordset;

namespace {

// Fills in the severity and the empty column number shared by all infant funding rules; the line
// letter varies here, as rules point at lines A, B and D.
RuleText infantRule(const QString& lineLetter, const QString& lineNumber, const QString& fieldName,
    const QString& caption, const QString& message)
{
    return {.severity = ErrorSeverity,
        .lineLetter = lineLetter,
        .lineNumber = lineNumber,
        .columnNo = QString(),
        .fieldName = fieldName,
        .caption = caption,
        .message = message};
}

// The placeholder takes P1 or P2 when allocatedP1Rule and allocatedP2Rule are built. Constants at
// this level are initialised in the order they are written, so this text must stay above those two
// rules.
const QString allocatedUnitsMessage = QStringLiteral(
    "Sum of %1 Allocated Units (B-1 to B-6) of all records of Allocation must be equal to Total Allocated of "
    "Infant Funding + (Sum of Transfer In - Sum of Transfer Out) of all records of Transfer");
const QString disFteMessage =
    QStringLiteral("DIS FTE Certificated or Classified of Allocation must be greater than zero");

const RuleText noAllocationRule = infantRule(QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("InSeSDC1"),
    QStringLiteral("Allocation"), QStringLiteral("Allocation must have at least one record"));
const RuleText operatedP1Rule =
    infantRule(QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("InAllocTotal"), QStringLiteral("Total"),
        QStringLiteral(
            "Sum of P1 Operated Units of all records of Allocation must be equal to Total Operated of Infant Funding"));
const RuleText operatedP2Rule =
    infantRule(QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("InAllocTotal"), QStringLiteral("Total"),
        QStringLiteral(
            "Sum of P2 Operated Units of all records of Allocation must be equal to Total Operated of Infant Funding"));
const RuleText justificationRule = infantRule(QStringLiteral("D"), QStringLiteral("1"), QStringLiteral("Justification"),
    QStringLiteral("Justification for redistribution of Units"), QStringLiteral("Justification must be filled"));
const RuleText certificatedRule =
    infantRule(QStringLiteral("A"), QStringLiteral("6"), QStringLiteral("InDTSCert"), QStringLiteral("Certificated"),
        QStringLiteral(
            "Sum of DIS FTE Certificated of Allocation must be equal to DIS FTE Certificated of Infant Funding"));
const RuleText classifiedRule = infantRule(QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("InDTSClass"),
    QStringLiteral("Classified"),
    QStringLiteral("Sum of DIS FTE Classified of Allocation must be equal to DIS FTE Classified of Infant Funding"));
const RuleText allocatedP1Rule = infantRule(QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("InAllocTotal"),
    QStringLiteral("Total"), allocatedUnitsMessage.arg(QStringLiteral("P1")));
const RuleText allocatedP2Rule = infantRule(QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("InAllocTotal"),
    QStringLiteral("Total"), allocatedUnitsMessage.arg(QStringLiteral("P2")));
const RuleText disCertificatedRule = infantRule(QStringLiteral("B"), QStringLiteral("7"), QStringLiteral("InDTSCert"),
    QStringLiteral("Certificated"), disFteMessage);
const RuleText disClassifiedRule = infantRule(QStringLiteral("B"), QStringLiteral("8"), QStringLiteral("InDTSClass"),
    QStringLiteral("Classified"), disFteMessage);

// The six unit columns of a period, operated (suffix "Op") or allocated.
QStringList unitColumns(const QString& period, const QString& suffix)
{
    // Period P1 with suffix Op gives P1AllocSDC1SeOp through P1AllocDISOp; an empty suffix gives
    // P1AllocSDC1Se through P1AllocDIS.
    QStringList columns;
    // These pieces go into the column names exactly as spelled.
    for (const char* kind : {"SDC1Se", "SDC2Se", "SDC1NSe", "SDC2Nse", "ResSplt", "DIS"})
        columns << period + QStringLiteral("Alloc") + QLatin1String(kind) + suffix;
    return columns;
}

// The sum over the rows of a per-row sum, as the database adds it up: a row
// with an empty term adds nothing, and no row to add leaves the sum empty.
Amount sumOverRows(Recordset& rows, const QStringList& terms)
{
    const Record row(rows);
    // Starts out unknown rather than 0, so a caller can tell that nothing was added from a real
    // sum of 0.
    Amount total;
    if (hasNoRecords(rows))
        return total;
    forEachRecord(rows, [&] {
        // With two terms, rows of 3 and 2, 4 and empty, 1 and 1 give 5 + 2 = 7: the 4 is dropped
        // along with its empty partner.
        const Amount value = row.sum(terms);
        if (value.isKnown())
            total = total.isKnown() ? total + value : value;
    });
    return total;
}

// For sums fetched on their own, where having nothing to add counts as 0.
Amount orZero(const Amount& amount)
{
    return amount.isKnown() ? amount : Amount(0.0);
}

// Two sums fetched together: when either is empty both count as 0.
std::pair<Amount, Amount> pairOrZeros(const Amount& first, const Amount& second)
{
    // One unknown sum discards the other as well: 12 and unknown become 0 and 0, so the rule for
    // the known period then compares 0 too.
    if (!first.isKnown() || !second.isKnown())
        return {Amount(0.0), Amount(0.0)};
    return {first, second};
}

} // namespace

// Compares allocated with operated units kind by kind, not by total. SDC1 at 3 allocated and 2
// operated with Rs at 1 and 2 counts as redistributed, although both sides add up to 4.
// RulesINFANTFUNDING uses the result to decide whether a justification is needed.
bool UnitsRedistributed(const Recordset& mainRecord)
{
    const Record record(mainRecord);
    Truth redistributed = false;
    for (const char* kind : {"SDC1", "SDC2", "Rs", "DIS"}) {
        redistributed = redistributed
            || record.amount(QStringLiteral("InAlloc") + QLatin1String(kind))
                != record.amount(QStringLiteral("InOp") + QLatin1String(kind));
    }
    return redistributed.isTrue();
}

std::shared_ptr<Recordset> RulesINFANTFUNDING(Recordset& CurrentValues, KeyedCollection*)
{
    const auto policy = ErrorPolicy::trapped(
        QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("InfantFunding"));
    return runRuleSet(policy, CurrentValues, Residence::NotCarried, [&](FailureWriter& writer) {
        const Record screen(CurrentValues);
        // The order must match the question marks in keyCondition, because the values are bound by
        // position.
        const std::vector<Value> key{screen.value(QStringLiteral("School_District_ID")),
            screen.value(QStringLiteral("School_ID")), screen.value(QStringLiteral("County_ID")),
            screen.value(QStringLiteral("Fiscal_Year")), screen.value(QStringLiteral("Period_ID"))};
        // Shared by the queries on all three tables, so each of them needs these five columns. The
        // leading space separates it from the table name.
        const QString keyCondition = QStringLiteral(
            " WHERE SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND COUNTY_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?");

        // Used only when the validation has no current connection; it must live as long as the
        // reference below.
        Connection own;
        Connection& connection = ValidationDatabase::currentOr(own);
        // Fetched once and then walked again for each sum below.
        const auto allocations =
            connection.query(QStringLiteral("SELECT * FROM InfantFundingAllocation") + keyCondition, key);
        const auto main = connection.query(QStringLiteral("SELECT * FROM InfantFunding") + keyCondition, key);
        const Record mainRecord(*main);
        const bool hasMain = !hasNoRecords(*main);
        // The main record's totals count as 0 when there is no main record;
        // an empty total is a run-time error when its rule is reached.
        const auto mainFigure = [&](const char* column) {
            // The figure is read when a rule asks for it, not up front, so rules placed before an
            // empty total have already written their rows. Without a main record, an operated sum
            // of 5 is compared with 0 and fails.
            return hasMain ? Amount::required(mainRecord.value(QLatin1String(column))) : Amount(0.0);
        };

        // There is no return here: the remaining rules still run, with the allocation sums
        // counting as 0, and may add rows of their own.
        if (allocations->recordCount() == 0)
            writer.write(noAllocationRule);

        // Both periods are held against the same InOpTotal. Sums of 10 and 12 with a total of 10
        // break only the P2 rule; if the P2 sum is unknown, both become 0 and both rules fail.
        const auto [operatedP1, operatedP2] =
            pairOrZeros(sumOverRows(*allocations, unitColumns(QStringLiteral("P1"), QStringLiteral("Op"))),
                sumOverRows(*allocations, unitColumns(QStringLiteral("P2"), QStringLiteral("Op"))));
        if ((operatedP1 != mainFigure("InOpTotal")).isTrue())
            writer.write(operatedP1Rule);
        if ((operatedP2 != mainFigure("InOpTotal")).isTrue())
            writer.write(operatedP2Rule);

        // An empty justification counts as no justification.
        if (UnitsRedistributed(*main) && mainRecord.text(QStringLiteral("Justification")).trimmed().isEmpty())
            writer.write(justificationRule);

        // Each FTE column is summed alone, so an allocation row with only one of the two filled
        // still counts towards that one.
        const Amount certificated = orZero(sumOverRows(*allocations, {QStringLiteral("InDTSCert")}));
        if ((certificated != mainFigure("InDTSCert")).isTrue())
            writer.write(certificatedRule);
        const Amount classified = orZero(sumOverRows(*allocations, {QStringLiteral("InDTSClass")}));
        if ((classified != mainFigure("InDTSClass")).isTrue())
            writer.write(classifiedRule);

        // The empty suffix selects the allocated columns instead of the operated ones.
        const auto [allocatedP1, allocatedP2] =
            pairOrZeros(sumOverRows(*allocations, unitColumns(QStringLiteral("P1"), QString())),
                sumOverRows(*allocations, unitColumns(QStringLiteral("P2"), QString())));
        const QStringList transferUnits{
            QStringLiteral("TrSDC1"), QStringLiteral("TrSDC2"), QStringLiteral("TrRs"), QStringLiteral("TrDIS")};
        // Sums the four transfer columns over the rows of one TrType: 1 for transfers in, 2 for
        // transfers out. No matching rows give 0.
        const auto transfers = [&](int type) {
            // Works on a copy, so the shared key keeps its five values. The type goes last because
            // its condition is appended last.
            std::vector<Value> params = key;
            params.push_back(type);
            const auto rows = connection.query(QStringLiteral("SELECT * FROM InfantFundingTransfer") + keyCondition
                    + QStringLiteral(" AND TrType = ?"),
                params);
            return orZero(sumOverRows(*rows, transferUnits));
        };
        const Amount transfersIn = transfers(1);
        const Amount transfersOut = transfers(2);
        // A total of 10 with 3 units in and 1 out gives 10 + (3 - 1) = 12, and the P1 and P2
        // allocated sums must each be 12.
        const Amount allocatedWithTransfers = mainFigure("InAllocTotal") + (transfersIn - transfersOut);
        if ((allocatedWithTransfers != allocatedP1).isTrue())
            writer.write(allocatedP1Rule);
        if ((allocatedWithTransfers != allocatedP2).isTrue())
            writer.write(allocatedP2Rule);

        // Adds P1 and P2 operated DIS units within each row first, so a row with either one empty
        // adds nothing.
        Amount disOperated =
            sumOverRows(*allocations, {QStringLiteral("P1AllocDISOp"), QStringLiteral("P2AllocDISOp")});
        // Certificated and classified are added per row here, unlike the separate sums above: a
        // row with one of them empty drops out entirely.
        Amount disFte = sumOverRows(*allocations, {QStringLiteral("InDTSCert"), QStringLiteral("InDTSClass")});
        // The order of these tests matters. Unknown operated units set both figures to 0, which
        // satisfies the rule whatever the FTE sum is; an unknown FTE sum is an error only when the
        // operated units are known.
        if (!disOperated.isKnown()) {
            disOperated = Amount(0.0);
            disFte = Amount(0.0);
        } else if (!disFte.isKnown()) {
            // Ends the rules here; the rows for the rules above have already been written by then.
            throw std::runtime_error("Invalid use of Null");
        }
        // Only the combined FTE is tested, so both lines get a row or neither does. Operated units
        // of 2 with an FTE sum of 0 write two rows; a certificated FTE of 1 with classified 0
        // writes none.
        if ((disOperated > 0 && disFte == 0).isTrue()) {
            writer.write(disCertificatedRule);
            writer.write(disClassifiedRule);
        }
    });
}

} // namespace ruleforge::modRulesSELPA
