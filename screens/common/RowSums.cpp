#include "screens/common/RowSums.h"

#include "platform/db/Identifier.h"

#include <algorithm>
#include <stdexcept>

namespace screens {

namespace {

const RowSum Sums[] = {
    // The county office's district-funded county programs ADA on each of its
    // SELPA allocation rows: at P-1 and P-2 the total of the period's rows,
    // one per district of residence; at Annual the two nonpublic school lines
    // of the Annual rows and the four program lines of the P-2 rows.
    {"SelpaADAAlloc", "AttCoeDistFundADA", {},
        {{"AttCoeDistFundADA", {"ADATotal_Total"}, SummedRows::OfWorkingPeriod}}},
    {"SelpaADAAlloc", "AttCoeDistFundADA", {3},
        {{"AttCoeDistFundADA", {"SpEd_56366_Total", "ExtYearSpEd_56366_Total"}, SummedRows::OfAnnual},
            {"AttCoeDistFundADA",
                {"CountyCommunitySchools_Total", "SpEd_SpecialDayClass_Total", "Other_Total", "Tuition_Total"},
                SummedRows::OfP2}}},
    // The units allocated to the member districts of a SELPA's region, which
    // a new infant funding record of the SELPA starts with.
    {"InfantFunding", "InAllocSDC1", {}, {{"LeaSelpaParams", {"InAllocSDC1"}, SummedRows::OfFiscalYear}}},
    {"InfantFunding", "InAllocSDC2", {}, {{"LeaSelpaParams", {"InAllocSDC2"}, SummedRows::OfFiscalYear}}},
    {"InfantFunding", "InAllocRs", {}, {{"LeaSelpaParams", {"InAllocRs"}, SummedRows::OfFiscalYear}}},
    {"InfantFunding", "InAllocDIS", {}, {{"LeaSelpaParams", {"InAllocDIS"}, SummedRows::OfFiscalYear}}},
};

bool writes(const RowSum& sum, const QString& table, const QString& column)
{
    return platform::db::sameIdentifier(QLatin1String(sum.table), table)
        && platform::db::sameIdentifier(QLatin1String(sum.column), column);
}

} // namespace

std::span<const RowSum> rowSums()
{
    return Sums;
}

const RowSum& rowSumOf(const QString& table, const QString& column, qint32 period)
{
    const RowSum* otherwise = nullptr;
    for (const RowSum& sum : Sums) {
        if (!writes(sum, table, column))
            continue;
        if (std::ranges::find(sum.periods, period) != sum.periods.end())
            return sum;
        if (sum.periods.size() == 0)
            otherwise = &sum;
    }
    if (!otherwise)
        throw std::logic_error("no row sum for " + table.toStdString() + "." + column.toStdString());
    return *otherwise;
}

} // namespace screens
