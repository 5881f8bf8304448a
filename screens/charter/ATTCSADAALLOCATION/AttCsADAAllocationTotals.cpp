/*
 * Builds the addition steps for the allocation row from its four line stems on the first call,
 * then hands every caller the same constant table.
 */
#include "screens/charter/ATTCSADAALLOCATION/AttCsADAAllocationTotals.h"

#include "screens/charter/common/AllocationTotals.h"

namespace screens::charter {

const formulas::FormulaTable& attCsADAAllocationTotals()
{
    static const QStringList lines{QStringLiteral("RegularADA"), QStringLiteral("ExtYearSpEd"),
        QStringLiteral("SpEd_56366"), QStringLiteral("ExtYearSpEd_56366")};
    static const formulas::FormulaTable table = allocationTotals(lines, lines, {QStringLiteral("ADATotal")});
    return table;
}

} // namespace screens::charter
