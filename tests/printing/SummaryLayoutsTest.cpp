// The number formats of the district attendance summaries' grand totals.
#include "printing/summary/SummaryLayouts.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::report;

struct SumCase {
    const char* layout;
    const char* column; // the summed field
    const char* format;
};

// The grand total of a field in the report footer; null when there is none.
const ControlLayout* grandTotal(const ReportLayout& layout, const QString& column)
{
    for (const SectionLayout& section : layout.sections) {
        if (section.kind != SectionKind::ReportFooter)
            continue;
        for (const ControlLayout& control : section.controls) {
            if (control.kind == ControlKind::Function && control.dataField == column)
                return &control;
        }
    }
    return nullptr;
}

void PrintTo(const SumCase& c, std::ostream* os) { *os << c.layout << " " << c.column; }

class DistrictSummaryTotals : public ::testing::TestWithParam<SumCase> {};

TEST_P(DistrictSummaryTotals, EachGrandTotalShowsItsLayoutsFormat)
{
    const SumCase& c = GetParam();
    const ReportLayout* layout = printing::summary::summaryLayout(QLatin1String(c.layout));
    ASSERT_TRUE(layout);
    const ControlLayout* total = grandTotal(*layout, QLatin1String(c.column));
    ASSERT_TRUE(total);
    EXPECT_EQ(total->format, QLatin1String(c.format));
}

// The supplement's A-11 totals show no parentheses; every other total does,
// as do the A-11 totals of the other per-district-of-residence summaries.
INSTANTIATE_TEST_SUITE_P(Layouts, DistrictSummaryTotals,
    ::testing::Values(SumCase{"rptATT_SD_SUPPSUMMARY_22", "ELEM_SP_EDU_NONPUB_56836", "#,##0.00"},
        SumCase{"rptATT_SD_SUPPSUMMARY_22", "HIGH_SP_EDU_NONPUB_56836", "#,##0.00"},
        SumCase{"rptATT_SD_SUPPSUMMARY_22", "SP_EDU_NONPUB_56836", "#,##0.00"},
        SumCase{"rptATT_SD_SUPPSUMMARY_22", "SP_EDU_NONPUB_56366", "#,##0.00;(#,##0.00)"},
        SumCase{"rptATT_SD_SUPPSUMMARY_22", "ELEM_SP_EDU_COMM_MandExp", "#,##0.00;(#,##0.00)"},
        SumCase{"rptATT_SD_SUPPSUMMARY_22", "ADA_TOT", "#,##0.00;(#,##0.00)"},
        SumCase{"rptATT_SD_BSSUMMARY_22", "SP_EDU_NONPUB_56836", "#,##0.00;(#,##0.00)"},
        SumCase{"rptATT_SD_BAOE_SUMMARY_22", "HIGH_SP_EDU_NONPUB_56836", "#,##0.00;(#,##0.00)"},
        SumCase{"rptATT_SDSUMMARY_22", "SP_EDU_NONPUB_56836", "#,##0.00;(#,##0.00)"}));

} // namespace
