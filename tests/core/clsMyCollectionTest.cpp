/*
 * Exercises the list class that other core helpers return: 1-based access, membership without
 * regard to case, joining, and the set operations built on membership. Most tests build a list
 * from texts with listOf and read it back with textsOf, so that order, case and repeats all show
 * in one comparison. The set operations and the two equality tests run from tables of cases.
 */
#include "core/clsMyCollection.h"
#include "platform/errors/AppError.h"

#include "tests/core/CoreTestDatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

using core::clsMyCollection;

namespace {

// Uses Add, not AddUnique, so repeats in the given texts stay in the list; the cases with repeated
// items depend on it.
clsMyCollection listOf(const QStringList& items)
{
    clsMyCollection list;
    for (const QString& item : items)
        list.Add(item);
    return list;
}

// Reads through Item from 1 to Count, which gives the texts in list order with their case as
// stored.
QStringList textsOf(const clsMyCollection& list)
{
    QStringList texts;
    for (int i = 1; i <= list.Count(); ++i)
        texts << list.Item(i).toString();
    return texts;
}

TEST(clsMyCollection, NewListIsEmpty)
{
    clsMyCollection list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.ContainData("A"));
    EXPECT_FALSE(list.ContainData(""));
    EXPECT_EQ(list.Join(","), "");
    // Reading past the end gives Null, whereas an index below 1 raises an error.
    EXPECT_TRUE(list.Item(1).isNull());
    EXPECT_EQ(list.i1(), 1);
    // With bounds 1 and 0 a loop from i1 to i2 runs no times, so callers need no check for an
    // empty list.
    EXPECT_EQ(list.i2(), 0);
}

TEST(clsMyCollection, MembershipIgnoresCaseButNotBlanks)
{
    clsMyCollection list = listOf({"ABC"});
    list.AddUnique("abc");
    EXPECT_EQ(list.Count(), 1);
    // The trailing blank makes this a new item, while "abc" above was taken as "ABC" and not
    // added.
    list.AddUnique("abc ");
    EXPECT_EQ(textsOf(list), QStringList({"ABC", "abc "}));
    EXPECT_TRUE(list.ContainData("aBc"));
    // Numbers take part as their texts.
    list.Add(12);
    EXPECT_TRUE(list.ContainData("12"));
    // Compared as "12.5", which is not "12": the number is not rounded on the way.
    EXPECT_FALSE(list.ContainData(12.5));
}

TEST(clsMyCollection, JoinUsesTheSeparatorBetweenItemsOnly)
{
    EXPECT_EQ(listOf({"A", "B", "C"}).Join(","), "A,B,C");
    EXPECT_EQ(listOf({"A"}).Join(","), "A");
    EXPECT_EQ(listOf({"A", "B"}).Join(", "), "A, B");
}

TEST(clsMyCollection, ItemWriteBeyondTheEndAppends)
{
    clsMyCollection list = listOf({"A", "B"});
    // Position 10 of a two-item list is filled as position 3; no empty items are put in between.
    list.setItem(10, "Z");
    EXPECT_EQ(textsOf(list), QStringList({"A", "B", "Z"}));
    list.setItem(1, "Q");
    EXPECT_EQ(textsOf(list), QStringList({"Q", "B", "Z"}));
}

TEST(clsMyCollection, IndexBelowOneIsASubscriptError)
{
    clsMyCollection list = listOf({"A"});
    for (int index : {0, -1}) {
        try {
            (void)list.Item(index);
            ADD_FAILURE() << "no error for index " << index;
        } catch (const platform::errors::AppError& error) {
            EXPECT_EQ(error.number(), 9);
        }
        EXPECT_THROW(list.setItem(index, "B"), platform::errors::AppError);
    }
    // The refused writes neither replaced the item nor appended one.
    EXPECT_EQ(list.Count(), 1);
}

TEST(clsMyCollection, RemoveAllEmptiesTheList)
{
    clsMyCollection list = listOf({"A", "B"});
    list.removeAll();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.i1(), 1);
    EXPECT_EQ(list.i2(), 0);
    EXPECT_FALSE(list.ContainData("A"));
}

// One pair of lists with the result of each set operation, compared exactly, including order and
// case.
struct SetOperationCase {
    const char* name;
    QStringList left;
    QStringList right;
    QStringList unionResult;
    QStringList intersectResult; // left.Intersect(right)
    QStringList subtractResult;  // left.Subtract(right)
    friend void PrintTo(const SetOperationCase& c, std::ostream* out) { *out << c.name; }
};

class SetOperations : public ::testing::TestWithParam<SetOperationCase> {};

// The operands are compared with their inputs after all three calls, so an operation that changed
// its own list or the other one would fail here.
TEST_P(SetOperations, GiveNewListsAndLeaveTheOperands)
{
    const SetOperationCase& c = GetParam();
    const clsMyCollection left = listOf(c.left);
    const clsMyCollection right = listOf(c.right);
    EXPECT_EQ(textsOf(left.Union(right)), c.unionResult);
    EXPECT_EQ(textsOf(left.Intersect(right)), c.intersectResult);
    EXPECT_EQ(textsOf(left.Subtract(right)), c.subtractResult);
    EXPECT_EQ(textsOf(left), c.left);
    EXPECT_EQ(textsOf(right), c.right);
}

// In IntersectTakesOtherOrder the right list is walked: "b" matches "B" and is taken, "c" has no
// match, and "B" is already there as "b". That leaves {"b"}.
INSTANTIATE_TEST_SUITE_P(clsMyCollection, SetOperations,
    ::testing::Values(
        // The first met of items that differ in case wins in a union.
        SetOperationCase{"UnionKeepsFirstCase", {"A", "B"}, {"b", "C"}, {"A", "B", "C"}, {"b"}, {"A"}},
        // Intersect takes the other list's order and case, without repeats.
        SetOperationCase{"IntersectTakesOtherOrder", {"A", "B"}, {"b", "c", "B"}, {"A", "B", "c"}, {"b"}, {"A"}},
        // Subtract drops repeats of this list too.
        SetOperationCase{"SubtractDropsRepeats", {"A", "B", "A"}, {"b"}, {"A", "B"}, {"b"}, {"A"}},
        SetOperationCase{"EmptyRight", {"A", "a"}, {}, {"A"}, {}, {"A"}},
        SetOperationCase{"EmptyLeft", {}, {"x", "X", "y"}, {"x", "y"}, {}, {}}),
    [](const ::testing::TestParamInfo<SetOperationCase>& info) { return std::string(info.param.name); });

// SameData compares as sets: {"A", "A", "B"} and {"A", "B", "B"} agree because each item of either
// list occurs in the other. SameDataAndOrder is strict about case as well, so {"A", "B"} and {"a",
// "b"} fail it.
TEST(clsMyCollection, SameDataIgnoresCaseOrderAndRepeats)
{
    struct Case {
        QStringList left, right;
        bool sameData, sameDataAndOrder;
    };
    const Case cases[] = {
        {{"A", "B"}, {"a", "b"}, true, false},
        {{"A", "B"}, {"B", "A"}, true, false},
        {{"A", "B"}, {"A", "B"}, true, true},
        {{"A", "A", "B"}, {"A", "B", "B"}, true, false},
        {{"A", "B"}, {"A", "B", "C"}, false, false},
        {{"A", "B"}, {"A", "C"}, false, false},
        {{}, {}, true, true},
    };
    for (const Case& c : cases) {
        const QString label = c.left.join(",") + " vs " + c.right.join(",");
        EXPECT_EQ(listOf(c.left).SameData(listOf(c.right)), c.sameData) << label.toStdString();
        EXPECT_EQ(listOf(c.left).SameDataAndOrder(listOf(c.right)), c.sameDataAndOrder) << label.toStdString();
    }
}

} // namespace
