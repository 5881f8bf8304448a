// Foster youth necessary small high school, against the county office's attendance.
#include "RuleTestSupport.h"

#include "validation/modRulesAttendance.h"

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

using namespace modRulesAttendance;

const Failure employeesRule{"E", "A-1", "A-001", "NumberOfFTEEmployees", "Number of FTE Certificated Employees",
    "Number of FTE Certificated Employees must be greater than 0", ""};
const Failure adaRule{"E", "A-5", "A-005", "ADATotal", "Total High School ADA",
    "Total High School ADA must be greater than 0 and less than or equal to 286.49", ""};
const Failure groupHomeRule{"E", "A-2", "A-002", "CountyGroupHomeInstitutionPupils",
    "County Group Home and Institution Pupils",
    "ADA must be less than or equal to line A-1 in the High School Column of the Attendance COE entry screen", ""};
const Failure juvenileHallRule{"E", "A-3", "A-003", "JuvenileHallsHomesCamps", "Juvenile Halls, Homes and Camps",
    "ADA must be less than or equal to line A-2 in the High School Column of the Attendance COE entry screen", ""};
const Failure probationRule{"E", "A-4", "A-004", "Probation",
    "Probation Referred, On Probation or Parole, Expelled Pursuant to EC 48915(a) or (c)",
    "ADA must be less than or equal to line A-3 in the High School Column of the Attendance COE entry screen", ""};

Failure keyed(Failure failure, int schoolId)
{
    failure.key = keyText(schoolId);
    return failure;
}

class FosterYouthRules : public InstallationFixture {
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        setCallState("FosterYouthNSHS", 91, "where");
    }

    void addCountyOffice(const Value& groupHome, const Value& juvenileHall, const Value& probation)
    {
        insert("AttCoe",
            {{"FISCAL_YEAR", 2017}, {"PERIOD_ID", 2}, {"COUNTY_ID", County}, {"SCHOOL_DISTRICT_ID", District},
                {"SCHOOL_ID", 0}, {"CountyGroupHomeInstitutionPupilsHigh", groupHome},
                {"JuvenileHallsHomesCampsHigh", juvenileHall}, {"ProbationHigh", probation}});
    }

    static Row school(int schoolId, const Row& changes = {})
    {
        return with(with(keyOf(schoolId),
                        {{"NumberOfFTEEmployees", 0.5}, {"CountyGroupHomeInstitutionPupils", 10.0},
                            {"JuvenileHallsHomesCamps", 10.0}, {"Probation", 10.0}, {"ADATotal", 30.0}}),
            changes);
    }

    std::vector<Failure> check(const std::vector<Row>& rows)
    {
        const auto records = recordsOf(rows);
        return failuresOf(RulesFOSTERYOUTHNSHS(*records, nullptr));
    }
};

TEST_F(FosterYouthRules, LinesEqualToTheCountyOfficeLimitsPass)
{
    addCountyOffice(10.0, 10.0, 10.0);
    EXPECT_TRUE(check({school(1)}).empty());
}

TEST_F(FosterYouthRules, StaffAndAdaBoundsOnEveryRecordThenLimitsOnTheEntryRecord)
{
    addCountyOffice(9.99, 10.0, Value::null());
    const auto rows = check({school(1, {{"NumberOfFTEEmployees", 0.0}, {"ADATotal", 0.0}}),
        school(2, {{"ADATotal", 286.5}, {"JuvenileHallsHomesCamps", 50.0}})});
    EXPECT_EQ(rows,
        (std::vector<Failure>{keyed(employeesRule, 1), keyed(adaRule, 1), keyed(adaRule, 2), keyed(groupHomeRule, 1)}));
}

TEST_F(FosterYouthRules, AdaBoundsAre0And286Point49)
{
    addCountyOffice(100.0, 100.0, 100.0);
    struct Case {
        Value ada;
        bool fires;
    };
    const Case cases[] = {{0.0, true}, {0.01, false}, {286.49, false}, {286.5, true}, {Value::null(), false}};
    for (const Case& c : cases)
        EXPECT_EQ(check({school(1, {{"ADATotal", c.ada}})}).size(), c.fires ? 1U : 0U) << c.ada.keyText().toStdString();
}

TEST_F(FosterYouthRules, WithoutACountyOfficeRowEveryPositiveLineFails)
{
    EXPECT_EQ(check({school(1)}),
        (std::vector<Failure>{keyed(groupHomeRule, 1), keyed(juvenileHallRule, 1), keyed(probationRule, 1)}));
}

TEST_F(FosterYouthRules, AMissingColumnEndsWithTheUnexpectedErrorRow)
{
    addCountyOffice(1.0, 1.0, 1.0);
    Row row = school(1, {{"NumberOfFTEEmployees", 0.0}});
    std::erase_if(row, [](const auto& field) { return field.first == "Probation"; });
    EXPECT_EQ(check({row}),
        (std::vector<Failure>{keyed(employeesRule, 1), keyed(groupHomeRule, 1), keyed(juvenileHallRule, 1),
            {"E", "A-1", "A-001", "FOSTERYOUTHNSHS", "", "Unexpected Error generated in Rule Validation Engine",
                "////"}}));
}

} // namespace
} // namespace ruleforge::testing
