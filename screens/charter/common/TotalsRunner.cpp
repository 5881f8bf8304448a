#include "screens/charter/common/TotalsRunner.h"

#include "formulas/RecordWalk.h"
#include "platform/db/Recordset.h"

namespace screens::charter {

void runTotals(platform::db::Recordset& row, const formulas::FormulaTable& totals)
{
    formulas::computeCurrentRecord(row, totals);
}

} // namespace screens::charter
