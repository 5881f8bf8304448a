// The necessary small school rule procedure: its lookups, its failure
// handling and the district totals.
#include "NssFixture.h"

#include "validation/modGeneralRoutines.h"

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

using NssRules = NssFixture;

const Failure unexpected{
    "E", "A-1", "A-001", "NSS", "", "Unexpected Error generated in Rule Validation Engine", "////"};

Failure regularTotal(const QString& span, const QString& caption)
{
    return {"E", "C-2", "C-002", "RegularADA_" + span,
        "Necessary Small School Regular ADA (includes Opportunity Classes, Home and Hospital, and Special Day Class) ("
            + caption + ")",
        "Sum of Line C-2 in " + caption + " Column for all records must be less than or equal to Line A-1 in " + caption
            + " Column of the Attendance School District entry screen.",
        keyText(1)};
}

TEST_F(NssRules, SoundSchoolsPass)
{
    addDistrict();
    const Row elementary = addSchool(1, "ELEMENTARY", true);
    const Row high = addSchool(2, "HIGH SCHOOL", true);
    const Row k12 = addSchool(3, "K-12", true);
    EXPECT_TRUE(check({elementary, high, k12}).empty());
}

TEST_F(NssRules, DistrictTotalsCountEverySchoolExactlyAndCarryTheFirstKey)
{
    addDistrict({{"RegularADA_Grades4TO6", 10.3}, {"ExtYearSpEd_Grades9TO12", 0.3}});
    const Row first =
        addSchool(1, "ELEMENTARY", true, {{"RegularADA_Grades4TO6", 5.2}, {"ExtYearSpEd_Grades9TO12", 0.1}});
    // Not funded: it is not checked, but its ADA counts.
    const Row second =
        addSchool(2, "ELEMENTARY", false, {{"RegularADA_Grades4TO6", 5.1}, {"ExtYearSpEd_Grades9TO12", 0.2}});
    EXPECT_TRUE(check({first, second}).empty());

    db.execute("UPDATE NSS SET RegularADA_Grades4TO6 = 5.11 WHERE SCHOOL_ID = 2");
    EXPECT_EQ(check({first, with(second, {{"RegularADA_Grades4TO6", 5.11}})}),
        std::vector<Failure>{regularTotal("Grades4TO6", "Grades 4-6")});
}

TEST_F(NssRules, EveryDistrictTotalInItsOrder)
{
    addDistrict({{"RegularADA_Grades9TO12", 50.0}, {"ADA_Continuation_Grades9TO12", 30.01}});
    Row big;
    for (const char* column : {"RegularADA_GradesTKTO3", "RegularADA_Grades4TO6", "RegularADA_Grades7TO8",
             "ExtYearSpEd_GradesTKTO3", "ExtYearSpEd_Grades4TO6", "ExtYearSpEd_Grades7TO8", "ExtYearSpEd_Grades9TO12"})
        big.emplace_back(column, 1000.01);
    const Row school = addSchool(1, "K-12", false, with(big, {{"RegularADA_Grades9TO12", 20.0}}));
    const std::vector<Failure> rows = check({school});
    ASSERT_EQ(rows.size(), 8U);
    EXPECT_EQ(rows[0], regularTotal("GradesTKTO3", "TK/K-3"));
    EXPECT_EQ(rows[2], regularTotal("Grades7TO8", "Grades 7-8"));
    EXPECT_EQ(rows[3],
        (Failure{"E", "C-2", "C-002", "RegularADA_Grades9TO12",
            "Necessary Small School Regular ADA (includes Opportunity Classes, Home and Hospital, and Special Day "
            "Class) (Grades 9-12)",
            "Sum of Line C-2 for all records must be less than or equal to Line A-1 minus Line B-6 in Grades 9-12 "
            "Column of the Attendance School District entry screen.",
            keyText(1)}));
    EXPECT_EQ(rows[7],
        (Failure{"E", "C-3", "C-003", "ExtYearSpEd_Grades9TO12",
            "Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175) (Grades 9-12)",
            "Sum of Line C-3 in Grades 9-12 Column for all records must be less than or equal to Line A-2 in Grades "
            "9-12 Column of the Attendance School District entry screen.",
            keyText(1)}));
}

TEST_F(NssRules, AnEmptyValueSilencesItsDistrictTotal)
{
    addDistrict({{"RegularADA_GradesTKTO3", 1.0}});
    const Row first = addSchool(1, "K-12", false, {{"RegularADA_GradesTKTO3", Value::null()}});
    const Row second = addSchool(2, "K-12", false, {{"RegularADA_GradesTKTO3", 5.0}});
    EXPECT_TRUE(check({first, second}).empty());
}

TEST_F(NssRules, ADistrictWithoutAttendanceGetsTheSchoolRowsThenTheUnexpectedErrorRow)
{
    const Row school = addSchool(1, "ELEMENTARY", true, {{"NumberOfFTTeachers", 0.0}});
    EXPECT_EQ(check({school}),
        (std::vector<Failure>{schoolRow("E", "C-1", "C-001", "NumberOfFTTeachers",
                                  "Number of Full-time Teachers/FTE Certificated Employees",
                                  "Number of Full-time Teachers for %1 must be greater than 0.", 1),
            unexpected}));
}

TEST_F(NssRules, ASchoolWithoutItsDirectoryOrStoredRowEndsTheCheck)
{
    addDistrict();
    const Row first = addSchool(1, "ELEMENTARY", true, {{"NumberOfFTTeachers", 0.0}});
    const Row third = addSchool(3, "ELEMENTARY", true, {{"NumberOfFTTeachers", 0.0}});
    const Row noDirectoryRow = with(first, {{"SCHOOL_ID", 2}});
    const auto records = recordsOf({first, noDirectoryRow, third});
    const auto failures = modRulesAttendance::RulesNSS(*records, nullptr);
    EXPECT_EQ(columnOf(failures, "FieldName"), (std::vector<QString>{"NumberOfFTTeachers", "NSS"}));

    // A closed directory row is no directory row; a school without its stored row fails too.
    db.execute("UPDATE KIV_LEAS SET STAT_TYPE = 'CLOSED' WHERE SCHOOL_ID = 3");
    EXPECT_EQ(check({third}), std::vector<Failure>{unexpected});
    db.execute("UPDATE KIV_LEAS SET STAT_TYPE = 'OPEN' WHERE SCHOOL_ID = 3");
    db.execute("DELETE FROM NSS WHERE SCHOOL_ID = 3");
    EXPECT_EQ(check({third}), std::vector<Failure>{unexpected});
}

TEST_F(NssRules, TheMigrantFlagIsZeroWithoutARowAndUnknownWhenEmpty)
{
    const int annual = 3;
    addDistrict({}, annual);
    const Row k12 = addSchool(1, "K-12", false, {{"ADATotal_Total", 100.0}}, annual);
    const Failure capExceeded = schoolRow("E", "C-4", "C-004", "ADATotal_Total", "Total ADA",
        "Total ADA for grades TK-8 for %1 must not exceed 96.49.", 1, annual);
    EXPECT_EQ(check({k12}), std::vector<Failure>{capExceeded});

    addMigrantFlag(Value::null());
    EXPECT_TRUE(check({k12}).empty());
}

TEST_F(NssRules, AnEmptyScreenReadsNothing)
{
    modGeneralRoutines::SetCurrentConnectionString("Data Source=" + installation.basePath() + "/none.db");
    EXPECT_TRUE(check({}).empty());
}

} // namespace
} // namespace ruleforge::testing
