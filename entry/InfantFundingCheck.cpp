/*
 * Tells whether allocated and operated units differ in the current row, comparing four column
 * pairs with SQL-like handling of unknown values.
 */
#include "entry/InfantFundingCheck.h"

#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"

#include <optional>

namespace entry::modCOE {

namespace {

struct UnitPair {
    const char* allocated;
    const char* operated;
};

constexpr UnitPair UnitPairs[] = {
    {"InAllocSDC1", "InOpSDC1"},
    {"InAllocSDC2", "InOpSDC2"},
    {"InAllocRs", "InOpRs"},
    {"InAllocDIS", "InOpDIS"},
};

} // namespace

bool bTab4CheckPassed(platform::db::Recordset& rs)
{
    // Starts as true and is replaced only once all comparisons have succeeded.
    bool differs = true;
    platform::errors::trap(QStringLiteral("modCOE"), QStringLiteral("bTab4CheckPassed"), [&] {
        // Three-valued "or" of the four comparisons: unknown or true is true,
        // unknown or false stays unknown.
        std::optional<bool> anyDiffers = false;
        for (const UnitPair& pair : UnitPairs) {
            const std::optional<int> order = platform::Value::compare(
                rs.value(QString::fromLatin1(pair.allocated)), rs.value(QString::fromLatin1(pair.operated)));
            if (order && *order != 0) {
                anyDiffers = true;
                break;
            }
            // Unknown does not end the search: an empty pair followed by 3 against 2 gives true,
            // while an empty pair followed by equal pairs stays unknown and ends as false.
            if (!order)
                anyDiffers.reset();
        }
        differs = anyDiffers.value_or(false);
    });
    return differs;
}

} // namespace entry::modCOE
