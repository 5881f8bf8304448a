// The built component, created by class name from the build's component
// folder the way the program creates it, running a screen's edit check.
#include "RuleTestSupport.h"

#include "platform/component/ComponentFactory.h"
#include "platform/component/clsValidate.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ruleforge::testing {
namespace {

using platform::component::clsValidate;
using platform::component::createObject;

class RuleforgeComponent : public InstallationFixture {
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        platform::component::setComponentFolder(VENTRASOL_COMPONENT_DIR);
    }

    static std::unique_ptr<clsValidate> create() { return createObject<clsValidate>("Ruleforge.clsValidate"); }
};

TEST_F(RuleforgeComponent, ChecksASavedDistrictAttendanceScreenEndToEnd)
{
    insert("ATT_SD",
        {{"FISCAL_YEAR", 2017}, {"PERIOD_ID", 2}, {"COUNTY_ID", County}, {"SCHOOL_DISTRICT_ID", District},
            {"SCHOOL_ID", 0}, {"RegularADA_GradesTKTO3", 10.0}, {"RegularADA_Grades4TO6", 10.0},
            {"RegularADA_Grades7TO8", 10.0}, {"RegularADA_Grades9TO12", 10.0}, {"ExtYearSpEd_GradesTKTO3", 0.0},
            {"SpEd_56366_GradesTKTO3", 0.0}, {"ExtYearSpEd_56366_GradesTKTO3", 0.0}, {"CommDaySchool_GradesTKTO3", 0.0},
            {"ADA_TransK_GradesTKTO3", 10.5}, {"ADA_Continuation_Grades9TO12", 10.0}, {"ADA_Opportunity_Total", 40.5}});
    const auto screen = db.query("SELECT * FROM ATT_SD WHERE FISCAL_YEAR = ? AND PERIOD_ID = ?", {2017, 2});

    // One object sets the connection string, the next one checks: they share it.
    const auto configured = create();
    ASSERT_NE(configured, nullptr);
    configured->setConnectionString(connectionString());
    const auto validator = create();
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->ConnectionString(), connectionString());
    EXPECT_EQ(validator->PYConnectionString(), QString());

    QString formCode = "ATT_SD";
    const std::shared_ptr<Recordset> failures = validator->Validate(formCode, *screen, nullptr);
    ASSERT_NE(failures, nullptr);
    EXPECT_EQ(columnOf(failures, "Line_Name"), (std::vector<QString>{"B-5", "B-7"}));
    EXPECT_EQ(columnOf(failures, "Form_No"), (std::vector<QString>{"21", "21"}));
    EXPECT_EQ(columnOf(failures, "Table_Name"), (std::vector<QString>{"ATT_SD", "ATT_SD"}));
    EXPECT_EQ(columnOf(failures, "Where_Clause").front(),
        "Fiscal_Year = 2017 AND Period_ID = 2 AND County_ID = 7 AND School_District_ID = 12345 AND School_ID = 0");
    EXPECT_EQ(failuresOf(failures).front().key, keyText());

    // The caller sorts the rows as it stores them.
    failures->setSort(
        "FiscalYear, PeriodID, CountyID, SchoolDistrictID, School_ID, Table_Name, FieldName, Where_Clause");
    EXPECT_EQ(
        columnOf(failures, "FieldName"), (std::vector<QString>{"ADA_Opportunity_Total", "ADA_TransK_GradesTKTO3"}));
}

TEST_F(RuleforgeComponent, AFailingRuleSetFailsTheCallAndACodeWithoutRulesGivesNoRecordset)
{
    const auto validator = create();
    ASSERT_NE(validator, nullptr);
    validator->setConnectionString(connectionString());
    const auto screen = recordsOf({keyOf()});

    QString countyOffice = "ATTCOE";
    EXPECT_THROW(validator->Validate(countyOffice, *screen, nullptr), std::exception);

    QString unknown = "NOSUCHSCREEN";
    EXPECT_EQ(validator->Validate(unknown, *screen, nullptr), nullptr);
}

} // namespace
} // namespace ruleforge::testing
