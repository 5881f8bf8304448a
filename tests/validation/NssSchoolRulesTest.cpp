// The per-school rules of the necessary small school screen: certification
// selection, staff counts and ADA limits, by school type, period and the
// district's migrant flag.
#include "NssFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace ruleforge::testing {
namespace {

// Annual is Period_ID 3. The cases also use 1 and 2, which their names call P-1 and P-2. Several
// rules behave differently at Annual, so changing a case's period can change its expected rows
// too.
constexpr int Annual = 3;

// The texts keep their %1 placeholder when they are handed to schoolRow(), so an expected message
// is written once and serves any case.
const QString elementaryCertification =
    "A valid necessary small elementary school certification selection must be made for %1.";
const QString highSchoolCertification =
    "A valid necessary small high school certification selection must be made for %1.";
const QString staffCaption = "Number of Full-time Teachers/FTE Certificated Employees";

// Fixes severity "E", the caption and school 1, so a case states just the lines, the field and the
// text. The period defaults to 2. A case in another period has to pass its own, or its expected
// key will not match the checked school.
Failure certification(
    const QString& lineName, const QString& lineName2, const QString& field, const QString& message, int period = 2)
{
    return schoolRow("E", lineName, lineName2, field, "Certification Selection", message, 1, period);
}

// The field name is empty for the K-12 staff failures, which concern Line C-1 as a whole and not
// one input field.
Failure staff(const QString& field, const QString& message, int period = 2)
{
    return schoolRow("E", "C-1", "C-001", field, staffCaption, message, 1, period);
}

// Severity is a parameter because line C-4 yields both kinds: "E" when the ADA is outside its
// range and "W" when the enrollment is below 5.
Failure ada(const QString& severity, const QString& field, const QString& message, int period = 2)
{
    return schoolRow(severity, "C-4", "C-004", field, "Total ADA", message, 1, period);
}

// The upper bound is inclusive: the cases below accept 96.49 and reject 96.5.
const QString elementaryRange = "Total Elementary ADA for %1 must be greater than 0 and less than or equal to 96.49.";
// Expected with severity "W". An ADA of 0.0 at P-2 draws both this text and the range error, in
// that order, while 4.99 draws this text alone.
const QString elementaryEnrollment = "Verify that the enrollment for %1 is 5 or greater to meet Zerirovad Code Section "
                                     "42283 requirements for necessary small school funding.";
const QString tk8Range = "Total ADA for grades TK-8 for %1 must be greater than 0 and less than or equal to 96.49.";
// Applies to the elementary part of a K-12 school. A school of type ELEMENTARY gets a different
// text for the same missing teachers.
const QString k12ElementaryStaff =
    "Line C-1 in the Necessary Small Elementary School Column for %1 must be greater than 0.";

// One parameter set of the suite: the inputs for the fixture and the exact failures they must
// produce. The fields are filled by position in the tables below, so a new member has to go last
// or every case must be edited.
struct SchoolCase {
    // Shown by PrintTo() when a case fails. It has no effect on the check.
    const char* name;
    const char* type;
    bool funded;
    // Field values this case sets on the school, passed to addSchool(). Value::null() and "" are
    // different inputs here: an empty code text is a failure, a Null code is not.
    Row figures;
    // Used for the district, the migrant flag and the school alike, so that all three records
    // belong to the same period.
    int period;
    std::optional<Value> migrantFlag; // no MigrantCert row when absent
    // Compared as a whole vector, so the order of the rows is part of the expectation. An empty
    // list asserts that nothing is reported.
    std::vector<Failure> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SchoolCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SchoolCase& c, std::ostream* os)
{
    *os << c.name;
}

class NssSchoolRules : public NssFixture, public ::testing::WithParamInterface<SchoolCase> { };

// The database rows come first, then the school, then the check, because the rules look at the
// district's data as well as the school's.
TEST_P(NssSchoolRules, ReportsTheSchoolsFailures)
{
    const SchoolCase& c = GetParam();
    addDistrict({}, c.period);
    // This tests whether the optional holds a value, not what the value is. A flag of 0 therefore
    // still writes a row, which keeps "no row" and "row saying no" as separate cases.
    if (c.migrantFlag)
        addMigrantFlag(*c.migrantFlag, c.period);
    const Row school = addSchool(1, c.type, c.funded, c.figures, c.period);
    // Compares number, order and every field of the rows, so an extra failure breaks the case as
    // surely as a missing one.
    EXPECT_EQ(check({school}), c.expected);
}

// The line reported depends on CYOrPYFundingNSES: Null gives "B-1, B-2", and 0 with an empty code
// gives B-2. At Annual a missing selection passes. In a K-12 school the elementary part needs a
// selection once it is used: 0.0 teachers and 0.0 ADA need none, but 1.0 teacher with 0.0 ADA
// brings both the selection failure and the TK-8 range failure.
INSTANTIATE_TEST_SUITE_P(Certification, NssSchoolRules,
    ::testing::Values(
        SchoolCase{"elementary without a selection", "ELEMENTARY", true, {{"CYOrPYFundingNSES", Value::null()}}, 2, {},
            {certification("B-1, B-2", "B-B-2", "EdCodeNSES", elementaryCertification)}},
        SchoolCase{"elementary current year without a code", "ELEMENTARY", true, {{"EdCodeNSES", ""}}, 2, {},
            {certification("B-1", "B-001", "EdCodeNSES", elementaryCertification)}},
        SchoolCase{"elementary prior year without a code", "ELEMENTARY", true,
            {{"CYOrPYFundingNSES", 0}, {"EdCodeNSES", ""}}, 2, {},
            {certification("B-2", "B-002", "EdCodeNSES", elementaryCertification)}},
        SchoolCase{"elementary prior year with a code", "ELEMENTARY", true, {{"CYOrPYFundingNSES", 0}}, 2, {}, {}},
        SchoolCase{"an empty code is not empty text", "ELEMENTARY", true, {{"EdCodeNSES", Value::null()}}, 2, {}, {}},
        SchoolCase{
            "no selection row at Annual", "ELEMENTARY", true, {{"CYOrPYFundingNSES", Value::null()}}, Annual, 1, {}},
        SchoolCase{"high school without a selection", "HIGH SCHOOL", true, {{"CYOrPYFundingNSHS", Value::null()}}, 2,
            {}, {certification("B-1, B-2", "B-B-2", "EdCodeNSHS", highSchoolCertification)}},
        SchoolCase{"K-12 elementary part unused needs no selection", "K-12", true,
            {{"CYOrPYFundingNSES", Value::null()}, {"NumberOfFTTeachers", 0.0}, {"ADATotal_Total", 0.0}}, 1, {}, {}},
        SchoolCase{"K-12 elementary part with a teacher needs one", "K-12", true,
            {{"CYOrPYFundingNSES", Value::null()}, {"NumberOfFTTeachers", 1.0}, {"ADATotal_Total", 0.0}}, 1, {},
            {schoolRow(
                 "E", "B-1, B-2", "B-B-2", "EdCodeNSES", "Certification Selection", elementaryCertification, 1, 1),
                schoolRow("E", "C-4", "C-004", "ADATotal_Total", "Total ADA", tk8Range, 1, 1)}},
        SchoolCase{"K-12 selections without codes, in rule order", "K-12", true,
            {{"EdCodeNSES", ""}, {"CYOrPYFundingNSHS", 0}, {"EdCodeNSHS", ""}}, 2, {},
            {certification("B-1", "B-001", "EdCodeNSES", elementaryCertification),
                certification("B-2", "B-002", "EdCodeNSHS", highSchoolCertification)}},
        SchoolCase{"a school not funded gets no row", "ELEMENTARY", false,
            {{"CYOrPYFundingNSES", Value::null()}, {"NumberOfFTTeachers", 0.0}, {"ADATotal_Total", 0.0}}, 2, {}, {}}));

// Zero and negative counts both fail. At Annual the elementary count is checked with migrant flag
// 1 and skipped without a flag row. A K-12 school with 0.0 teachers and 0.0 employees gets two
// rows, first the total of Line C-1 and then its elementary column. With a Null employee count the
// total is unknown, and nothing is reported.
INSTANTIATE_TEST_SUITE_P(Staff, NssSchoolRules,
    ::testing::Values(
        SchoolCase{"elementary without teachers at P-1", "ELEMENTARY", true, {{"NumberOfFTTeachers", 0.0}}, 1, {},
            {schoolRow("E", "C-1", "C-001", "NumberOfFTTeachers", staffCaption,
                "Number of Full-time Teachers for %1 must be greater than 0.", 1, 1)}},
        SchoolCase{"elementary without teachers at Annual with migrants", "ELEMENTARY", true,
            {{"NumberOfFTTeachers", -1.0}}, Annual, 1,
            {staff("NumberOfFTTeachers", "Number of Full-time Teachers for %1 must be greater than 0.", Annual)}},
        SchoolCase{"elementary without teachers at Annual without migrants", "ELEMENTARY", true,
            {{"NumberOfFTTeachers", 0.0}}, Annual, {}, {}},
        SchoolCase{"high school without employees", "HIGH SCHOOL", true, {{"NumberOfFTEEmployees", 0.0}}, 2, {},
            {staff("NumberOfFTEEmployees", "Number of FTE Certificated Employees for %1 must be greater than 0.")}},
        SchoolCase{"K-12 without staff, elementary selection only", "K-12", true,
            {{"NumberOfFTTeachers", 0.0}, {"NumberOfFTEEmployees", 0.0}, {"CYOrPYFundingNSHS", Value::null()},
                {"ADATotal_Grades9TO12", 0.0}},
            2, {}, {staff("", "Total sum of Line C-1 for %1 must be greater than 0."), staff("", k12ElementaryStaff)}},
        SchoolCase{
            "K-12 with an empty employee count", "K-12", true, {{"NumberOfFTEEmployees", Value::null()}}, 2, {}, {}}));

// The cases sit on both sides of each limit: 4.99 and 5 for enrollment, 96.49 and 96.5 for
// elementary, 286.49 and 286.5 for high school. For a K-12 school the TK-8 range depends on use:
// 120.0 ADA at Annual is reported with one teacher, while with none the staff failure appears
// instead. An unfunded K-12 school still has its 9-12 cap checked, with a "must not exceed" text
// that does not demand more than 0.
INSTANTIATE_TEST_SUITE_P(Ada, NssSchoolRules,
    ::testing::Values(
        SchoolCase{"elementary without ADA at P-2", "ELEMENTARY", true, {{"ADATotal_Total", 0.0}}, 2, {},
            {ada("E", "ADATotal_Total", elementaryRange), ada("W", "ADATotal_Total", elementaryEnrollment)}},
        SchoolCase{"elementary without ADA at Annual without migrants", "ELEMENTARY", true, {{"ADATotal_Total", 0.0}},
            Annual, 0, {ada("E", "ADATotal_Total", elementaryRange, Annual)}},
        SchoolCase{"elementary enrollment 4.99", "ELEMENTARY", true, {{"ADATotal_Total", 4.99}}, 2, {},
            {ada("W", "ADATotal_Total", elementaryEnrollment)}},
        SchoolCase{"elementary enrollment 5", "ELEMENTARY", true, {{"ADATotal_Total", 5.0}}, 2, {}, {}},
        SchoolCase{"elementary ADA 96.49", "ELEMENTARY", true, {{"ADATotal_Total", 96.49}}, 2, {}, {}},
        SchoolCase{"elementary ADA 96.5", "ELEMENTARY", true, {{"ADATotal_Total", 96.5}}, 2, {},
            {ada("E", "ADATotal_Total", elementaryRange)}},
        SchoolCase{"high school ADA 286.49", "HIGH SCHOOL", true, {{"ADATotal_Grades9TO12", 286.49}}, 2, {}, {}},
        SchoolCase{"high school ADA 286.5", "HIGH SCHOOL", true, {{"ADATotal_Grades9TO12", 286.5}}, 2, {},
            {ada("E", "ADATotal_Grades9TO12",
                "Total High School ADA for %1 must be greater than 0 and less than or equal to 286.49.")}},
        SchoolCase{"K-12 without TK-8 ADA or elementary use", "K-12", true,
            {{"CYOrPYFundingNSES", Value::null()}, {"NumberOfFTTeachers", 0.0}, {"ADATotal_Total", 0.0},
                {"ADATotal_Grades9TO12", 0.0}},
            1, {},
            {ada("E", "", "Combined total of Elementary and High School ADA for %1 must be greater than 0.", 1),
                ada("E", "ADATotal_Grades9TO12",
                    "Total ADA for grades 9-12 for %1 must be greater than 0 and less than or equal to 286.49.", 1)}},
        SchoolCase{"K-12 low TK-8 enrollment", "K-12", true, {{"ADATotal_Total", 3.0}}, 2, {},
            {ada("W", "ADATotal_Total",
                "Verify that the TK-8 enrollment for %1 is 5 or greater to meet Zerirovad Code Section 42283 "
                "requirements for necessary small school funding.")}},
        SchoolCase{"K-12 over the TK-8 cap at Annual with migrants, no teachers", "K-12", true,
            {{"ADATotal_Total", 120.0}, {"NumberOfFTTeachers", 0.0}}, Annual, 1,
            {staff("", k12ElementaryStaff, Annual)}},
        SchoolCase{"K-12 over the TK-8 cap at Annual with migrants, one teacher", "K-12", true,
            {{"ADATotal_Total", 120.0}, {"NumberOfFTTeachers", 1.0}}, Annual, 1,
            {ada("E", "ADATotal_Total", tk8Range, Annual)}},
        SchoolCase{"K-12 not funded over the 9-12 cap at Annual without migrants", "K-12", false,
            {{"ADATotal_Grades9TO12", 300.0}}, Annual, 0,
            {ada("E", "ADATotal_Grades9TO12", "Total ADA for grades 9-12 for %1 must not exceed 286.49.", Annual)}},
        SchoolCase{
            "K-12 with an empty 9-12 total", "K-12", true, {{"ADATotal_Grades9TO12", Value::null()}}, Annual, 0, {}}));

} // namespace
} // namespace ruleforge::testing
