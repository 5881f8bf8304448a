// Extraordinary cost pool, special education tax allocation and SELPA ADA allocation.
#include "RuleTestSupport.h"

#include "validation/modRulesSELPA.h"

#include <QDate>

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

using namespace modRulesSELPA;

// Each student gets a school number of their own, so the key in a failure row tells which student
// it is about. The placement date is a Value because the tests pass text, dates, dates with a
// time, and Null.
Row student(int schoolId, const QString& license, const QString& name, double cost, const Value& placed)
{
    return with(keyOf(schoolId),
        {{"LicenseNumber", license}, {"Name", name}, {"TotalNonPubSinglePlace", cost},
            {"StudentPlacementDate", placed}});
}

const QString costCaption = "Total Nonpublic School Costs for this Student";
const QString costMessage = "Should be greater than zero";
const QString dateCaption = "Student Placement Date";
const QString dateMessage = "Student placement date ineligible for Extraordinary Cost Pool";

class CostPool : public ::testing::Test {
protected:
    // The rules copy this state into their failure rows, and it outlives a single test, so it is
    // set again before each one.
    void SetUp() override { setCallState("SeCostPool", 100, "Fiscal_Year = 2017"); }
};

// Student 2 fails both checks, with a cost of 0.0 and a date before July 1998, and the cost row
// comes first. Students 1 and 3 pass, the latter with a cost of -5.0 and a placement on the limit
// day itself.
TEST_F(CostPool, WarnsPerStudentAndNamesTheProviderInTheWhereText)
{
    const auto records = recordsOf({student(1, "L1", "One", 500.0, "09/01/2010"),
        student(2, "L2", "Two", 0.0, "06/15/1998"), student(3, "L3", "Three", -5.0, QDate(1998, 7, 1))});
    const auto failures = RulesSECOSTPOOL(*records, nullptr);
    EXPECT_EQ(failuresOf(failures),
        (std::vector<Failure>{{"W", "A-10", "A-010", "TotalNonPubSinglePlace", costCaption, costMessage, keyText(2)},
            {"W", "A-8", "A-008", "StudentPlacementDate", dateCaption, dateMessage, keyText(2)}}));
    // The where column holds the licence number and name, joined by two spaces. The clause set in
    // SetUp() moves to the description column.
    EXPECT_EQ(columnOf(failures, "Where_Clause"), (std::vector<QString>{"L2  Two", "L2  Two"}));
    EXPECT_EQ(columnOf(failures, "Where_Clause_Description"),
        (std::vector<QString>{"Fiscal_Year = 2017", "Fiscal_Year = 2017"}));
}

// 07/01/1998 passes and the day before fails, whether given as text or as a date. A time of day on
// the limit day makes no difference, and an empty mask is not checked.
TEST_F(CostPool, PlacementDateLimitIsTheFirstOfJuly1998)
{
    struct Case {
        Value placed;
        bool fires;
    };
    const Case cases[] = {{"07/01/1998", false}, {"06/30/1998", true}, {QDate(1998, 6, 30), true},
        {QDateTime(QDate(1998, 7, 1), QTime(9, 30)), false}, {"__/__/____", false}};
    for (const Case& c : cases) {
        const auto records = recordsOf({student(1, "L", "N", 1.0, c.placed)});
        EXPECT_EQ(failuresOf(RulesSECOSTPOOL(*records, nullptr)).size(), c.fires ? 1U : 0U)
            << c.placed.keyText().toStdString();
    }
}

// The cost warning found before the date was read is kept, and an error row follows it. That row
// has an empty key, the table name in the field column, and the cause in the where column. Student
// 2 would have added two more rows, so their absence shows that the loop ended.
TEST_F(CostPool, AnEmptyOrUnreadableDateEndsTheCheckWithTheUnexpectedErrorRow)
{
    const struct {
        Value placed;
        const char* description;
    } cases[] = {{Value::null(), "Invalid use of Null"}, {"31/45/1998", "Type mismatch"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        // The second student is never checked.
        const auto records = recordsOf({student(1, "L1", "One", 0.0, c.placed), student(2, "L2", "Two", 0.0, "01/01/1990")});
        const auto failures = RulesSECOSTPOOL(*records, nullptr);
        EXPECT_EQ(failuresOf(failures),
            (std::vector<Failure>{{"W", "A-10", "A-010", "TotalNonPubSinglePlace", costCaption, costMessage, keyText(1)},
                {"E", "A-1", "A-001", "SeCostPool", "", "Unexpected Error generated in Rule Validation Engine",
                    "////"}}));
        EXPECT_EQ(columnOf(failures, "Column_No").back(), "A");
        EXPECT_EQ(columnOf(failures, "Where_Clause").back(), QString::fromLatin1(c.description));
    }
}

class TaxAllocation : public ::testing::Test {
protected:
    void SetUp() override { setCallState("SpEdTaxAlloc", 89, "where"); }

    // Numbers the schools from 1 in list order, so a failure reported with keyText(1) belongs to
    // the first percentage.
    std::vector<Failure> check(const std::vector<Value>& percentages)
    {
        std::vector<Row> rows;
        int school = 1;
        for (const Value& percentage : percentages)
            rows.push_back(with(keyOf(school++), {{"TaxPer", percentage}}));
        const auto records = recordsOf(rows);
        return failuresOf(RulesSPEDTAXALLOC(*records, nullptr));
    }
};

// The sum must match exactly: 33.33 + 33.33 + 33.34 passes, while 99.99 and 100.01 both fail with
// one row on the first record. A Null percentage makes the sum unknown and reports nothing, and
// neither does an empty screen.
TEST_F(TaxAllocation, PercentagesMustAddUpToExactlyOneHundred)
{
    const Failure notHundred{"E", "A-1", "A-001", "TaxPer", "Percentage of Tax Allocation",
        "Sum of all Percentages must equal 100", keyText(1)};
    EXPECT_TRUE(check({33.33, 33.33, 33.34}).empty());
    EXPECT_TRUE(check({100.0}).empty());
    EXPECT_EQ(check({50.0, 49.99}), std::vector<Failure>{notHundred});
    EXPECT_EQ(check({50.0, 50.01}), std::vector<Failure>{notHundred});
    EXPECT_TRUE(check({50.0, Value::null()}).empty());
    EXPECT_TRUE(check({}).empty());
}

// The record has no TaxPer field. Unlike the cost pool rules, which turn an error into a failure
// row, these let the exception reach the caller.
TEST_F(TaxAllocation, ErrorsFailTheCall)
{
    const auto records = recordsOf({keyOf(1)});
    EXPECT_ANY_THROW(RulesSPEDTAXALLOC(*records, nullptr));
}

// The first two values are the totals of lines A-1 and A-2, and the last two are this record's
// shares on lines A-3 and A-4.
Row selpaShare(int schoolId, const Value& a1, const Value& a2, const Value& a3, const Value& a4)
{
    return with(keyOf(schoolId),
        {{"AttCoe", a1}, {"AttCoeDistFundADA", a2}, {"AttCOEAllocated", a3}, {"AttCoeDistFundADAAllocated", a4}});
}

class AdaAllocation : public ::testing::Test {
protected:
    void SetUp() override { setCallState("SelpaADAAlloc", 88, "where"); }
};

TEST_F(AdaAllocation, SharesMustAddUpToTheFirstRecordsTotals)
{
    const Failure a3{"E", "A-3", "A-003", "AttCOEAllocated", "Attendance COE Allocated to this SELPA",
        "Sum of all A-3 must equal to A-1", keyText(1)};
    const Failure a4{"E", "A-4", "A-004", "AttCoeDistFundADAAllocated",
        "Attendance District Funded County Programs Allocated to this SELPA", "Sum of all A-4 must equal to A-2",
        keyText(1)};
    struct Case {
        std::vector<Row> rows;
        std::vector<Failure> expected;
    };
    // In the first case 10.1 + 20.2 must equal 30.3 exactly. In the second 20.0 misses 30.0 and
    // 4.0 misses 5.0, giving A-3 before A-4. In the last the Null share leaves the A-3 sum unknown
    // and unreported, while A-4 is still checked: 2.5 + 2.0 = 4.5 is not 5.0.
    const Case cases[] = {
        {{selpaShare(1, 30.3, 5.0, 10.1, 2.5), selpaShare(2, 30.3, 5.0, 20.2, 2.5)}, {}},
        {{selpaShare(1, 30.0, 5.0, 10.0, 2.0), selpaShare(2, 30.0, 5.0, 10.0, 2.0)}, {a3, a4}},
        // Only the first record's totals count.
        {{selpaShare(1, 30.0, 5.0, 10.0, 2.5), selpaShare(2, 99.0, 0.0, 20.0, 2.5)}, {}},
        {{selpaShare(1, 30.0, 5.0, 10.0, 2.5), selpaShare(2, 30.0, 5.0, Value::null(), 2.0)}, {a4}},
    };
    for (const Case& c : cases) {
        const auto records = recordsOf(c.rows);
        EXPECT_EQ(failuresOf(RulesSELPAADAALLOC(*records, nullptr)), c.expected);
    }
}

// A Null total on the first record throws, whereas a Null among the shares merely leaves that
// comparison undecided.
TEST_F(AdaAllocation, AnEmptyTotalOnTheFirstRecordFailsTheCall)
{
    const auto records = recordsOf({selpaShare(1, Value::null(), 5.0, 1.0, 5.0)});
    EXPECT_ANY_THROW(RulesSELPAADAALLOC(*records, nullptr));
}

} // namespace
} // namespace ruleforge::testing
