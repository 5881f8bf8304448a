/*
 * Runs the two formula-table calculations for mental health costs and the infant program. Each
 * procedure hands its recordset and a static table, built on first use, to walkRecords and returns
 * the answer.
 */
#include "calculation/modCalculationsSELPA.h"

#include "calculation/FormulaBuilders.h"
#include "calculation/RecordWalk.h"

namespace sumforge::modCalculationsSELPA {

using formulas::sum;

const FormulaTable& mentalHealthFormulas()
{
    static const FormulaTable table{
        sum(QStringLiteral("TotalCostOfMHServices"),
            {QStringLiteral("CostOfMHRoomBoard"), QStringLiteral("CostOfResMHServices"), QStringLiteral("CostOfOtherMHServices")}),
    };
    return table;
}

// The operated total adds the six source columns again, not the two sums.
const FormulaTable& infantFundingFormulas()
{
    // Adding InOpSDC1 and InOpSDC2 to InOpTotal as well would count their sources twice. With
    // InOpRs 5, InOpDIS 6, InSeSDC1 1, InNSeSDC1 2, InSeSDC2 3 and InNSeSDC2 4, the sums are 3 and
    // 7 and the total is 21.
    static const FormulaTable table{
        sum(QStringLiteral("InOpSDC1"), {QStringLiteral("InSeSDC1"), QStringLiteral("InNSeSDC1")}),
        sum(QStringLiteral("InOpSDC2"), {QStringLiteral("InSeSDC2"), QStringLiteral("InNSeSDC2")}),
        sum(QStringLiteral("InOpTotal"),
            {QStringLiteral("InOpRs"), QStringLiteral("InOpDIS"), QStringLiteral("InSeSDC1"), QStringLiteral("InSeSDC2"),
             QStringLiteral("InNSeSDC1"), QStringLiteral("InNSeSDC2")}),
    };
    return table;
}

bool Calculate_SELPAMENTALHEALTH(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    return walkRecords(CurrentValues, mentalHealthFormulas());
}

bool Calculate_INFANTFUNDING(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    return walkRecords(CurrentValues, infantFundingFormulas());
}

} // namespace sumforge::modCalculationsSELPA
