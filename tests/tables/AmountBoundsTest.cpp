// The import bound of every amount column is what the program itself can
// store there: the widest value its entry boxes take and, for a column a
// calculation writes, the widest its formula gives from its terms at their
// widest. Derived here from the pages' field descriptions, the formula
// tables of the calculation and of the screens' saves, the figures screens
// sum over rows of other tables, and the totals a screen writes without a
// formula table, so that a box made wider, or a new total, cannot leave the
// import refusing what a save stored.

#include "app/ReferenceTables.h"
#include "calculation/modGeneralRoutines.h"
#include "core/AmountBounds.h"
#include "exchange/import/ImportTables.h"
#include "exchange/text_import/TextImportCheck.h"
#include "screens/ScreenCatalogue.h"
#include "screens/charter/SaveTotalTables.h"
#include "screens/common/RowSums.h"
#include "tests/tables/BuiltScreenPages.h"

#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "tests/support/FreshInstallation.h"

#include <QHash>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using platform::db::Catalog;
using platform::db::TableKind;

// The whole values a column can hold, lowest to highest.
struct Span {
    double low = 0;
    double high = 0;
};

Span spanOfBox(const entry::FieldDescription& field)
{
    const double widest = std::pow(10.0, field.digits) - 1;
    return {field.negativeAllowed ? -widest : 0, widest};
}

Span joined(const Span& a, const Span& b)
{
    return {std::min(a.low, b.low), std::max(a.high, b.high)};
}

// The characters of the widest whole part of the span, its sign included.
qsizetype charactersOf(const Span& span)
{
    const auto digits = [](double whole) { return qsizetype(QString::number(whole, 'f', 0).size()); };
    return std::max(digits(span.high), digits(span.low));
}

QString keyOf(const QString& table, const QString& column)
{
    return platform::db::foldedIdentifier(table) + QLatin1Char('.') + platform::db::foldedIdentifier(column);
}

// Every box of every page, by table and column: the widest values typed.
QHash<QString, Span> boxSpans()
{
    QHash<QString, Span> spans;
    for (const tests::BuiltScreenPage& page : tests::builtScreenPages()) {
        for (const entry::FieldDescription& field : page.description.fields) {
            if (field.kind != entry::FieldKind::Number && field.kind != entry::FieldKind::Skipped)
                continue;
            for (const QString& column : page.columnsOf(field.name)) {
                const QString key = keyOf(page.table, column);
                spans.insert(key, spans.contains(key) ? joined(spans.value(key), spanOfBox(field)) : spanOfBox(field));
            }
        }
    }
    return spans;
}

// What a formula table writes into its targets from its operands' spans
// (each step reading the targets written before it); an operand with no
// span is named in unknown.
void addFormulaSpans(
    const QString& table, const sumforge::FormulaTable& formulas, QHash<QString, Span>& spans, QStringList& unknown)
{
    for (const sumforge::FormulaStep& step : formulas) {
        std::vector<Span> terms;
        for (const QString& operand : step.operands) {
            const QString key = keyOf(table, operand);
            if (!spans.contains(key))
                unknown << key;
            terms.push_back(spans.value(key));
        }
        Span result;
        switch (step.operation) {
        case formulas::Operation::Sum:
            for (const Span& term : terms) {
                result.low += term.low;
                result.high += term.high;
            }
            break;
        case formulas::Operation::Difference:
            result = {terms[0].low - terms[1].high, terms[0].high - terms[1].low};
            break;
        case formulas::Operation::Copy:
            result = terms[0];
            break;
        }
        const QString target = keyOf(table, step.target);
        spans.insert(target, spans.contains(target) ? joined(spans.value(target), result) : result);
    }
}

// A figure a screen sums over rows of other tables is bounded for as many
// rows as can occur: a thousand, a county office's districts of residence or
// a region's member districts.
constexpr double MostSummedRows = 1000;

// What the row sums write into their figures from their terms' spans; a
// term's column with no span is named in unknown.
void addRowSumSpans(QHash<QString, Span>& spans, QStringList& unknown)
{
    for (const screens::RowSum& sum : screens::rowSums()) {
        Span result;
        for (const screens::RowSumTerm& term : sum.terms) {
            for (const char* column : term.columns) {
                const QString key = keyOf(QLatin1String(term.table), QLatin1String(column));
                if (!spans.contains(key))
                    unknown << key;
                result.low += MostSummedRows * spans.value(key).low;
                result.high += MostSummedRows * spans.value(key).high;
            }
        }
        const QString target = keyOf(QLatin1String(sum.table), QLatin1String(sum.column));
        spans.insert(target, spans.contains(target) ? joined(spans.value(target), result) : result);
    }
}

// The totals screens write without a formula table: the SELPA allocation's
// A-5 (A-3 + A-4), added up by its save, and the infant funding's allocated
// total of the four allocated lines, which its opening fills with the row
// sums of the SELPA's region.
const std::pair<const char*, sumforge::FormulaTable> TotalsOutsideFormulaTables[] = {
    {"SelpaADAAlloc",
        {{QStringLiteral("TotalAllocated"), formulas::Operation::Sum,
            {QStringLiteral("AttCOEAllocated"), QStringLiteral("AttCoeDistFundADAAllocated")}}}},
    {"InfantFunding",
        {{QStringLiteral("InAllocTotal"), formulas::Operation::Sum,
            {QStringLiteral("InAllocSDC1"), QStringLiteral("InAllocSDC2"), QStringLiteral("InAllocRs"),
                QStringLiteral("InAllocDIS")}}}},
};

class AmountBoundsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
        db.open(installation.databasePath());
    }

    tests::FreshInstallation installation{tests::DemoData::Excluded};
    platform::db::Connection db;
};

TEST_F(AmountBoundsTest, EachAmountColumnIsBoundedByWhatItsBoxesAndFormulasStore)
{
    const Catalog catalog(db);
    QHash<QString, Span> spans = boxSpans();
    // A further table's column that no box shows (the county charter track
    // page has no tuition lines) is held to the widest box of its table.
    QHash<QString, Span> widestBoxOfTable;
    for (auto it = spans.cbegin(); it != spans.cend(); ++it) {
        const QString table = it.key().section(QLatin1Char('.'), 0, 0);
        widestBoxOfTable.insert(table, joined(widestBoxOfTable.value(table), it.value()));
    }
    for (const platform::db::TableInfo& table : catalog.tables()) {
        if (table.kind != TableKind::Table || !exchange::isImportFurtherTable(table.name))
            continue;
        for (const platform::db::ColumnInfo& column : catalog.columns(table.name)) {
            const QString key = keyOf(table.name, column.name);
            if (core::isAmountColumn(column) && !spans.contains(key))
                spans.insert(key, widestBoxOfTable.value(platform::db::foldedIdentifier(table.name)));
        }
    }
    QStringList unknown;
    for (const QString& code : sumforge::modGeneralRoutines::calculationFormCodes()) {
        const sumforge::FormulaTable* formulas = sumforge::modGeneralRoutines::formulaTableOf(code);
        if (formulas && catalog.hasTable(code, TableKind::Table))
            addFormulaSpans(code, *formulas, spans, unknown);
    }
    for (const screens::charter::SaveTotalTable& saved : screens::charter::saveTotalTables()) {
        EXPECT_TRUE(catalog.hasTable(QLatin1String(saved.table), TableKind::Table)) << saved.table;
        addFormulaSpans(QLatin1String(saved.table), saved.totals(), spans, unknown);
    }
    // A reference table's amount, which the reference-table refresh writes
    // and no box shows, is taken at the least bound of the program's tables,
    // of either sign.
    const qsizetype least = core::LeastProgramAmountCharacters;
    const Span leastSpan{-(std::pow(10.0, least - 1) - 1), std::pow(10.0, least) - 1};
    for (const QString& table : app::referenceTables(db)) {
        for (const platform::db::ColumnInfo& column : catalog.columns(table)) {
            const QString key = keyOf(table, column.name);
            if (core::isAmountColumn(column) && !spans.contains(key))
                spans.insert(key, leastSpan);
        }
    }
    addRowSumSpans(spans, unknown);
    for (const auto& [table, totals] : TotalsOutsideFormulaTables)
        addFormulaSpans(QLatin1String(table), totals, spans, unknown);
    EXPECT_TRUE(unknown.isEmpty()) << "operands no box or formula fills: " << unknown.join(QLatin1Char(' ')).toStdString();
    QStringList wrong;
    for (const platform::db::TableInfo& table : catalog.tables()) {
        if (table.kind != TableKind::Table)
            continue;
        const bool further = exchange::isImportFurtherTable(table.name);
        for (const platform::db::ColumnInfo& column : catalog.columns(table.name)) {
            if (!core::isAmountColumn(column))
                continue;
            const QString key = keyOf(table.name, column.name);
            qsizetype expected = core::LeastProgramAmountCharacters;
            if (spans.contains(key)) {
                expected = charactersOf(spans.value(key));
                if (!further)
                    expected = std::max(expected, core::LeastProgramAmountCharacters);
            }
            const qsizetype bound = core::amountWholeCharacters(table.name, column.name);
            if (bound != expected)
                wrong << QStringLiteral("%1: %2, not %3").arg(key).arg(expected).arg(bound);
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// The derivation reads every screen of the catalogue whose boxes are page
// descriptions; the two others keep their boxes within the least bound.
TEST(BuiltScreenPages, HoldEveryScreenOfTheCatalogue)
{
    const QStringList boxesOfTheirOwn{QStringLiteral("BRL_SD_CSP_NEW"), QStringLiteral("ADATRANSFER")};
    QStringList described;
    for (const tests::BuiltScreenPage& page : tests::builtScreenPages())
        described << page.formCode.toUpper();
    for (const app::ScreenCatalogueLine& line : screens::screenCatalogue()) {
        const QString code = QString::fromLatin1(line.formCode).toUpper();
        if (line.window && !boxesOfTheirOwn.contains(code)) {
            EXPECT_TRUE(described.contains(code)) << line.formCode << " is not among tests::builtScreenPages()";
        }
    }
}

} // namespace
