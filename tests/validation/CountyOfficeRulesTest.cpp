// County office attendance and district-funded county programs.
#include "RuleTestSupport.h"

#include "validation/modRulesAttendance.h"

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

using namespace modRulesAttendance;

// Shared by both screens of this file: line B-3 of the county office and line B-1 of the
// district-funded programs. A change of wording therefore touches the expected rows of both.
const QString isCaption = "Full-Time Traditional Independent Study ADA, pursuant to EC 51747, included in Section A";
const QString cbCaption = "Course Based Independent Study ADA, pursuant to EC 51749.5, included in Section A";

// A record that sits exactly on its limits: independent study is 20 of 20 in the elementary column
// and 30 of 30 in the high-school column. One course-based value is Null on purpose. The changes
// are applied last, so they win over these defaults.
Row countyOffice(const Row& changes)
{
    return with(
        with(keyOf(),
            {{"TotalADAElementary", 20.0}, {"TotalADAHigh", 30.0}, {"ADAStudentsFulltimeIndependentStudyElem", 20.0},
                {"ADAStudentsFulltimeIndependentStudyHigh", 30.0}, {"CourseBasedIndStudyElem", 0.0},
                {"CourseBasedIndStudyHigh", Value::null()}, {"ADAForTransKElem", 1.0}}),
        changes);
}

class CountyOfficeAttendance : public ::testing::Test {
protected:
    // The rule set is called without the dispatcher, which would otherwise set this state, so the
    // fixture sets it before each test.
    void SetUp() override { setCallState("AttCoe", 26, "where"); }
};

TEST_F(CountyOfficeAttendance, SectionBWithinTheSectionATotalsPasses)
{
    // Equal amounts pass, and an empty line is never reported.
    const auto records = recordsOf({countyOffice({})});
    EXPECT_TRUE(failuresOf(RulesATTCOE(*records, nullptr)).empty());
}

// Lowering the two totals breaks every rule at once. With an elementary total of 0, the values 20,
// 0.01 and 1 are too high for B-3, B-5 and B-7. With a high-school total of 29.99, the values 30
// and 31 are too high for B-3 and B-5. That makes five rows.
TEST_F(CountyOfficeAttendance, EveryLineAboveItsTotalGivesOneRowInRuleOrder)
{
    const auto records = recordsOf({countyOffice({{"TotalADAElementary", 0.0}, {"TotalADAHigh", 29.99},
        {"CourseBasedIndStudyElem", 0.01}, {"CourseBasedIndStudyHigh", 31.0}})});
    // Rows come line by line, with the elementary column before the high-school one. The B-7 row
    // reports the field as ADAForTransK although the record's column is ADAForTransKElem.
    const std::vector<Failure> expected{
        {"E", "B-3", "B-003", "ADAStudentsFulltimeIndependentStudyElem", isCaption,
            "Line B-3 Full-Time Traditional Independent Study ADA cannot exceed the sum of ADA reported on lines A-1 "
            "to A-3, Elementary Column.",
            keyText()},
        {"E", "B-3", "B-003", "ADAStudentsFulltimeIndependentStudyHigh", isCaption,
            "Line B-3 Full-Time Traditional Independent Study ADA cannot exceed the sum of ADA reported on lines A-1 "
            "to A-3, High School Column.",
            keyText()},
        {"E", "B-5", "B-005", "CourseBasedIndStudyElem", cbCaption,
            "Line B-5 Course Based Independent Study ADA cannot exceed the sum of ADA reported on lines A-1 to A-3, "
            "Elementary Column.",
            keyText()},
        {"E", "B-5", "B-005", "CourseBasedIndStudyHigh", cbCaption,
            "Line B-5 Course Based Independent Study ADA cannot exceed the sum of ADA reported on lines A-1 to A-3, "
            "High School Column.",
            keyText()},
        {"E", "B-7", "B-007", "ADAForTransK",
            "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A (Lines A-1 "
            "through A-3, Elementary Column, First Year ADA Only)",
            "Line B-7 Transitional Kindergarten ADA cannot exceed the sum of ADA reported on lines A-1 through A-3, "
            "Elementary Column (First Year ADA Only).",
            keyText()},
    };
    EXPECT_EQ(failuresOf(RulesATTCOE(*records, nullptr)), expected);
}

TEST_F(CountyOfficeAttendance, ChecksOnlyTheCurrentRecordAndLetsErrorsThrough)
{
    // The second record would break line B-7, 99 over 20, but the rule set looks at the current
    // record alone and that is the first one.
    const auto records = recordsOf({countyOffice({}), countyOffice({{"ADAForTransKElem", 99.0}})});
    EXPECT_TRUE(failuresOf(RulesATTCOE(*records, nullptr)).empty());

    Row incomplete = countyOffice({});
    // Removing the column is not the same as a Null in it. The Null of the base record passes,
    // while a missing column makes the rule fail.
    std::erase_if(incomplete, [](const auto& field) { return field.first == "CourseBasedIndStudyHigh"; });
    const auto broken = recordsOf({incomplete});
    // This rule set adds no unexpected-error row of its own: the exception reaches the caller, who
    // has to be ready for it.
    EXPECT_ANY_THROW(RulesATTCOE(*broken, nullptr));
}

// A district of residence whose every rule passes: ADA 10 in each span, all
// four rates of both kinds entered, the A-1 Rate 1 and A-2 Rate 2 boxes checked.
Row fundedProgram(int resDistrict, const Row& changes = {})
{
    Row row = with(keyOf(),
        {{"RES_COUNTY_ID", 19}, {"RES_SCHOOL_DISTRICT_ID", resDistrict}, {"ADATotal_Total", 40.0}, {"Other_Total", 0.0},
            {"Other_Opportunity", 0}, {"Other_SpecializedSecondarySchools", 0}, {"ADA_TransK_GradesTKTO3", 0.0}});
    // Four spans of 10 make up the total of 40 set above, so a case that changes one span's ADA
    // should change ADATotal_Total with it. Both rates are entered in every span, which obliges
    // the record to have a checked box for each rate.
    for (const char* span : {"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"}) {
        row = with(row,
            {{QString("ADATotal_") + span, 10.0}, {QString("ADA_IndStudy_") + span, 0.0},
                {QString("CourseBasedIndStudy_") + span, 0.0}, {QString("DFCPPerADATrans_Rate1_") + span, 100.0},
                {QString("DFCPPerADATrans_Rate2_") + span, 200.0}});
    }
    // Every box is given an explicit 0 first, because an unchecked box and a Null box lead to
    // different results in the rules.
    for (const char* program :
        {"CountyCommunitySchools", "SpEd_SpecialDayClass", "SpEd_56366", "ExtYearSpEd_56366", "Other", "Tuition"}) {
        row = with(row, {{QString(program) + "_Rate1", 0}, {QString(program) + "_Rate2", 0}});
    }
    // The two checked boxes lie on different lines, since both rates on one line is an error in
    // itself. The case's changes go on last and can undo any of the defaults, including these
    // boxes.
    return with(with(row, {{"CountyCommunitySchools_Rate1", 1}, {"SpEd_SpecialDayClass_Rate2", 1}}), changes);
}

// Sets one rate to zero in all four spans. The rules treat that as no rate entered, so a box
// checked for this rate then becomes an error. A single span left at 100 would be enough to
// satisfy the rule.
Row zeroRates(int rate)
{
    Row row;
    for (const char* span : {"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"})
        row.emplace_back(QString("DFCPPerADATrans_Rate%1_").arg(rate) + span, 0.0);
    return row;
}

// Clears the total together with the spans, so the record does not go on claiming 40 with nothing
// in its columns.
Row noAda()
{
    Row row{{"ADATotal_Total", 0.0}};
    for (const char* span : {"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"})
        row.emplace_back(QString("ADATotal_") + span, 0.0);
    return row;
}

const QString transferCaption = "District Funded County Program Per-ADA Transfer";
const QString totalsCaption = "ADA Totals (Sum of A-1 through A-6)";
// Made of RES_COUNTY_ID 19 and RES_SCHOOL_DISTRICT_ID 101. It is the last part of a Failure, and
// rows of screens without a district of residence leave it out.
const QString residence = "19/101";

struct FundedCase {
    const char* name;
    Row record;
    std::vector<Failure> expected;
};

// GoogleTest finds this overload through the namespace of FundedCase, so it has to stay next to
// the type. Without it a failing case would be printed as raw bytes.
void PrintTo(const FundedCase& c, std::ostream* os)
{
    *os << c.name;
}

class DistrictFundedPrograms : public ::testing::TestWithParam<FundedCase> {
protected:
    void SetUp() override { setCallState("AttCoeDistFundADA", 23, "where"); }
};

// Each case holds one record, and the whole list of rows is compared. A rule that fires without
// being meant to therefore fails the case just as a missing row does.
TEST_P(DistrictFundedPrograms, ChecksEachDistrictOfResidence)
{
    const auto records = recordsOf({GetParam().record});
    EXPECT_EQ(failuresOf(RulesATTCOEDISTFUNDADA(*records, nullptr)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DistrictFundedPrograms,
    ::testing::Values(FundedCase{"a sound record", fundedProgram(101), {}},
        FundedCase{
            "a rate of exactly 15000 passes", fundedProgram(101, {{"DFCPPerADATrans_Rate1_GradesTKTO3", 15000.0}}), {}},
        FundedCase{"a rate of 15000.01 warns in its own column",
            fundedProgram(101, {{"DFCPPerADATrans_Rate2_Grades7TO8", 15000.01}}),
            {{"W", "Rate-2", "Rate-002", "DFCPPerADATrans_Rate2_Grades7TO8", transferCaption,
                "The value entered for Rate 2 (Grades 7-8 Column) exceeds $15,000, please verify if it is correct.",
                keyText(), residence}}},
        FundedCase{"rates without a box and without ADA",
            fundedProgram(101, with(noAda(), {{"CountyCommunitySchools_Rate1", 0}})),
            {{"E", "Rate-1", "Rate-001", "", "Rate 1 Check Box",
                 "If a value has been entered for Rate 1, at least one Rate 1 check box needs to be selected.",
                 keyText(), residence},
                {"E", "A-7", "A-007", "", totalsCaption,
                    "A value has been entered in Rate 1 or Rate 2 but no ADA has been reported in Line A-1 through "
                    "A-6. ADA must be reported to enter a value in Rate 1 or Rate 2.",
                    keyText(), residence}}},
        FundedCase{"a box without rates, with ADA in one span",
            fundedProgram(
                101, with(with(zeroRates(1), noAda()), {{"ADATotal_Grades9TO12", 5.0}, {"ADATotal_Total", 5.0}})),
            {{"E", "Rate-1", "Rate-001", "", transferCaption,
                 "A Rate 1 check box cannot be selected unless at least one Rate 1 value has been entered.", keyText(),
                 residence},
                {"W", "A-7", "A-007", "", totalsCaption,
                    "ADA has been entered in the Grades 9-12 column, and at least one Rate 1 box has been checked, but "
                    "a value has not been entered in the Rate 1 Grades 9-12 column. Please verify this is correct.",
                    keyText(), residence}}},
        FundedCase{"both boxes of line A-4",
            fundedProgram(101, {{"ExtYearSpEd_56366_Rate1", 1}, {"ExtYearSpEd_56366_Rate2", 1}}),
            {{"E", "A-4", "A-004", "",
                "Extended Year Special Zerirovad - Special Zerirovad [EC 56345(b)(3)], Nonpublic, Nonsectarian Schools "
                "[EC 56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - Licensed Children's Institutions (Divisor "
                "175)",
                "Both the Rate 1 and Rate 2 boxes have been selected for Line A-4 (Extended Year Special Zerirovad - "
                "Special Ed, Nonpublic, Nonsectarian Schools and/or Nonpublic, Nonsectarian Schools - LCI). Only one "
                "of the boxes may be checked.",
                keyText(), residence}}},
        FundedCase{"both boxes of line A-6", fundedProgram(101, {{"Tuition_Rate1", 1}, {"Tuition_Rate2", 1}}),
            {{"E", "A-6", "A-006", "", "County School Tuition Fund (Out of State Tuition) [EC 2000 and 46380]",
                "Both the Rate 1 and Rate 2 boxes have been selected for Line A-6 (Out of State Tuition).  Only one of "
                "the boxes may be checked.",
                keyText(), residence}}},
        FundedCase{"an empty rate silences the rules on the rate's sum",
            fundedProgram(101,
                with(noAda(),
                    {{"CountyCommunitySchools_Rate1", 0}, {"DFCPPerADATrans_Rate1_Grades4TO6", Value::null()},
                        {"DFCPPerADATrans_Rate2_Grades4TO6", Value::null()}})),
            {}},
        FundedCase{"an empty box makes no box unknown",
            fundedProgram(101, {{"CountyCommunitySchools_Rate1", 0}, {"Other_Rate1", Value::null()}}), {}},
        FundedCase{"an empty box beside a checked one: some box holds",
            fundedProgram(101,
                with(with(with(zeroRates(1), zeroRates(2)), noAda()),
                    {{"SpEd_SpecialDayClass_Rate2", 0}, {"Other_Rate1", Value::null()}})),
            {{"E", "Rate-1", "Rate-001", "", transferCaption,
                "A Rate 1 check box cannot be selected unless at least one Rate 1 value has been entered.", keyText(),
                residence}}},
        FundedCase{"other programs without their kind", fundedProgram(101, {{"Other_Total", 2.0}}),
            {{"E", "A-5", "A-005", "Other_Total", "Other County Operated Programs",
                "If data is entered on line A-5, you must check the box(s) for program(s) that are applicable to the "
                "ADA reported on line A-5.",
                keyText(), residence}}},
        FundedCase{"independent study above its span's total",
            fundedProgram(101, {{"ADA_IndStudy_Grades7TO8", 10.01}, {"ADA_TransK_GradesTKTO3", 11.0}}),
            {{"E", "B-1", "B-001", "ADA_IndStudy_Grades7TO8", isCaption,
                 "Line B-1 (Grades 7-8 Column) Full-Time Traditional Independent Study ADA cannot exceed the sum of "
                 "ADA "
                 "reported on lines A-1 to A-6 (Grades 7-8 Column).",
                 keyText(), residence},
                {"E", "B-5", "B-005", "ADA_TransK_GradesTKTO3",
                    "ADA for Students in Transitional Kindergarten Pursuant to EC 46300 included in Section A (Lines "
                    "A-1 through A-6, TK/K-3 Column, First Year ADA Only)",
                    "Line B-5 Transitional Kindergarten ADA cannot exceed the sum of ADA reported on Lines A-1 through "
                    "A-6, TK/K-3 Column.",
                    keyText(), residence}}}));

// Unlike RulesATTCOE, this rule set goes through all the records. The first and third have 11 over
// a span's 10, and the sound one between them shows that the walk does not stop at a record
// without failures.
TEST(DistrictFundedProgramRules, WalksEveryRecordAndPutsTheRecordsBack)
{
    setCallState("AttCoeDistFundADA", 23, "where");
    const auto records = recordsOf({fundedProgram(101, {{"CourseBasedIndStudy_GradesTKTO3", 11.0}}), fundedProgram(102),
        fundedProgram(103, {{"CourseBasedIndStudy_Grades4TO6", 11.0}})});
    // Starts from the second record. Rows for districts 101 and 103 then prove that the walk
    // begins at the first record and not at the current one.
    records->moveNext();
    const auto failures = RulesATTCOEDISTFUNDADA(*records, nullptr);
    EXPECT_EQ(columnOf(failures, "FieldName"),
        (std::vector<QString>{"CourseBasedIndStudy_GradesTKTO3", "CourseBasedIndStudy_Grades4TO6"}));
    EXPECT_EQ(columnOf(failures, "Res_School_District_ID"), (std::vector<QString>{"101", "103"}));
    EXPECT_EQ(columnOf(failures, "Error_Msg").back(),
        "Line B-3 (Grades 4-6 Column) Course Based Independent Study ADA cannot exceed the sum of ADA reported on "
        "lines A-1 to A-6 (Grades 4-6 Column).");
    // Positions count from 1, so 2 is the record that was current before the call.
    EXPECT_EQ(records->absolutePosition(), 2);

    // Without records the result is still a recordset, only with no rows, so it can be used
    // without a null check.
    const auto empty = recordsOf({});
    EXPECT_EQ(RulesATTCOEDISTFUNDADA(*empty, nullptr)->recordCount(), 0);
}

} // namespace
} // namespace ruleforge::testing
