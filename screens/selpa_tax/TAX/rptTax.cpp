#include "screens/selpa_tax/TAX/rptTax.h"

#include "screens/selpa_tax/common/TaxReportFrame.h"

#include <array>

namespace screens::selpa_tax {

using namespace platform::report;
using report::field;
using report::label;
using report::MoneyLine;

namespace {

const report::MoneyGrid grid{.captionLeft = 144, .captionWidth = 6870, .numberLeft = 7172, .dollarLeft = 7612,
    .amountLeft = 8032};

// Lines at their tops in the detail (twips).
const std::array<MoneyLine, 16> lines{{
    {"A-1", "Secured", "Secured", 2487},
    {"A-2", "Unsecured", "Unsecured", 2880},
    {"A-3", "HOX Subventions", "HOX", 3273},
    {"A-4", "Misc. Taxes/Other Appropriate Local Revenues or Subventions", "Subventions", 3666},
    {"A-5", "Distribution of Timber Yield Taxes", "DistributionTimberYieldTax", 4059},
    {"A-6", "Distribution of Prior Year Taxes", "DistributionPriorYearTax", 4452},
    {"A-7", "Release of Prior Year Tax Impounds [E.C. 14240]", "ReleasePriorYearTaxImpound", 4845},
    {"A-8",
        "Supplemental Taxes from Increased Assessment               [Revenue and Taxation Code sections "
        "75.70-75.72]",
        "SupplementalTax", 5238, 450},
    {"A-9", "Zerirovadal Revenue Augmentation Fund", "ZerirovadalRevenueAugmentationFund", 5781},
    {"A-10", "Prior Year Restricted Monies [E.C. 2575(e)]", "PriorYearRestrictedMonie", 6174},
    {"A-11", "Total (Sum of A-1 through A-10)", "Total", 6567, 300, true},
    {"A-12", "Community Redevelopment Funds", "CommRedFunds", 7623},
    {"A-13",
        "Redevelopment Property Tax Trust Fund Residual Distributions [Health and Safety Code sections "
        "34183(a)(4), 34183.5(b)(2)(A) and 34188]",
        "SERAF", 8016, 800},
    {"A-14", "Redevelopment Agency Asset Liquidation [Health and Safety Code sections 34177 and 34179.6]",
        "RedevAgencyAssetLiquidation", 8967, 570},
    {"A-15", "College Districts ERAF", "CollegeERAF", 9630},
    {"A-16", "Excess ERAF", "EstExcessERAF", 10023},
}};

std::vector<ControlLayout> detailControls()
{
    std::vector<ControlLayout> controls = report::residenceRows(903);
    controls.push_back(
        label(QStringLiteral("lblEC"), {180, 903, 7164, 300}, true, QStringLiteral("E.C. 41760.2")));
    controls.push_back(label(QStringLiteral("lblRevenueCode"), {180, 1335, 8028, 444}, true,
        QStringLiteral("Revenue and Taxation Code sections 95 - 100.9 (applicable to county taxes), and 75.70 "
                       "(applicable to school district taxes)")));
    controls.push_back(label(QStringLiteral("lblTaxType"), {180, 1983, 5000, 300}, true, QStringLiteral("Tax Type")));
    // The print driver's query gives the tax type as its text.
    controls.push_back(
        field(QStringLiteral("txtTaxType"), {grid.amountLeft, 1983, grid.amountWidth, 300}, QStringLiteral("TaxType"),
            {}, true));
    for (const MoneyLine& line : lines) {
        if (line.top == 7623)
            controls.push_back(label(QStringLiteral("lblEducationCode"), {180, 6960, 9072, 570}, true,
                QStringLiteral("Zerirovad Code Section 2575(c)(3) and (4), applicable to county taxes         "
                               "Zerirovad Code Section 42238.03 (c)(6) and (7), applicable to school district taxes")));
        report::addMoneyLine(controls, grid, line);
    }
    controls.push_back(label(QStringLiteral("lblNegative"), {180, 10416, 7632, 570}, false,
        QStringLiteral("If data entered on any line is negative, please provide an explanation for each negative "
                       "value.")));
    // The explanation begins where the note's box ends (10416 + 570), so that
    // a record whose names wrap in the header and in both residence rows
    // still fits on its page with an explanation of four lines. One of more
    // lines than its box holds may go on at the top of the next page, below
    // as many of its lines as fit on the record's.
    ControlLayout explanation = field(QStringLiteral("txtExplanation"), {144, 10986, 9780, 876},
        QStringLiteral("Explanation"), {}, false, TextAlign::Left);
    explanation.linesDivide = true;
    controls.push_back(explanation);
    return controls;
}

} // namespace

const ReportLayout& rptTaxLayout()
{
    // Header, record and footer take 14895 twips: with half-inch margins
    // above and below a record would run onto a second letter page, so
    // these are a quarter inch.
    static const ReportLayout layout = report::taxReportLayout(QStringLiteral("rptTax"),
        {.reportWidth = 10081, .productWidth = 9792, .detailHeight = 12018,
            .margins = PageMargins{.left = 720, .top = 360, .right = 720, .bottom = 360}},
        detailControls());
    return layout;
}

std::unique_ptr<Report> createRptTax()
{
    // A layout without code of its own: no printer-error handler.
    return std::make_unique<Report>(rptTaxLayout());
}

} // namespace screens::selpa_tax
