// Section B limits of the district attendance screen and its three
// per-residence screens.
#include "RuleTestSupport.h"

#include "validation/modRulesAttendance.h"

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

using namespace modRulesAttendance;

const QString transKCaption =
    "ADA for Students in Transitional Kindergarten Pursuant to EC 46300 included in Section A "
    "(Lines A-1 through A-5, TK/K-3 Column, First Year ADA Only)";
const QString continuationCaption =
    "ADA for Students in Continuation Zerirovad included in Section A (Line A-1, Grades 9-12 Column)";
const QString opportunityCaption =
    "ADA for Students in Opportunity Class included in Section A (Line A-1, Total Column)";

// The message texts take the line number as an argument because the screens number the same rule
// differently.
QString transKMessage(int line)
{
    return QString("Line B-%1 Transitional Kindergarten ADA cannot exceed the sum of ADA reported on Lines A-1 through "
                   "A-5, TK/K-3 Column (First Year ADA Only)")
        .arg(line);
}
QString continuationMessage(int line)
{
    return QString("Line B-%1 ADA for Students in Continuation Zerirovad included in Section A (Line A-1, Grades 9-12 "
                   "Column) cannot exceed the ADA reported on Line A-1, Grades 9-12 Column")
        .arg(line);
}
QString opportunityMessage(int line)
{
    return QString("Line B-%1 ADA for Students in Opportunity Class included in Section A (Line A-1, Total Column) "
                   "cannot exceed the ADA on Line A-1, Total Column")
        .arg(line);
}

// Section A: TK/K-3 base 14 (10 regular + 1 in each of the four other lines),
// regular ADA 10 per span (total 40).
Row sectionA()
{
    // The four values of 1 matter: a rule that took the regular line alone would have a base of 10
    // and reject the 14 that must pass.
    return {{"RegularADA_GradesTKTO3", 10.0}, {"RegularADA_Grades4TO6", 10.0}, {"RegularADA_Grades7TO8", 10.0},
        {"RegularADA_Grades9TO12", 10.0}, {"ExtYearSpEd_GradesTKTO3", 1.0}, {"SpEd_56366_GradesTKTO3", 1.0},
        {"ExtYearSpEd_56366_GradesTKTO3", 1.0}, {"CommDaySchool_GradesTKTO3", 1.0}};
}

// Later layers win: key and Section A first, then the Section B amounts, then the single values a
// case changes.
Row districtRecord(const Row& sectionB, const Row& changes = {})
{
    return with(with(with(keyOf(), sectionA()), sectionB), changes);
}

// The expected rows of the district screen, one for each Section B rule. They are kept as
// constants because a case only chooses which of them appear, in the order B-5, B-6, B-7.
const Failure districtTransK{"E", "B-5", "B-005", "ADA_TransK_GradesTKTO3", transKCaption, transKMessage(5), keyText()};
const Failure districtContinuation{
    "E", "B-6", "B-006", "ADA_Continuation_Grades9TO12", continuationCaption, continuationMessage(6), keyText()};
const Failure districtOpportunity{
    "E", "B-7", "B-007", "ADA_Opportunity_Total", opportunityCaption, opportunityMessage(7), keyText()};

struct DistrictCase {
    const char* name;
    Row record;
    std::vector<Failure> expected;
};

void PrintTo(const DistrictCase& c, std::ostream* os)
{
    *os << c.name;
}

class DistrictAttendance : public ::testing::TestWithParam<DistrictCase> {
protected:
    void SetUp() override { setCallState("ATT_SD", 21, "where"); }
};

// Compares the complete list of rows, so a case with one broken limit also proves that the other
// two rules stay silent.
TEST_P(DistrictAttendance, ChecksSectionBAgainstSectionA)
{
    const auto records = recordsOf({GetParam().record});
    EXPECT_EQ(failuresOf(RulesATT_SD(*records, nullptr)), GetParam().expected);
}

// Each amount is exactly its limit: 14 for the TK/K-3 base, 10 for regular ADA in grades 9-12 and
// 40 for the regular total. An increase of 0.01 is therefore enough to break a rule.
const Row withinLimits{
    {"ADA_TransK_GradesTKTO3", 14.0}, {"ADA_Continuation_Grades9TO12", 10.0}, {"ADA_Opportunity_Total", 40.0}};

// A Null amount passes, and so does any amount whose base has a Null term: 99 is not reported once
// CommDaySchool is Null, because the sum is then unknown. The last case guards the arithmetic.
// 10.1 + 20.2 must equal 30.3, but added as doubles the sum falls just short of it, and the
// opportunity rule would report a row for equal amounts.
INSTANTIATE_TEST_SUITE_P(Cases, DistrictAttendance,
    ::testing::Values(DistrictCase{"equal amounts pass", districtRecord(withinLimits), {}},
        DistrictCase{"transitional kindergarten 0.01 above its base",
            districtRecord(withinLimits, {{"ADA_TransK_GradesTKTO3", 14.01}}), {districtTransK}},
        DistrictCase{"two limits broken, rows in rule order",
            districtRecord(withinLimits, {{"ADA_TransK_GradesTKTO3", 20.0}, {"ADA_Continuation_Grades9TO12", 10.5}}),
            {districtTransK, districtContinuation}},
        DistrictCase{"opportunity above the regular total",
            districtRecord(withinLimits, {{"ADA_Opportunity_Total", 40.01}}), {districtOpportunity}},
        DistrictCase{"a Null Section B value passes",
            districtRecord(withinLimits, {{"ADA_TransK_GradesTKTO3", Value::null()}}), {}},
        DistrictCase{"a Null term of the base passes",
            districtRecord(
                withinLimits, {{"CommDaySchool_GradesTKTO3", Value::null()}, {"ADA_TransK_GradesTKTO3", 99.0}}),
            {}},
        DistrictCase{"the regular total is an exact sum",
            districtRecord({{"ADA_TransK_GradesTKTO3", 0.0}, {"ADA_Continuation_Grades9TO12", 0.0},
                               {"ADA_Opportunity_Total", 30.3}},
                {{"RegularADA_GradesTKTO3", 10.1}, {"RegularADA_Grades4TO6", 20.2}, {"RegularADA_Grades7TO8", 0.0},
                    {"RegularADA_Grades9TO12", 0.0}}),
            {}}));

TEST(DistrictAttendanceRules, ChecksOnlyTheFirstRecordOfTheDistrictScreen)
{
    setCallState("ATT_SD", 21, "where");
    // The second record has 99 against a total of 40 and would give a row if the rule set went on
    // to it.
    const auto records = recordsOf({districtRecord(withinLimits),
        with(districtRecord(withinLimits, {{"ADA_Opportunity_Total", 99.0}}), {{"School_ID", 1}})});
    EXPECT_TRUE(failuresOf(RulesATT_SD(*records, nullptr)).empty());
}

// The base record passes with 1 in each Section B amount. The column names are in capitals while
// the rows report ADA_Opportunity and the like, so the lookup has to ignore case.
Row residenceRecord(int resDistrict, const Row& changes)
{
    return with(with(with(keyOf(), sectionA()),
                    {{"RES_COUNTY_ID", 19}, {"RES_SCHOOL_DISTRICT_ID", resDistrict}, {"ADA_TRANSK", 1.0},
                        {"ADA_CONTINUATION", 1.0}, {"ADA_OPPORTUNITY", 1.0}}),
        changes);
}

TEST(DistrictAttendanceRules, BasicAidChecksEveryResidenceAndPutsTheRecordsBack)
{
    setCallState("ATT_SD_BS", 22, "where");
    // Only the middle record is over its limit, 40.5 against 40. Its row carries residence 19/102,
    // which ties the failure to that district and not to the first or the current record.
    const auto records = recordsOf(
        {residenceRecord(101, {}), residenceRecord(102, {{"ADA_OPPORTUNITY", 40.5}}), residenceRecord(103, {})});
    // Standing on the last record makes both things visible: the walk starts again from the first,
    // and the position afterwards is back at 3.
    records->moveLast();
    const auto failures = RulesATT_SD_BS(*records, nullptr);
    EXPECT_EQ(failuresOf(failures),
        (std::vector<Failure>{
            {"E", "B-3", "B-003", "ADA_Opportunity", opportunityCaption, opportunityMessage(3), keyText(), "19/102"}}));
    EXPECT_EQ(records->absolutePosition(), 3);
}

TEST(DistrictAttendanceRules, EachPerResidenceScreenNumbersItsOwnLines)
{
    // 50 is above all three limits of 14, 10 and 40, so each rule that a screen has must give a
    // row, and the rows show which rules those are.
    const Row allBroken{{"ADA_TRANSK", 50.0}, {"ADA_CONTINUATION", 50.0}, {"ADA_OPPORTUNITY", 50.0}};
    const auto records = recordsOf({residenceRecord(101, allBroken)});

    setCallState("ATT_SD_BAOE", 519, "where");
    EXPECT_EQ(columnOf(RulesATT_SD_BAOE(*records, nullptr), "Line_Name"), (std::vector<QString>{"B-1", "B-2", "B-3"}));

    // The call state belongs to the screen, so it is set again before the next rule set runs on
    // the same records.
    setCallState("ATT_SD_SUPP", 25, "where");
    // ADA_TRANSK is over its limit here too, but this screen has no rule for it. Continuation
    // therefore becomes B-1 and opportunity B-2.
    EXPECT_EQ(failuresOf(RulesATT_SD_SUPP(*records, nullptr)),
        (std::vector<Failure>{
            {"E", "B-1", "B-001", "ADA_Continuation", continuationCaption, continuationMessage(1), keyText(), "19/101"},
            {"E", "B-2", "B-002", "ADA_Opportunity", opportunityCaption, opportunityMessage(2), keyText(), "19/101"}}));
}

TEST(DistrictAttendanceRules, AMissingColumnEndsTheCheckWithTheUnexpectedErrorRow)
{
    setCallState("ATT_SD_BAOE", 519, "Fiscal_Year = 2017");
    Row record = residenceRecord(101, {});
    // Takes the column out altogether. A Null there would simply pass, but a missing column stops
    // the rule set with an error.
    std::erase_if(record, [](const auto& field) { return field.first == "ADA_TRANSK"; });
    const auto records = recordsOf({record});
    const auto failures = RulesATT_SD_BAOE(*records, nullptr);
    // Unlike ATTCOE, this rule set turns the error into a row. The row names the screen in place
    // of a field, and its key and residence have no values between the slashes.
    EXPECT_EQ(failuresOf(failures),
        (std::vector<Failure>{{"E", "A-1", "A-001", "ATT_SD_BAOE", "",
            "Unexpected Error generated in Rule Validation Engine", "////", "/"}}));
    const QString where = columnOf(failures, "Where_Clause").front();
    EXPECT_TRUE(where.contains("ADA_TransK")) << where.toStdString();
    // The error text is kept to at most 50 characters, so a test can look for the column name in
    // it but should not compare the full text.
    EXPECT_LE(where.size(), 50);
    EXPECT_EQ(columnOf(failures, "Where_Clause_Description").front(), "Fiscal_Year = 2017");
}

TEST(DistrictAttendanceRules, AnEmptyScreenPassesEveryRuleSet)
{
    const auto records = recordsOf({});
    // The four rule sets share one signature, so they can be listed as function pointers. The null
    // check is an ASSERT because the next line uses the pointer.
    for (auto ruleSet : {RulesATT_SD, RulesATT_SD_BS, RulesATT_SD_BAOE, RulesATT_SD_SUPP}) {
        const auto failures = ruleSet(*records, nullptr);
        ASSERT_NE(failures, nullptr);
        EXPECT_EQ(failures->recordCount(), 0);
    }
}

} // namespace
} // namespace ruleforge::testing
