/*
 * Looks up the save-total steps of a table and applies them to the row the recordset stands on.
 */
#include "screens/charter/common/TotalsRunner.h"

#include "formulas/RecordWalk.h"
#include "platform/db/Recordset.h"
#include "screens/charter/SaveTotalTables.h"

namespace screens::charter {

void runTotals(platform::db::Recordset& row, const QString& table)
{
    formulas::computeCurrentRecord(row, saveTotalsOf(table));
}

} // namespace screens::charter
