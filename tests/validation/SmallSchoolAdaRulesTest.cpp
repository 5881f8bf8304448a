// Necessary small school ADA by school against the district's attendance.
#include "RuleTestSupport.h"

#include "validation/modGeneralRoutines.h"
#include "validation/modRulesAttendance.h"

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

using namespace modRulesAttendance;

// Text of the row that a rule set adds when it fails part-way, as the tests without a district row
// expect it.
const QString unexpectedMessage = "Unexpected Error generated in Rule Validation Engine";

// Each test writes the district's figures with addDistrict, builds school rows with elementary or
// highSchool, and compares the rows a rule set returns with the expected ones, order included.
class SmallSchoolAda : public InstallationFixture {
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        // The tests call the rule sets directly, so the state DispatchValidation would otherwise
        // set has to be put in place here. Elementary is the default; a high school test sets its
        // own form code before its first check.
        setCallState("BRL_SD_NSES_ADA", 0, "where");
    }

    void addDistrict(const Row& figures, int period = 2)
    {
        // The district's own row carries school 0. The figures are merged over the key, so a test
        // names only the columns it needs.
        insert("ATT_SD",
            with({{"FISCAL_YEAR", 2017}, {"PERIOD_ID", period}, {"COUNTY_ID", County}, {"SCHOOL_DISTRICT_ID", District},
                     {"SCHOOL_ID", 0}},
                figures));
    }

    // An elementary school within every limit: one teacher, 10 ADA in total.
    static Row elementary(int schoolId, const Row& changes = {}, int period = 2)
    {
        // The changes are merged last and so win over the defaults: elementary(1,
        // {{"ADATotal_Total", 96.5}}) keeps one teacher and changes the total alone.
        return with(
            with(keyOf(schoolId, period),
                {{"NumberOfFTTeachers", 1.0}, {"ADATotal_Total", 10.0}, {"RegularADA_GradesTKTO3", 1.0},
                    {"RegularADA_Grades4TO6", 1.0}, {"RegularADA_Grades7TO8", 1.0}, {"ExtYearSpEd_GradesTKTO3", 0.0},
                    {"ExtYearSpEd_Grades4TO6", 0.0}, {"ExtYearSpEd_Grades7TO8", 0.0}}),
            changes);
    }

    // By default 20 ADA and one employee, which raises no warning and stays below the 90 that
    // roomyDistrict leaves for regular ADA.
    static Row highSchool(int schoolId, const Row& changes = {}, int period = 2)
    {
        return with(with(keyOf(schoolId, period),
                        {{"NumberOfFTEEmployees", 1.0}, {"ADATotal_Grades9TO12", 20.0},
                            {"RegularADA_Grades9TO12", 20.0}, {"ExtYearSpEd_Grades9TO12", 0.0}}),
            changes);
    }

    static Row roomyDistrict()
    {
        // With 100 in each grade column, the default schools cannot reach a limit. The 10 of
        // continuation ADA lowers the high school limit for regular ADA to 100 - 10 = 90.
        return {{"RegularADA_GradesTKTO3", 100.0}, {"RegularADA_Grades4TO6", 100.0}, {"RegularADA_Grades7TO8", 100.0},
            {"ExtYearSpEd_GradesTKTO3", 100.0}, {"ExtYearSpEd_Grades4TO6", 100.0}, {"ExtYearSpEd_Grades7TO8", 100.0},
            {"RegularADA_Grades9TO12", 100.0}, {"ExtYearSpEd_Grades9TO12", 100.0},
            {"ADA_Continuation_Grades9TO12", 10.0}};
    }

    std::vector<Failure> checkElementary(const std::vector<Row>& schools)
    {
        // The recordset is held in a local so that it outlives the rule set's reading of it.
        const auto records = recordsOf(schools);
        return failuresOf(RulesBRL_SD_NSES_ADA(*records, nullptr));
    }

    std::vector<Failure> checkHighSchools(const std::vector<Row>& schools)
    {
        const auto records = recordsOf(schools);
        return failuresOf(RulesBRL_SD_NSHS_ADA(*records, nullptr));
    }
};

// The expected values stand in the order type, line, padded line, field, caption, message and key.
// The period shows up in the key alone, not in the message.
Failure teachersWarning(int school, int period = 2)
{
    return {"W", "A-1", "A-001", "NumberOfFTTeachers", "Number of Full-time Teachers",
        QString("Number of Full-time Teachers for School Code %1 should be greater than 0").arg(school),
        keyText(school, period)};
}

Failure elementaryRangeWarning(int school, int period = 2)
{
    return {"W", "A-4", "A-004", "ADATotal_Total", "Total Elementary ADA",
        QString("Total Elementary ADA for School Code %1 should be greater than 0 and less than or equal to 96.49")
            .arg(school),
        keyText(school, period)};
}

// Same line, field and caption as the range warning; the message alone tells the two apart, so a
// total of 0 can give two rows for A-4.
Failure enrollmentWarning(int school, int period = 2)
{
    return {"W", "A-4", "A-004", "ADATotal_Total", "Total Elementary ADA",
        QString("Verify that the enrollment for School Code %1 is 5 or greater to meet Zerirovad Code Section 42283 "
                "requirements for necessary small school funding.")
            .arg(school),
        keyText(school, period)};
}

TEST_F(SmallSchoolAda, WarnsAboutEachSchoolsStaffAndAda)
{
    // The district row must have the schools' period, here 1, or the rule set would meet a
    // district without attendance and add the unexpected error row.
    addDistrict(roomyDistrict(), 1);
    const Row emptySchool{{"NumberOfFTTeachers", 0.0}, {"ADATotal_Total", 0.0}};
    // School 1 adds nothing. School 3 fails with 0 teachers and 0 ADA, and its three rows come in
    // the order teachers, range, enrollment.
    EXPECT_EQ(checkElementary({elementary(1, {}, 1), elementary(3, emptySchool, 1)}),
        (std::vector<Failure>{teachersWarning(3, 1), elementaryRangeWarning(3, 1), enrollmentWarning(3, 1)}));
}

TEST_F(SmallSchoolAda, AtAnnualOnlyTheRangeWarningsRemain)
{
    addDistrict(roomyDistrict(), 3);
    const Row emptySchool{{"NumberOfFTTeachers", 0.0}, {"ADATotal_Total", 0.0}};
    // The same empty school as in period 1, now in period 3: the teacher and enrollment warnings
    // are gone and the range warning stays.
    EXPECT_EQ(checkElementary({elementary(3, emptySchool, 3)}), std::vector<Failure>{elementaryRangeWarning(3, 3)});
}

TEST_F(SmallSchoolAda, AdaRangesEndAt96Point49And286Point49)
{
    addDistrict(roomyDistrict());
    // The upper end belongs to the range: 96.49 passes and 96.5 is reported. Neither is low enough
    // for the enrollment warning.
    EXPECT_TRUE(checkElementary({elementary(1, {{"ADATotal_Total", 96.49}})}).empty());
    EXPECT_EQ(
        checkElementary({elementary(1, {{"ADATotal_Total", 96.5}})}), std::vector<Failure>{elementaryRangeWarning(1)});
    // An empty total is not taken as 0: it raises neither the range nor the enrollment warning.
    EXPECT_TRUE(checkElementary({elementary(1, {{"ADATotal_Total", Value::null()}})}).empty());

    setCallState("BRL_SD_NSHS_ADA", 0, "where");
    EXPECT_TRUE(checkHighSchools({highSchool(1, {{"ADATotal_Grades9TO12", 286.49}})}).empty());
    // Both figures are out of range, 286.5 above 286.49 and -1 below the required minimum, so both
    // rows appear, A-1 before A-4.
    EXPECT_EQ(checkHighSchools({highSchool(1, {{"ADATotal_Grades9TO12", 286.5}, {"NumberOfFTEEmployees", -1.0}})}),
        (std::vector<Failure>{
            {"W", "A-1", "A-001", "NumberOfFTEEmployees", "Number of FTE Certificated Employees",
                "Number of FTE Certificated Employees for School Code 1 should be greater than 0", keyText(1)},
            {"W", "A-4", "A-004", "ADATotal_Grades9TO12", "Total High School ADA",
                "Total High School ADA for School Code 1 should be greater than 0 and less than or equal to 286.49",
                keyText(1)}}));
}

TEST_F(SmallSchoolAda, SchoolSumsAreExactAndKeyedToTheFirstSchool)
{
    // The limits are set to be met exactly: 0.3 for TK/K-3 regular ADA and 2.0 for grades 7-8
    // extended year.
    addDistrict(with(roomyDistrict(), {{"RegularADA_GradesTKTO3", 0.3}, {"ExtYearSpEd_Grades7TO8", 2.0}}));
    const Row tenth{{"RegularADA_GradesTKTO3", 0.1}};
    // 0.1 + 0.1 + 0.1 must equal 0.3. Added as binary doubles the sum comes out slightly above 0.3
    // and would be reported, so this fails if the sums stop being decimal.
    EXPECT_TRUE(checkElementary({elementary(1, tenth), elementary(2, tenth), elementary(3, tenth)}).empty());

    const Row extended{{"RegularADA_GradesTKTO3", 0.1}, {"ExtYearSpEd_Grades7TO8", 1.0}};
    // 0.1 + 0.1 + 0.11 = 0.31 exceeds 0.3, while the extended year sum 0 + 1 + 1 just meets 2.0.
    // The one row carries the key of school 1, although school 3 takes the sum over the limit.
    EXPECT_EQ(checkElementary({elementary(1, tenth), elementary(2, extended),
                  elementary(3, with(extended, {{"RegularADA_GradesTKTO3", 0.11}}))}),
        (std::vector<Failure>{
            {"E", "A-2", "A-002", "RegularADA_GradesTKTO3", "Necessary Small Elementary School Regular ADA (TK/K-3)",
                "Sum of Line A-2 in TK/K-3 Column for all records must be less than or equal to Line A-1 in TK/K-3 "
                "Column of the Attendance School District entry screen",
                keyText(1)}}));
    // Here the regular sum is back at 0.3 and the extended year sum is 1 + 1 + 0.01 = 2.01, above
    // 2.0. Only the last row is compared.
    EXPECT_EQ(checkElementary({elementary(1, extended), elementary(2, extended),
                                  elementary(3, with(extended, {{"ExtYearSpEd_Grades7TO8", 0.01}}))})
                  .back(),
        (Failure{"E", "A-3", "A-003", "ExtYearSpEd_Grades7TO8", "Extended Year Special Zerirovad (Grades 7-8)",
            "Sum of Line A-3 in Grades 7-8 Column for all records must be less than or equal to Line A-2 in Grades "
            "7-8 Column of the Attendance School District entry screen",
            keyText(1)}));
}

TEST_F(SmallSchoolAda, HighSchoolRegularAdaLeavesOutContinuation)
{
    setCallState("BRL_SD_NSHS_ADA", 0, "where");
    addDistrict(roomyDistrict());
    // The limit is 100 - 10 = 90, and 45 + 45 meets it exactly; the next case, 45 + 45.01 = 90.01,
    // exceeds it. In the last case 95 alone is already above 90, yet the empty second value makes
    // the sum unknown and nothing is reported.
    EXPECT_TRUE(checkHighSchools(
        {highSchool(1, {{"RegularADA_Grades9TO12", 45.0}}), highSchool(2, {{"RegularADA_Grades9TO12", 45.0}})})
                    .empty());
    EXPECT_EQ(checkHighSchools({highSchool(1, {{"RegularADA_Grades9TO12", 45.0}}),
                  highSchool(2, {{"RegularADA_Grades9TO12", 45.01}})}),
        (std::vector<Failure>{{"E", "A-2", "A-002", "RegularADA_Grades9TO12", "Necessary Small High School Regular ADA",
            "Sum of Line A-2 for all records must be less than or equal to Line A-1 minus Line B-6 in Grades 9-12 "
            "Column of the Attendance School District entry screen",
            keyText(1)}}));
    // One empty value silences its column's limit.
    EXPECT_TRUE(checkHighSchools(
        {highSchool(1, {{"RegularADA_Grades9TO12", 95.0}}), highSchool(2, {{"RegularADA_Grades9TO12", Value::null()}})})
                    .empty());
}

TEST_F(SmallSchoolAda, ADistrictWithoutAttendanceGetsTheWarningsThenTheUnexpectedErrorRow)
{
    // No addDistrict call comes first, so the district's figures cannot be found. The warning
    // found before that point is kept, and the error row follows it with no caption and with a key
    // text of bare separators.
    EXPECT_EQ(checkElementary({elementary(1, {{"NumberOfFTTeachers", 0.0}})}),
        (std::vector<Failure>{
            teachersWarning(1), {"E", "A-1", "A-001", "BRL_SD_NSES", "", unexpectedMessage, "////"}}));
    setCallState("BRL_SD_NSHS_ADA", 0, "where");
    EXPECT_EQ(checkHighSchools({highSchool(1)}),
        (std::vector<Failure>{{"E", "A-1", "A-001", "BRL_SD_NSHS", "", unexpectedMessage, "////"}}));
}

TEST_F(SmallSchoolAda, AnEmptyScreenReadsNothing)
{
    // From here a query would go to none.db instead of the fixture's database. A count of 0 also
    // shows that no unexpected error row was added.
    modGeneralRoutines::SetCurrentConnectionString("Data Source=" + installation.basePath() + "/none.db");
    const auto records = recordsOf({});
    EXPECT_EQ(RulesBRL_SD_NSES_ADA(*records, nullptr)->recordCount(), 0);
    EXPECT_EQ(RulesBRL_SD_NSHS_ADA(*records, nullptr)->recordCount(), 0);
}

} // namespace
} // namespace ruleforge::testing
