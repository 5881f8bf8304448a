/*
 * Fixes the form number and the counting rule, and leaves the status row itself to
 * withdrawEditCheck.
 */
#include "entry/SelpaAllocationCheckReset.h"

#include "entry/EditCheckWithdrawal.h"

namespace entry {

namespace {

constexpr int SelpaAllocationFormNo = 88;

} // namespace

void resetSelpaAllocationEditCheck(const core::clsGlobalParam& GParam)
{
    withdrawEditCheck(GParam, SelpaAllocationFormNo, WithdrawnCounts::ZeroWhileRecords);
}

} // namespace entry
