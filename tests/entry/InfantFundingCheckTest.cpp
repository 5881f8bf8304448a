/*
 * Checks bTab4CheckPassed against in-memory recordsets of one row that hold four pairs of
 * allocated and operated units. True is expected as soon as one pair differs, and a pair with an
 * empty side does not count as differing. Without a current row the routine reports an error, and
 * the handler's Ignore answer makes it return true.
 */
#include "entry/InfantFundingCheck.h"
#include "platform/db/Recordset.h"

#include "tests/support/ScriptedErrorHandler.h"

#include <gtest/gtest.h>

#include <array>

using entry::modCOE::bTab4CheckPassed;
using platform::Value;
using platform::db::Recordset;

namespace {

// Allocated and operated columns alternate, so positions 0 and 1, 2 and 3 and so on form the
// pairs; the case values below follow this order.
const std::array<const char*, 8> Columns = {
    "InAllocSDC1", "InOpSDC1", "InAllocSDC2", "InOpSDC2", "InAllocRs", "InOpRs", "InAllocDIS", "InOpDIS"};

std::unique_ptr<Recordset> infantFundingRow(const std::array<Value, 8>& values)
{
    std::vector<platform::db::FieldDefinition> fields;
    for (const char* column : Columns)
        fields.emplace_back(QString::fromLatin1(column), platform::db::FieldType::Double);
    auto rs = Recordset::createInMemory(fields);
    rs->addNew();
    // Values go in by position, which works because the fields were added in the order of Columns.
    for (int i = 0; i < 8; ++i)
        rs->setValue(i, values[i]);
    rs->update();
    return rs;
}

TEST(InfantFundingCheck, JustificationAppliesWhenAllocatedAndOperatedUnitsDiffer)
{
    const Value null = Value::null();
    struct Case {
        const char* what;
        std::array<Value, 8> values; // allocated, operated for SDC1, SDC2, Rs, DIS
        bool differs;
    };
    const Case cases[] = {
        {"all four pairs equal", {2, 2, 1.5, 1.5, 0, 0, 3, 3}, false},
        {"only DIS differs", {2, 2, 1.5, 1.5, 0, 0, 3, 2.5}, true},
        {"only SDC1 differs", {1, 2, 1.5, 1.5, 0, 0, 3, 3}, true},
        {"SDC1 operated empty, the rest equal", {2, null, 1.5, 1.5, 0, 0, 3, 3}, false},
        {"SDC1 operated empty, Rs differs", {2, null, 1.5, 1.5, 0, 1, 3, 3}, true},
        {"every value empty", {null, null, null, null, null, null, null, null}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto rs = infantFundingRow(c.values);
        EXPECT_EQ(bTab4CheckPassed(*rs), c.differs);
        EXPECT_EQ(rs->absolutePosition(), 1) << "the recordset is only read";
    }
}

TEST(InfantFundingCheck, WithoutACurrentRowIgnoreGivesTrue)
{
    auto rs = infantFundingRow({1, 1, 1, 1, 1, 1, 1, 1});
    // One step past the last row leaves the recordset without a current row.
    rs->moveLast();
    rs->moveNext();
    platform::errors::ScriptedErrorHandler handler;
    handler.expect(platform::errors::ErrorAction::Ignore);
    EXPECT_TRUE(bTab4CheckPassed(*rs));
    ASSERT_EQ(handler.reports().size(), 1u);
    EXPECT_EQ(handler.reports()[0].module, "modCOE");
    EXPECT_EQ(handler.reports()[0].procedure, "bTab4CheckPassed");
}

} // namespace
