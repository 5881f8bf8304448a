#pragma once

#include "platform/db/Recordset.h"

namespace ruleforge {

// Remembers where a recordset stands (on a record, before the first, after
// the last) so that a walk over its records can put it back there.
class RecordPosition {
public:
    explicit RecordPosition(platform::db::Recordset& recordset);

    // Moves the recordset back to the remembered place.
    void restore();

private:
    platform::db::Recordset* m_recordset;
    int m_position;
};

// True when the recordset has no record (both before the first and after the last).
bool hasNoRecords(const platform::db::Recordset& recordset);

// Calls `visit` on every record from the first to the last.
template <typename Visit> void forEachRecord(platform::db::Recordset& recordset, Visit visit)
{
    recordset.moveFirst();
    while (!recordset.eof()) {
        visit();
        recordset.moveNext();
    }
}

} // namespace ruleforge
