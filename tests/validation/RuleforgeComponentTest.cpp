// The built component, created by class name from the build's component
// folder the way the program creates it, running a screen's edit check.
#include "CharterFixture.h"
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
    // The base SetUp() opens the fresh database and sets the module's connection string. The
    // component folder must be set before the first create(), which looks the class up there.
    void SetUp() override
    {
        InstallationFixture::SetUp();
        platform::component::setComponentFolder(VENTRASOL_COMPONENT_DIR);
    }

    // Each call creates a new object, which the end-to-end test uses to show that two objects
    // share their connection settings.
    static std::unique_ptr<clsValidate> create() { return createObject<clsValidate>("Ruleforge.clsValidate"); }
};

TEST_F(RuleforgeComponent, ChecksASavedDistrictAttendanceScreenEndToEnd)
{
    // Two figures break a limit: ADA_TransK 10.5 is above the 10.0 of regular grades TK-3, and
    // ADA_Opportunity_Total 40.5 is above the regular total of 10.0 + 10.0 + 10.0 + 10.0 = 40.0.
    // ADA_Continuation 10.0 equals grades 9-12 and passes, so exactly two rows are expected.
    insert("ATT_SD",
        {{"FISCAL_YEAR", 2017}, {"PERIOD_ID", 2}, {"COUNTY_ID", County}, {"SCHOOL_DISTRICT_ID", District},
            {"SCHOOL_ID", 0}, {"RegularADA_GradesTKTO3", 10.0}, {"RegularADA_Grades4TO6", 10.0},
            {"RegularADA_Grades7TO8", 10.0}, {"RegularADA_Grades9TO12", 10.0}, {"ExtYearSpEd_GradesTKTO3", 0.0},
            {"SpEd_56366_GradesTKTO3", 0.0}, {"ExtYearSpEd_56366_GradesTKTO3", 0.0}, {"CommDaySchool_GradesTKTO3", 0.0},
            {"ADA_TransK_GradesTKTO3", 10.5}, {"ADA_Continuation_Grades9TO12", 10.0}, {"ADA_Opportunity_Total", 40.5}});
    const auto screen = db.query("SELECT * FROM ATT_SD WHERE FISCAL_YEAR = ? AND PERIOD_ID = ?", {2017, 2});

    // One object sets the connection string, the next one checks: they share it.
    const auto configured = create();
    // A null pointer would crash on the next line, so this has to be an ASSERT and not an EXPECT.
    ASSERT_NE(configured, nullptr);
    configured->setConnectionString(connectionString());
    const auto validator = create();
    ASSERT_NE(validator, nullptr);
    // The validator was given no connection string of its own. It must report the one set through
    // the other object.
    EXPECT_EQ(validator->ConnectionString(), connectionString());
    // The prior-year string was not set by anyone and has to read as empty, not as a copy of the
    // current one.
    EXPECT_EQ(validator->PYConnectionString(), QString());

    QString formCode = "ATT_SD";
    const std::shared_ptr<Recordset> failures = validator->Validate(formCode, *screen, nullptr);
    ASSERT_NE(failures, nullptr);
    // The rows are first checked in the order in which the rules produced them. The sort further
    // down changes that order, so these checks must stay ahead of it.
    EXPECT_EQ(columnOf(failures, "Line_Name"), (std::vector<QString>{"B-5", "B-7"}));
    EXPECT_EQ(columnOf(failures, "Form_No"), (std::vector<QString>{"21", "21"}));
    EXPECT_EQ(columnOf(failures, "Table_Name"), (std::vector<QString>{"ATT_SD", "ATT_SD"}));
    // The clause is built from the key values of the checked record, although the test inserted
    // them under upper-case column names.
    EXPECT_EQ(columnOf(failures, "Where_Clause").front(),
        "Fiscal_Year = 2017 AND Period_ID = 2 AND County_ID = 7 AND School_District_ID = 12345 AND School_ID = 0");
    EXPECT_EQ(failuresOf(failures).front().key, keyText());

    // The caller sorts the rows as it stores them.
    failures->setSort(
        "FiscalYear, PeriodID, CountyID, SchoolDistrictID, School_ID, Table_Name, FieldName, Where_Clause");
    // Both rows agree in the key columns and the table name, so FieldName decides, and
    // "ADA_Opportunity_Total" comes before "ADA_TransK_GradesTKTO3".
    EXPECT_EQ(
        columnOf(failures, "FieldName"), (std::vector<QString>{"ADA_Opportunity_Total", "ADA_TransK_GradesTKTO3"}));
}

// Two outcomes a caller must tell apart: an exception when a known rule set cannot finish, and a
// null pointer when the form code has no rules. Neither is an empty recordset, which would mean
// that the screen passed.
TEST_F(RuleforgeComponent, AFailingRuleSetFailsTheCallAndACodeWithoutRulesGivesNoRecordset)
{
    const auto validator = create();
    ASSERT_NE(validator, nullptr);
    validator->setConnectionString(connectionString());
    // The record holds the key fields alone, without any attendance figures.
    const auto screen = recordsOf({keyOf()});

    QString countyOffice = "ATTCOE";
    EXPECT_THROW(validator->Validate(countyOffice, *screen, nullptr), std::exception);

    QString unknown = "NOSUCHSCREEN";
    // Compared with nullptr directly, since failuresOf() and columnOf() would treat a null and an
    // empty recordset alike.
    EXPECT_EQ(validator->Validate(unknown, *screen, nullptr), nullptr);
}

// Runs the charter screens through the built component, with their tables created per test by
// CharterFixture. Each test saves two records for the screen and gives the expected failures to
// the first one.
class RuleforgeCharterComponent : public CharterFixture {
protected:
    void SetUp() override
    {
        CharterFixture::SetUp();
        platform::component::setComponentFolder(VENTRASOL_COMPONENT_DIR);
    }

    // Checks `formCode` over the screen's two saved records while the screen
    // stands on the second: the rules read the first, the screen stays put.
    std::shared_ptr<Recordset> validateStandingOnTheSecondRecord(const QString& table, QString formCode)
    {
        const auto validator = createObject<clsValidate>("Ruleforge.clsValidate");
        // ASSERT macros need a function returning void, so the failure is recorded here and the
        // function then returns early. The caller's checks cope with a null recordset through
        // columnOf() and failuresOf().
        EXPECT_NE(validator, nullptr);
        if (!validator)
            return nullptr;
        validator->setConnectionString(connectionString());
        // Ordering by rowid makes the records come back as they were inserted, so "first" and
        // "second" have a fixed meaning.
        const auto screen = db.query("SELECT * FROM " + table + " ORDER BY rowid");
        screen->moveLast();
        auto failures = validator->Validate(formCode, *screen, nullptr);
        // Positions count from 1. The check relies on the table holding exactly two records, so a
        // test that adds a third must adjust it.
        EXPECT_EQ(screen->absolutePosition(), 2);
        return failures;
    }
};

TEST_F(RuleforgeCharterComponent, ChecksTheAllCharterDistrictScreen)
{
    createAllCharterDistrictTables(true);
    addRow("AttCsACD", {{"RegularADA_GradesTKTO3_Res", 1.0}, {"RegularADA_GradesTKTO3_CB_Res", 2.0}});
    insert("AttCsACD", with(keyOf(2), {{"RegularADA_GradesTKTO3_Res", 1.0}, {"RegularADA_GradesTKTO3_CB_Res", 9.0}}));
    addRow("AttCsACDTrack", {{"TrackNumber", 1}, {"RegularADA_GradesTKTO3_Res", 3.0}});

    const auto failures = validateStandingOnTheSecondRecord("AttCsACD", "ATTCSACD");
    EXPECT_EQ(columnOf(failures, "Line_Name"), (std::vector<QString>{"A-2", "D-3"}));
    EXPECT_EQ(columnOf(failures, "Form_No"), (std::vector<QString>{"41", "41"}));
    EXPECT_EQ(columnOf(failures, "Table_Name"), (std::vector<QString>{"ATTCSACD", "ATTCSACD"}));
    EXPECT_EQ(columnOf(failures, "Where_Clause").back(),
        "Fiscal_Year = 2017 AND Period_ID = 2 AND County_ID = 7 AND School_District_ID = 12345 AND School_ID = 1");
    // The key names school 1, the first record, even though the screen stood on school 2 during
    // the call.
    EXPECT_EQ(failuresOf(failures).back().key, keyText(1));
}

// Line A-1 of the first record has 2.0 ADA and the allocation row just 1.0, so the sum on D-1
// differs. Reading the second record would compare with 9.0 and report school 2 in the key.
TEST_F(RuleforgeCharterComponent, ChecksTheCharterAttendanceScreen)
{
    createCharterAttendanceTables(true);
    addDirectoryRow(5);
    addRow("AttCs", {{"RegularADA_GradesTKTO3", 2.0}, {"SiteType", "Site-based"}});
    insert("AttCs", with(keyOf(2), {{"RegularADA_GradesTKTO3", 9.0}}));
    addRow("AttCsADAAllocation",
        {{"Res_County_Name", "Birch"}, {"Res_School_District_Name", "Alder"}, {"RegularADA_GradesTKTO3", 1.0}});

    const auto failures = validateStandingOnTheSecondRecord("AttCs", "ATTCS");
    EXPECT_EQ(failuresOf(failures),
        (std::vector<Failure>{{"E", "D-1", "D-001", "RegularADA_GradesTKTO3", "Regular ADA",
            "The sum of ADA allocated on line D-1 (TK/K-3) must equal the ADA in line A-1 (TK/K-3)", keyText(1)}}));
    EXPECT_EQ(columnOf(failures, "Form_No"), std::vector<QString>{"507"});
}

// The funded ADA of 2.0 faces an allocation of 1.0 in the same field, which gives the single D-5
// row. The second record has key fields only.
TEST_F(RuleforgeCharterComponent, ChecksTheCharterFundedAdaScreen)
{
    createFundedAdaTables(true);
    addDirectoryRow(1);
    addRow("AttCsFundADA", {{"SpEd_56366_Grades4TO6", 2.0}});
    insert("AttCsFundADA", keyOf(2));
    addRow("AttCsFundADAAllocation", {{"SpEd_56366_Grades4TO6", 1.0}});

    const auto failures = validateStandingOnTheSecondRecord("AttCsFundADA", "ATTCSFUNDADA");
    EXPECT_EQ(columnOf(failures, "Line_Name"), std::vector<QString>{"D-5"});
    EXPECT_EQ(columnOf(failures, "FieldName"), std::vector<QString>{"SpEd_56366_Grades4TO6"});
    EXPECT_EQ(columnOf(failures, "Form_No"), std::vector<QString>{"512"});
}

// One failure comes from the screen's record, ProbationHigh_CB 2.0 over 1.0, and one from its
// track row, ClassCtyGrpHomeE 2.0 over 1.0. TrackNumber 4 appears in the message as the letter D.
TEST_F(RuleforgeCharterComponent, ChecksTheCountyCharterScreen)
{
    createCountyCharterTables(true);
    addRow("AttCoeCs", {{"ProbationHigh", 1.0}, {"ProbationHigh_CB", 2.0}});
    insert("AttCoeCs", keyOf(2));
    addRow("AttCoeCsTrack", {{"TrackNumber", 4}, {"CtyGrpHomeE", 1.0}, {"ClassCtyGrpHomeE", 2.0}});

    const auto failures = validateStandingOnTheSecondRecord("AttCoeCs", "ATTCOECS");
    const QString trackMessage = "Track D - Line C-4 (ELEMENTARY) must be less than or equal to line C-3 (ELEMENTARY)";
    EXPECT_EQ(columnOf(failures, "Line_Name"), (std::vector<QString>{"A-6", "C-4"}));
    EXPECT_EQ(columnOf(failures, "Error_Msg").back(), trackMessage);
    // For a track failure the where column carries the message text in place of a key condition.
    EXPECT_EQ(columnOf(failures, "Where_Clause").back(), trackMessage);
    EXPECT_EQ(columnOf(failures, "Form_No"), (std::vector<QString>{"511", "511"}));
}

TEST_F(RuleforgeCharterComponent, ChecksTheCharterBasicAidScreen)
{
    createCharterAttendanceTables(true);
    createTable("CS_BA", basicAidLineColumns() + QStringList{"Res_County_ID", "Res_School_District_ID"});
    addRow("AttCs", {{"RegularADA_GradesTKTO3", 3.0}});
    addRow("CS_BA", {{"Res_County_ID", 9}, {"Res_School_District_ID", 30}, {"RegularADA_GradesTKTO3", 2.0},
                        {"RegularADA_GradesTKTO3_CB", 2.5}});
    addRow("CS_BA", {{"Res_County_ID", 9}, {"Res_School_District_ID", 31}, {"RegularADA_GradesTKTO3", 2.0}});

    const auto failures = validateStandingOnTheSecondRecord("CS_BA", "CS_BA");
    // The lines below index into the results, so a wrong count has to stop the test here.
    ASSERT_EQ(failuresOf(failures).size(), 33u);
    // Basic aid rows are told apart by their residence district, and the first failure has to name
    // the row with district 30, whose CB figure 2.5 exceeds 2.0.
    EXPECT_EQ(failuresOf(failures)[0].residence, "9/30");
    EXPECT_EQ(columnOf(failures, "Line_Name")[1], "A-1");
    EXPECT_EQ(columnOf(failures, "Error_Msg")[1],
        "The sum of line A-1 (TK/K-3) must be less than or equal to line A-1 (TK/K-3) in Attendance Charter School");
    EXPECT_EQ(columnOf(failures, "Form_No").front(), "50");
}

} // namespace
} // namespace ruleforge::testing
