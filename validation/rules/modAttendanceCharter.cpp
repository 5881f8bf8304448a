/*
 * Each rule here takes a recordset and a keyed collection, reads neither, and returns an error
 * recordset to which it adds no rows.
 */
#include "validation/modAttendanceCharter.h"

#include "validation/EditCheckResultSet.h"

#include "platform/db/Recordset.h"

namespace ruleforge::modAttendanceCharter {

using platform::KeyedCollection;
using platform::db::Recordset;

std::shared_ptr<Recordset> RulesATTCOECS(Recordset&, KeyedCollection*)
{
    return modGeneralRoutines::CreateErrorRecordset();
}

std::shared_ptr<Recordset> RulesATTCSFUNDADA(Recordset&, KeyedCollection*)
{
    return modGeneralRoutines::CreateErrorRecordset();
}

// The caller receives exactly what CreateErrorRecordset returns, whatever arguments it passes,
// even a null collection.
std::shared_ptr<Recordset> RulesCS_BA(Recordset&, KeyedCollection*)
{
    return modGeneralRoutines::CreateErrorRecordset();
}

} // namespace ruleforge::modAttendanceCharter
