/*
 * Links table names to the functions that supply their save totals, so that callers share one
 * list. The list holds function pointers, so a table's formulas are asked for only when
 * saveTotalsOf() has found its entry.
 */
#include "screens/charter/SaveTotalTables.h"

#include "platform/db/Identifier.h"
#include "screens/charter/ATTCOECS/frmAttCoeCs.h"
#include "screens/charter/ATTCS/frmAttCs.h"
#include "screens/charter/ATTCSACD/AttCsACDTotals.h"
#include "screens/charter/ATTCSADAALLOCATION/AttCsADAAllocationTotals.h"
#include "screens/charter/ATTCSFUNDADA/AttCsFundADATotals.h"
#include "screens/charter/ATTCSFUNDADAALLOCATION/AttCsFundADAAllocationTotals.h"

#include <stdexcept>

namespace screens::charter {

namespace {

const SaveTotalTable Tables[] = {
    {"AttCs", &frmAttCs::schoolTotals},
    {"AttCsTrack", &frmAttCs::trackTotals},
    {"AttCoeCsTrack", &frmAttCoeCs::trackTotals},
    {"AttCsACD", &attCsACDMainTotals},
    {"AttCsACDTrack", &attCsACDTrackTotals},
    {"AttCsADAAllocation", &attCsADAAllocationTotals},
    {"AttCsFundADA", &attCsFundADASchoolTotals},
    {"AttCsFundADATrack", &attCsFundADATrackTotals},
    {"AttCsFundADAAllocation", &attCsFundADAAllocationTotals},
};

} // namespace

std::span<const SaveTotalTable> saveTotalTables()
{
    // The span views the static array without copying it, so it stays valid for the whole run.
    return Tables;
}

const formulas::FormulaTable& saveTotalsOf(const QString& table)
{
    for (const SaveTotalTable& entry : Tables) {
        if (platform::db::sameIdentifier(QLatin1String(entry.table), table))
            return entry.totals();
    }
    // Throwing keeps a misspelt name from passing as a table that simply has no totals to add.
    throw std::logic_error("no save totals for table " + table.toStdString());
}

} // namespace screens::charter
