/*
 * Names the program stems of an allocation row and has allocationTotals() turn them into the
 * formula table, built once. "Other" is kept out of the first list and handed over separately,
 * which lets its Total column come after the span totals.
 */
#include "screens/charter/ATTCSFUNDADAALLOCATION/AttCsFundADAAllocationTotals.h"

#include "screens/charter/common/AllocationTotals.h"

namespace screens::charter {

const formulas::FormulaTable& attCsFundADAAllocationTotals()
{
    static const QStringList programs{QStringLiteral("CountyCommunitySchools"),
        QStringLiteral("SpEd_SpecialDayClass"), QStringLiteral("SpEd_56366"), QStringLiteral("ExtYearSpEd_56366")};
    static const formulas::FormulaTable table = allocationTotals(programs,
        programs + QStringList{QStringLiteral("Other")}, {QStringLiteral("Other"), QStringLiteral("ADATotal")});
    return table;
}

} // namespace screens::charter
