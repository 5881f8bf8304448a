/*
 * Describes a printed form with three money lines by filling in the shared tax report frame:
 * residence rows first, then one set of controls for each entry of a table. The layout is built
 * once and each report object made here starts from it.
 */
#include "screens/selpa_tax/TAXMISC/rptTaxMisc.h"

#include "screens/selpa_tax/common/TaxReportFrame.h"

#include <array>

namespace screens::selpa_tax {

using namespace platform::report;
using report::MoneyLine;

namespace {

const report::MoneyGrid grid{.captionLeft = 180, .captionWidth = 6440, .numberLeft = 6884, .dollarLeft = 7324,
    .amountLeft = 7744};

const std::array<MoneyLine, 3> lines{{
    {"A-1", "Royalties and Bonuses", "RoyaltiesBonuses", 975},
    {"A-2", "Federal, State, County, or Local Payments in Lieu of Taxes", "FederalStateCountyLieuofTaxe", 1335},
    {"A-3", "Total (Sum of A-1 through A-2)", "Total", 1695},
}};

std::vector<ControlLayout> detailControls()
{
    // 975 is the top of A-1, so the district name's box may run down to the first money line.
    std::vector<ControlLayout> controls = report::residenceRows(975);
    for (const MoneyLine& line : lines)
        report::addMoneyLine(controls, grid, line);
    return controls;
}

} // namespace

const ReportLayout& rptTaxMiscLayout()
{
    // Built on the first call and not at program start, when the frame's font constants might not
    // exist yet.
    static const ReportLayout layout = report::taxReportLayout(QStringLiteral("rptTaxMisc"),
        {.reportWidth = 10224, .productWidth = 9360, .detailHeight = 2166}, detailControls());
    return layout;
}

std::unique_ptr<Report> createRptTaxMisc()
{
    // A layout without code of its own: no printer-error handler.
    return std::make_unique<Report>(rptTaxMiscLayout());
}

} // namespace screens::selpa_tax
