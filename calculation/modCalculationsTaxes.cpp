#include "calculation/modCalculationsTaxes.h"

#include "calculation/FormulaBuilders.h"
#include "calculation/RecordWalk.h"

namespace sumforge::modCalculationsTaxes {

using formulas::sum;

// The ERAF, SERAF and community redevelopment amounts of a tax row are not
// part of its total. Two column names are cut short by one letter
// ("...Monie", "...Taxe"); they are the table's names.
const FormulaTable& taxFormulas()
{
    static const FormulaTable table{
        sum(QStringLiteral("Total"),
            {QStringLiteral("Secured"), QStringLiteral("Unsecured"), QStringLiteral("HOX"), QStringLiteral("Subventions"),
             QStringLiteral("DistributionTimberYieldTax"), QStringLiteral("DistributionPriorYearTax"),
             QStringLiteral("ReleasePriorYearTaxImpound"), QStringLiteral("SupplementalTax"),
             QStringLiteral("ZerirovadalRevenueAugmentationFund"), QStringLiteral("PriorYearRestrictedMonie")}),
    };
    return table;
}

const FormulaTable& miscellaneousFundsFormulas()
{
    static const FormulaTable table{
        sum(QStringLiteral("Total"), {QStringLiteral("RoyaltiesBonuses"), QStringLiteral("FederalStateCountyLieuofTaxe")}),
    };
    return table;
}

bool Calculate_TAX(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    return walkRecords(CurrentValues, taxFormulas());
}

bool Calculate_TAXMISC(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    return walkRecords(CurrentValues, miscellaneousFundsFormulas());
}

} // namespace sumforge::modCalculationsTaxes
