// Three-valued conditions and exact amounts, as every rule evaluates them.
#include "validation/engine/Amount.h"
#include "validation/engine/Record.h"
#include "validation/engine/Truth.h"

#include "RuleTestSupport.h"

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

const Truth T = true;
const Truth F = false;
const Truth U = Truth::unknown();

// A false operand settles an "and", a true operand settles an "or", and otherwise one unknown
// operand makes the result unknown.
TEST(Truth, AndOrNotFollowThreeValuedLogic)
{
    struct Case {
        Truth a, b, both, either;
    };
    // Pairs with an unknown operand appear in both orders, because the result must not depend on
    // which side the empty value stands.
    const Case cases[] = {
        {T, T, T, T},
        {T, F, F, T},
        {T, U, U, T},
        {F, F, F, F},
        {F, U, F, U},
        {U, U, U, U},
        {U, T, U, T},
        {U, F, F, U},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a && c.b, c.both);
        EXPECT_EQ(c.a || c.b, c.either);
    }
    EXPECT_EQ(!T, F);
    EXPECT_EQ(!U, U);
    // Unknown does not count as true, and since !U is again U, negating a condition on an empty
    // value does not make it true either.
    EXPECT_FALSE(U.isTrue());
}

TEST(Amount, ComparisonsWithAnEmptyValueAreUnknown)
{
    const Amount empty = Amount::of(Value::null());
    // Both empty == 0 and empty != 0 are in the list: an empty value is neither zero nor different
    // from zero.
    for (const Truth t : {empty > 0, empty <= 0, empty == 0, empty != 0, Amount(1) < empty})
        EXPECT_TRUE(t.isUnknown());
    // One empty operand makes the whole sum or difference unknown. It is not taken as 0.
    EXPECT_FALSE((empty + Amount(1)).isKnown());
    EXPECT_FALSE((Amount(1) - empty).isKnown());
}

TEST(Amount, SumsAreExactAtFifteenSignificantDigits)
{
    // Doubles that binary addition gets wrong compare as the user sees them.
    Amount sum(0.0);
    // In plain doubles 0.1 + 0.1 + 0.1 gives 0.30000000000000004, which would not equal 0.3.
    for (int i = 0; i < 3; ++i)
        sum += Amount::of(0.1);
    EXPECT_TRUE((sum == 0.3).isTrue());
    EXPECT_TRUE((Amount::of(10.1) + Amount::of(20.2) == 30.3).isTrue());
    EXPECT_TRUE((Amount::of(33.33) + Amount::of(33.33) + Amount::of(33.34) == 100).isTrue());
    // A total computed elsewhere in doubles (0.01 + 96.48 gives 96.49000000000001)
    // is 96.49 to the rules.
    EXPECT_TRUE((Amount::of(0.01 + 96.48) > 96.49).isFalse());
    EXPECT_TRUE((Amount::of(96.5) > 96.49).isTrue());
}

TEST(Amount, ReadsNumbersBooleansAndNumericTextButNoOtherText)
{
    // True reads as -1, the numeric value of True in Visual Basic and Access.
    EXPECT_TRUE((Amount::of(Value(true)) == -1).isTrue());
    EXPECT_TRUE((Amount::of(Value("12.5")) == 12.5).isTrue());
    EXPECT_THROW(Amount::of(Value("abc")), std::runtime_error);
    // of() accepts a Null and yields an unknown amount. required() is for values a rule cannot do
    // without, and throws.
    EXPECT_THROW(Amount::required(Value::null()), std::runtime_error);
}

TEST(Record, ReadsFieldsWithoutCaseSumsWithNullAndDatesWithTheEmptyMask)
{
    // Null and "" are both present on purpose: textIs() answers true for the empty text but
    // unknown for the Null.
    const auto records = recordsOf({{{"A", 1.5}, {"B", Value::null()}, {"C", 2.0}, {"Code", ""},
        {"Placed", "06/30/1998"}, {"Masked", "__/__/____"}, {"Bad", "13/45/x"},
        {"Unfilled", "1_/5_/2015"}, {"Blanks", "  /  /    "}}});
    const Record r(*records);
    // The field was created as "A" and is found as "a".
    EXPECT_TRUE((r.amount("a") == 1.5).isTrue());
    EXPECT_TRUE((r.sum({"A", "C"}) == 3.5).isTrue());
    EXPECT_FALSE(r.sum({"A", "B", "C"}).isKnown());
    EXPECT_TRUE(r.textIs("Code", "").isTrue());
    EXPECT_TRUE(r.textIs("B", "").isUnknown());
    EXPECT_EQ(r.date("Placed")->date(), QDate(1998, 6, 30));
    // A mask without digits means that no date was entered, so the result is empty and nothing is
    // thrown.
    EXPECT_FALSE(r.date("Masked").has_value());
    // Underscores inside a partly filled mask are dropped: "1_/5_/2015" reads as 1/5/2015.
    EXPECT_EQ(r.date("Unfilled")->date(), QDate(2015, 1, 5)) << "a date typed with unfilled places";
    EXPECT_FALSE(r.date("Blanks").has_value());
    EXPECT_THROW(r.date("B"), std::runtime_error); // a Null is no date
    EXPECT_THROW(r.date("Bad"), std::runtime_error);
    EXPECT_ANY_THROW(r.value("Missing"));
}

} // namespace
} // namespace ruleforge::testing
