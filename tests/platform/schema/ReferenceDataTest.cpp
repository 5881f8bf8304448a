/*
 * Checks the rows a new installation needs before any LEA is entered: the component names per
 * period, the report period, the correction reasons and the catalogue of screens in
 * OZR_MULV_FORMS. Simple tests query the tables through the ReferenceData fixture. The catalogue
 * is checked by one parameterized test that runs once per CatalogueRow, finds the stored row by
 * its form number and compares names, group flags and periods. To cover another screen, add a row
 * to the list at the end; a new kind of screen also needs a Group value and a case in the switch.
 */
#include "SqliteFile.h"
#include "tests/support/FreshInstallation.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Reference data is the same with or without the demo directory; the tests
// read an installation without it.
class ReferenceData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
        db = std::make_unique<SqliteFile>(installation.databasePath());
    }

    // Must stay above db, since members are destroyed in reverse order and db reads this
    // installation's file.
    tests::FreshInstallation installation{tests::DemoData::Excluded};
    std::unique_ptr<SqliteFile> db;
};

// The bridge's own query, as start-up runs it for each period.
TEST_F(ReferenceData, NamesRuleforgeAndSumforgeForEveryPeriodOf2017)
{
    for (long long period : {1, 2, 3}) {
        SCOPED_TRACE(period);
        std::map<std::string, std::vector<std::string>> byKind;
        for (const auto& row : db->rows("SELECT ComponentTypeName, ComponentName FROM ComponentType "
                                        "INNER JOIN ComponentConfiguration "
                                        "ON ComponentType.ComponentTypeID = ComponentConfiguration.ComponentTypeID "
                                        "WHERE Fiscal_Year = ? AND Period_ID = ?",
                                        {2017LL, period}))
            byKind[std::get<std::string>(row[0])].push_back(std::get<std::string>(row[1]));
        // operator[] adds an empty list for an absent kind, so a missing component fails here, as
        // does a second one for the same kind. The size check after it catches kinds other than
        // these two.
        EXPECT_EQ(byKind["Validate"], std::vector<std::string>{"Ruleforge"});
        EXPECT_EQ(byKind["Calculate"], std::vector<std::string>{"Sumforge"});
        EXPECT_EQ(byKind.size(), 2u);
    }
}

TEST_F(ReferenceData, ReportPeriodHoldsOneRowStartingInP2)
{
    const auto rows = db->rows("SELECT PeriodID FROM ReportPeriod");
    ASSERT_EQ(rows.size(), 1u);
    // The period is stored as text; std::get would throw if the column held an integer.
    EXPECT_EQ(std::get<std::string>(rows[0][0]), "2");
}

// The screen list joins each status row to its reason, code 0 included; the
// reason list maps position n to code n, so codes may not have gaps.
TEST_F(ReferenceData, CorrectionReasonsStartAtZeroWithoutGaps)
{
    const auto rows = db->rows("SELECT PY_REASON_CODE, PY_REASON_DESC FROM PY_CORRECTION_REASON ORDER BY PY_REASON_CODE");
    ASSERT_GE(rows.size(), 2u);
    // Sorted codes must equal their positions. Codes 0, 1, 3 would fail at i = 2, where 3 is found
    // instead of 2.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(std::get<long long>(rows[i][0]), static_cast<long long>(i));
        EXPECT_FALSE(std::get<std::string>(rows[i][1]).empty());
    }
}

// Names the combination of CATEGORY and Y flags a screen must have; HoldsTheScreen spells out each
// one in its switch.
enum class Group { District, CountyOffice, DistrictAndCountyOffice, Tax, Charter, Selpa, Other };

struct CatalogueRow
{
    int formNo;
    const char* formName;
    const char* displayName; // exact where the export tree maps it back; nullptr where free
    Group group;
    const char* periods;     // the periods that match, as "123" for P-1, P-2 and Annual
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter in
// messages; without it a row would be printed as raw bytes.
void PrintTo(const CatalogueRow& row, std::ostream* out) { *out << row.formNo << " " << row.formName; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from ReferenceData. SetUp runs for each row, so each gets
// its own installation.
class FormsCatalogue : public ReferenceData, public ::testing::WithParamInterface<CatalogueRow>
{
};

TEST_P(FormsCatalogue, HoldsTheScreen)
{
    const CatalogueRow& expected = GetParam();
    // The code below reads the result by position: 0 to 2 are the names and the category, 3 to 6
    // the flags COE, SCHD, CHARTER and SELPA, 7 to 9 the period matches as 1 or 0, then SELECTED
    // and program_type. Keep the indexes in step when changing the list.
    const auto rows = db->rows("SELECT FORM_NAME, FORM_DISPLAY_NAME, CATEGORY, COE, SCHD, CHARTER, SELPA, "
                               "REPORTING_PERIOD LIKE '%P-1%', REPORTING_PERIOD LIKE '%P-2%', "
                               "REPORTING_PERIOD LIKE '%Annual%', SELECTED, program_type "
                               "FROM OZR_MULV_FORMS WHERE FORM_NO = ?",
                               {static_cast<long long>(expected.formNo)});
    ASSERT_EQ(rows.size(), 1u);
    const auto& row = rows[0];
    // Throws on NULL or a number, which fails the test, so these columns must hold text.
    auto text = [&](int i) { return std::get<std::string>(row[i]); };
    auto flag = [&](int i) { return text(i) == "Y"; };

    EXPECT_EQ(text(0), expected.formName);
    if (expected.displayName) {
        EXPECT_EQ(text(1), expected.displayName);
    } else {
        EXPECT_FALSE(text(1).empty());
    }

    const std::string category = text(2);
    // District and CountyOffice share category A and differ only in their flags, so each also
    // demands that the other's flag is off; a screen for both belongs to DistrictAndCountyOffice.
    switch (expected.group) {
    case Group::District:
        EXPECT_TRUE(flag(4) && category == "A" && !flag(3));
        break;
    case Group::CountyOffice:
        EXPECT_TRUE(flag(3) && category == "A" && !flag(4));
        break;
    case Group::DistrictAndCountyOffice:
        EXPECT_TRUE(flag(3) && flag(4) && category == "A");
        break;
    case Group::Tax:
        EXPECT_TRUE(flag(3) && category == "T");
        break;
    case Group::Charter:
        // A charter screen may be flagged for charters or for county offices; one of the two is
        // enough.
        EXPECT_TRUE(category == "CA" && (flag(5) || flag(3)));
        break;
    case Group::Selpa:
        EXPECT_TRUE(flag(6) && category == "S");
        break;
    // Screens that fit none of the patterns; only their names, periods and last two columns are
    // checked.
    case Group::Other:
        break;
    }

    // Builds the same notation as CatalogueRow::periods: matches of 0, 0, 1 give "3", and 1, 1, 1
    // give "123".
    std::string periods;
    for (int i = 0; i < 3; ++i)
        if (std::get<long long>(row[7 + i]) != 0)
            periods += static_cast<char>('1' + i);
    EXPECT_EQ(periods, expected.periods);
    EXPECT_EQ(text(10), "No");
    EXPECT_FALSE(text(11).empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryKnownScreen, FormsCatalogue,
    ::testing::Values(
        CatalogueRow{21, "ATT_SD", "Attendance School District", Group::District, "123"},
        CatalogueRow{22, "ATT_SD_BS", "Attendance Basic Aid Choice/Court-Ordered Voluntary Pupil Transfer",
                     Group::District, "123"},
        CatalogueRow{24, "BRL_SD_CSP_NEW", nullptr, Group::District, "2"},
        CatalogueRow{25, "ATT_SD_SUPP", "Attendance Supplement School District", Group::District, "123"},
        CatalogueRow{92, "SDTOLVERNDATAAUDITADJ", "School District Audit Adjustments to TOLVERN Data",
                     Group::District, "3"},
        CatalogueRow{115, "NSS", "Necessary Small School", Group::District, "123"},
        CatalogueRow{500, "MIGRANTCERT", "Annual Migrant ADA Increase", Group::District, "3"},
        CatalogueRow{510, "AICF", "Adults in Correctional Facilities", Group::DistrictAndCountyOffice, "123"},
        CatalogueRow{519, "ATT_SD_BAOE", "Attendance Basic Aid Open Enrollment", Group::District, "123"},
        CatalogueRow{23, "ATTCOEDISTFUNDADA", "Attendance District Funded County Programs", Group::CountyOffice, "123"},
        CatalogueRow{26, "ATTCOE", "Attendance COE", Group::CountyOffice, "123"},
        CatalogueRow{88, "SELPAADAALLOC", "SELPA ADA Allocation", Group::CountyOffice, "123"},
        CatalogueRow{91, "FOSTERYOUTHNSHS", "Foster Youth Necessary Small High School", Group::CountyOffice, "123"},
        CatalogueRow{515, "COUNTYTOLVERNDATAAUDITADJ", "COE Audit Adjustments to TOLVERN Data", Group::CountyOffice,
                     "3"},
        CatalogueRow{110, "ADATRANSFER", "County Served District Funded ADA Transfer Selection", Group::Other, "1"},
        CatalogueRow{29, "TAX", "Taxes", Group::Tax, "123"},
        CatalogueRow{30, "TAXMISC", "Miscellaneous Funds", Group::Tax, "123"},
        CatalogueRow{89, "SPEDTAXALLOC", "Special Zerirovad Tax Allocation", Group::Tax, "123"},
        CatalogueRow{41, "ATTCSACD", "Attendance Charter School - All Charter District", Group::Charter, "123"},
        CatalogueRow{50, "CS_BA", "Basic Aid Supplement Charter School", Group::Charter, "123"},
        CatalogueRow{51, "CHARTERSTATUS", "Charter Status", Group::Charter, "123"},
        CatalogueRow{507, "ATTCS", "Attendance Charter School", Group::Charter, "123"},
        CatalogueRow{511, "ATTCOECS", "Attendance COE Charter School", Group::Charter, "123"},
        CatalogueRow{512, "ATTCSFUNDADA", "Attendance Charter Funded County Programs", Group::Charter, "123"},
        CatalogueRow{513, "CHARTERTOLVERNDATAAUDITADJ", "Charter School Audit Adjustments to TOLVERN Data",
                     Group::Charter, "3"},
        CatalogueRow{514, "CHARTERPHYSICALLOCATION", "Charter School Physical Location", Group::Charter, "1"},
        CatalogueRow{100, "SECOSTPOOL", nullptr, Group::Selpa, "3"},
        CatalogueRow{102, "INFANTFUNDING", nullptr, Group::Selpa, "123"},
        CatalogueRow{502, "SELPAMENTALHEALTH", nullptr, Group::Selpa, "3"},
        CatalogueRow{45, "ATT_CS_BG_U", nullptr, Group::Other, "123"}),
    [](const ::testing::TestParamInfo<CatalogueRow>& info) {
        // Test names must be unique and may hold only letters, digits and underscores. Name and
        // number together give, for example, ATT_SD_21; the display name would not do because of
        // its spaces.
        return std::string(info.param.formName) + "_" + std::to_string(info.param.formNo);
    });

} // namespace
