/*
 * Saves a recordset's place as a position number, or as a marker for standing outside the records,
 * and moves back to it on request.
 */
#include "validation/engine/RecordPosition.h"

#include "platform/db/Recordset.h"

namespace ruleforge {

using platform::db::Recordset;

RecordPosition::RecordPosition(Recordset& recordset)
    : m_recordset(&recordset)
    , m_position(recordset.absolutePosition())
{
}

void RecordPosition::restore()
{
    Recordset& rs = *m_recordset;
    // An empty recordset has no record to move to, so the moves below are skipped.
    if (rs.recordCount() == 0)
        return;
    switch (m_position) {
    case Recordset::PositionUnknown:
        return;
    case Recordset::PositionBof:
        // The place before the first record is reached by stepping back from the first one.
        rs.moveFirst();
        rs.movePrevious();
        return;
    case Recordset::PositionEof:
        rs.moveLast();
        rs.moveNext();
        return;
    default:
        rs.setAbsolutePosition(m_position);
    }
}

bool hasNoRecords(const Recordset& recordset)
{
    return recordset.bof() && recordset.eof();
}

} // namespace ruleforge
