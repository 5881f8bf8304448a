/*
 * Checks the computed columns of a charter school's ADA allocation row against hand-worked sums.
 * Each case stores a row in the test database, sets the figures the formula table mentions to 0,
 * writes the case's figures over them and runs the totals on that row. The formula table serves
 * twice, as the list of columns to clear and as the list of targets to check. A last test needs no
 * database and pins the table's order and the operands of two of its steps.
 */
#include "screens/charter/ATTCSFUNDADAALLOCATION/AttCsFundADAAllocationTotals.h"

#include "platform/value/Value.h"
#include "screens/charter/common/TotalsRunner.h"

#include "tests/entry/EntryTestDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using screens::charter::attCsFundADAAllocationTotals;
using Figures = std::map<QString, double>;

// The position in this list sets the figure a span gets in everyCellItsOwnFigure, and the texts
// are the endings of the column names, so a reordering changes the expected sums.
const QStringList Spans{"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"};
// The position here sets the power of ten: the first line has weight 1, the fifth 10000.
const QStringList Lines{"CountyCommunitySchools", "SpEd_SpecialDayClass", "SpEd_56366", "ExtYearSpEd_56366", "Other"};

// The entered figures may name computed columns too; that is how a case plants an old total that
// the run has to replace.
struct TotalsCase {
    const char* name;
    Figures entered;
    Figures expected; // every other computed column 0
};

// Prints the case by its name in gtest's messages in place of its raw bytes.
void PrintTo(const TotalsCase& c, std::ostream* out) { *out << c.name; }

// Line n (0 = D-1) at weight 10^n, span s at s + 1, classroom-based parts at
// three times that: a figure that lands in the wrong total shows in its sum.
Figures everyCellItsOwnFigure()
{
    Figures figures;
    for (qsizetype line = 0; line < Lines.size(); ++line)
        for (qsizetype span = 0; span < Spans.size(); ++span) {
            double weight = 1;
            for (qsizetype i = 0; i < line; ++i)
                weight *= 10;
            const QString column = Lines[line] + u'_' + Spans[span];
            figures[column] = weight * double(span + 1);
            figures[column + QStringLiteral("_CB")] = 3 * weight * double(span + 1);
        }
    return figures;
}

// A stored allocation row with 0 in every figure the totals read or write,
// the entered figures written over it.
class FundAdaAllocationTotals : public entry_test::EntryTestDatabase,
                                public ::testing::WithParamInterface<TotalsCase> {
protected:
    std::unique_ptr<platform::db::Recordset> rowWith(const Figures& entered)
    {
        execute(QStringLiteral("INSERT INTO AttCsFundADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID) "
                               "VALUES (2017, 2, 51, 10512, 5130021, 51, 61020)"));
        // The query has no filter, so the row just inserted must be the only one in the table.
        auto row = core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM AttCsFundADAAllocation"));
        // Targets and operands are both cleared, so a sum does not depend on what the insert left
        // in columns it did not name. A column used by several steps is simply set to 0 again.
        for (const formulas::FormulaStep& step : attCsFundADAAllocationTotals())
            for (const QString& column : QStringList{step.target} + step.operands)
                row->setValue(column, 0.0);
        // This has to follow the clearing, which would otherwise wipe the entered figures.
        for (const auto& [column, figure] : entered)
            row->setValue(column, figure);
        return row;
    }
};

// Every target in the table is compared, not just those the case names, so a figure that leaks
// into an unrelated total fails against the default of 0.
TEST_P(FundAdaAllocationTotals, EveryComputedColumnIsThePlainSumOfItsCells)
{
    auto row = rowWith(GetParam().entered);
    screens::charter::runTotals(*row, QStringLiteral("AttCsFundADAAllocation"));
    QStringList targets;
    for (const formulas::FormulaStep& step : attCsFundADAAllocationTotals()) {
        targets << step.target;
        const auto expected = GetParam().expected.find(step.target);
        EXPECT_DOUBLE_EQ(row->value(step.target).toDouble(),
            expected == GetParam().expected.end() ? 0.0 : expected->second)
            << step.target.toStdString();
    }
    // The entered cells and the flags stay as they were.
    for (const auto& [column, figure] : GetParam().entered) {
        // An entered column that is also a target is left out here, since the run overwrites it:
        // the 99 entered in ADATotal_Total becomes 4 in the stale case.
        if (!targets.contains(column)) {
            EXPECT_DOUBLE_EQ(row->value(column).toDouble(), figure) << column.toStdString();
        }
    }
}

// In every_cell_its_own_figure a line total is its weight times 1 + 2 + 3 + 4, so the first line
// gives 10 and the second 100. A span total adds the five weights, 11111 times the span's number,
// and the grand total is 11111 + 22222 + 33333 + 44444 = 111110; the _CB sums are three times as
// large. In the classroom-based case 5 - 1.5 + 2.25 gives 5.75, so negative figures are
// subtracted. The flags case shows that sharing the Other_ prefix does not bring a column into
// Other_Total.
INSTANTIATE_TEST_SUITE_P(Cases, FundAdaAllocationTotals,
    ::testing::Values(TotalsCase{"all_zero", {}, {}},
        TotalsCase{"first_span_of_each_plain_line",
            {{"CountyCommunitySchools_GradesTKTO3", 1.25}, {"SpEd_SpecialDayClass_GradesTKTO3", 2},
                {"SpEd_56366_GradesTKTO3", 0.5}, {"ExtYearSpEd_56366_GradesTKTO3", 0.25}, {"Other_GradesTKTO3", 3}},
            {{"CountyCommunitySchools_Total", 1.25}, {"SpEd_SpecialDayClass_Total", 2}, {"SpEd_56366_Total", 0.5},
                {"ExtYearSpEd_56366_Total", 0.25}, {"Other_Total", 3}, {"ADATotal_GradesTKTO3", 7},
                {"ADATotal_Total", 7}}},
        // A classroom-based part larger than its plain cell is added up as typed.
        TotalsCase{"classroom_based_only_into_classroom_based",
            {{"CountyCommunitySchools_Grades4TO6_CB", 5}, {"SpEd_SpecialDayClass_Grades9TO12_CB", -1.5},
                {"Other_Grades7TO8_CB", 2.25}, {"Other_Grades7TO8", 1}},
            {{"CountyCommunitySchools_Total_CB", 5}, {"SpEd_SpecialDayClass_Total_CB", -1.5},
                {"Other_Total_CB", 2.25}, {"Other_Total", 1}, {"ADATotal_Grades4TO6_CB", 5},
                {"ADATotal_Grades9TO12_CB", -1.5}, {"ADATotal_Grades7TO8_CB", 2.25}, {"ADATotal_Grades7TO8", 1},
                {"ADATotal_Total", 1}, {"ADATotal_Total_CB", 5.75}}},
        TotalsCase{"every_cell_its_own_figure", everyCellItsOwnFigure(),
            {{"CountyCommunitySchools_Total", 10}, {"SpEd_SpecialDayClass_Total", 100}, {"SpEd_56366_Total", 1000},
                {"ExtYearSpEd_56366_Total", 10000}, {"Other_Total", 100000}, {"CountyCommunitySchools_Total_CB", 30},
                {"SpEd_SpecialDayClass_Total_CB", 300}, {"SpEd_56366_Total_CB", 3000},
                {"ExtYearSpEd_56366_Total_CB", 30000}, {"Other_Total_CB", 300000}, {"ADATotal_GradesTKTO3", 11111},
                {"ADATotal_Grades4TO6", 22222}, {"ADATotal_Grades7TO8", 33333}, {"ADATotal_Grades9TO12", 44444},
                {"ADATotal_GradesTKTO3_CB", 33333}, {"ADATotal_Grades4TO6_CB", 66666},
                {"ADATotal_Grades7TO8_CB", 99999}, {"ADATotal_Grades9TO12_CB", 133332}, {"ADATotal_Total", 111110},
                {"ADATotal_Total_CB", 333330}}},
        // The grand totals add the span totals, never the Total column of a line.
        TotalsCase{"stale_totals_are_replaced",
            {{"CountyCommunitySchools_Total", 99}, {"Other_Total_CB", 99}, {"ADATotal_Total", 99},
                {"SpEd_56366_Grades9TO12", 4}},
            {{"SpEd_56366_Total", 4}, {"ADATotal_Grades9TO12", 4}, {"ADATotal_Total", 4}}},
        TotalsCase{"flags_enter_no_total",
            {{"Other_Opportunity", 1}, {"Other_SpecializedSecondarySchools", 1}, {"Other_Grades4TO6", 2}},
            {{"Other_Total", 2}, {"ADATotal_Grades4TO6", 2}, {"ADATotal_Total", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The order matters because some targets are operands of later steps: the ADATotal span totals
// stand at index 8 to 15, ahead of the grand totals at 18 and 19 that add them.
TEST(FundAdaAllocationTotalsTable, TwentyTotalsInTheirOrder)
{
    QStringList targets;
    for (const formulas::FormulaStep& step : attCsFundADAAllocationTotals())
        targets << step.target;
    // List equality compares order as well as content, so a moved, missing or repeated step fails.
    EXPECT_EQ(targets,
        (QStringList{"CountyCommunitySchools_Total", "CountyCommunitySchools_Total_CB", "SpEd_SpecialDayClass_Total",
            "SpEd_SpecialDayClass_Total_CB", "SpEd_56366_Total", "SpEd_56366_Total_CB", "ExtYearSpEd_56366_Total",
            "ExtYearSpEd_56366_Total_CB", "ADATotal_GradesTKTO3", "ADATotal_Grades4TO6", "ADATotal_Grades7TO8",
            "ADATotal_Grades9TO12", "ADATotal_GradesTKTO3_CB", "ADATotal_Grades4TO6_CB", "ADATotal_Grades7TO8_CB",
            "ADATotal_Grades9TO12_CB", "Other_Total", "Other_Total_CB", "ADATotal_Total", "ADATotal_Total_CB"}));
    // A line total adds across the four spans of its line.
    EXPECT_EQ(attCsFundADAAllocationTotals().front().operands,
        (QStringList{"CountyCommunitySchools_GradesTKTO3", "CountyCommunitySchools_Grades4TO6",
            "CountyCommunitySchools_Grades7TO8", "CountyCommunitySchools_Grades9TO12"}));
    // Index 8 is ADATotal_GradesTKTO3 in the order checked above; a span total adds down the five
    // lines, from their cells and not from their totals.
    EXPECT_EQ(attCsFundADAAllocationTotals()[8].operands,
        (QStringList{"CountyCommunitySchools_GradesTKTO3", "SpEd_SpecialDayClass_GradesTKTO3",
            "SpEd_56366_GradesTKTO3", "ExtYearSpEd_56366_GradesTKTO3", "Other_GradesTKTO3"}));
}

} // namespace
