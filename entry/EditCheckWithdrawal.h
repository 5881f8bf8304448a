#pragma once

#include <QtGlobal>

namespace core {
class clsGlobalParam;
}

namespace entry {

// What a withdrawn edit check leaves in the counts of the status row.
enum class WithdrawnCounts {
    // 0 errors and 0 warnings while the row counts records, none otherwise.
    ZeroWhileRecords,
    // No error and no warning count.
    None,
};

// Marks the edit check of another form of the county office as not done,
// because a save or delete changed figures it reads: the status row of
// `formNo` for GParam's fiscal year, period, county and district, SCHOOL_ID 0,
// loses its edit-check date and its counts as `counts` says; nothing else of
// it changes. Runs on the shared connection, inside the caller's transaction;
// a failure throws.
void withdrawEditCheck(const core::clsGlobalParam& GParam, qint32 formNo, WithdrawnCounts counts);

} // namespace entry
