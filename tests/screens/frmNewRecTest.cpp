#include "screens/dialogs/frmNewRec.h"

#include "core/Globals.h"
#include "platform/ui/DataCombo.h"
#include "tests/app/LookupFixture.h"
#include "tests/screens/DialogTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::dialogs::frmNewRec;

const QString ResidenceTable =
    "CREATE TABLE ResidenceFixture (FISCAL_YEAR INTEGER, PERIOD_ID INTEGER, COUNTY_ID INTEGER,"
    " SCHOOL_DISTRICT_ID INTEGER, SCHOOL_ID INTEGER, RES_COUNTY_ID INTEGER, RES_SCHOOL_DISTRICT_ID INTEGER);";

const QString SameDistrictText = "The residence school district cannot be the same as the school district attendance. "
                                 "Please select a different district of residence";

// A multi-record screen of Alder Creek (form 519: districts of overlapping
// grade spans) asking for its next district of residence; its rows live in
// ResidenceFixture. The result globals start at -5, as a caller that forgot
// to clear them would leave them, so every change shows.
class NewRecordDialog : public tests::LookupFixture {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        execute(ResidenceTable);
        core::gGlobalParam.FormNo = 519;
        core::gGlobalParam.CountyName = "Marrowmere";
        core::gGlobalParam.DistrictName = "Alder Creek Elementary School District";
        core::gNewRecTableName = "ResidenceFixture";
        core::gNewRecResCountyID = core::gNewRecResDistrictID = core::gNewRecResSchoolID = -5;
        core::gNewRecSelpaDistID = core::gNewRecSelpaDistSchoolID = -5;
        core::gNewRecSelpaAUID = core::gNewRecSelpaAUSchoolID = -5;
    }

    std::unique_ptr<frmNewRec> opened()
    {
        auto dialog = std::make_unique<frmNewRec>();
        core::gGlobalParam.CopyTo(dialog->GParam);
        dialog->show();
        return dialog;
    }

    platform::ui::ScriptedPrompter prompter;
};

TEST_F(NewRecordDialog, FollowsTheFormNumberOfTheContextItIsHanded)
{
    auto dialog = std::make_unique<frmNewRec>();
    core::gGlobalParam.CopyTo(dialog->GParam);
    dialog->GParam.FormNo = 26; // the screen's own form, whatever the global context names
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), "Add New record for each participating district");
    EXPECT_FALSE(dialog->dcoRES_COUNTY_ID->isEnabled());
}

TEST_F(NewRecordDialog, OffersCountiesThenTheirDistrictsAndReturnsTheChosenIds)
{
    auto dialog = opened();
    EXPECT_EQ(dialog->windowTitle(), "Add New Record");
    EXPECT_EQ(dialog->Label2->text(), "County of Residence ");
    EXPECT_EQ(dialog->Label1->text(), "District of Residence ");
    EXPECT_FALSE(dialog->dcoSCHOOL->isVisible());
    EXPECT_FALSE(dialog->Combo1->isVisible());
    EXPECT_EQ(tests::entriesOf(dialog->dcoRES_COUNTY_ID), QStringList({"Fenwick", "Greywater", "Marrowmere"}));
    EXPECT_EQ(dialog->dcoRES_SCHOOL_DISTRICT_ID->count(), 0);

    tests::choose(dialog->dcoRES_COUNTY_ID, "Marrowmere");
    EXPECT_EQ(tests::entriesOf(dialog->dcoRES_SCHOOL_DISTRICT_ID),
        QStringList({"Alder Creek Elementary School District", "Brightwater Elementary School District",
            "Quarry Hill Unified School District", "Saltmarsh Unified School District"}));
    tests::choose(dialog->dcoRES_SCHOOL_DISTRICT_ID, "Quarry Hill Unified School District");
    // Another county empties the district choice and lists that county's districts.
    tests::choose(dialog->dcoRES_COUNTY_ID, "Fenwick");
    EXPECT_EQ(dialog->dcoRES_SCHOOL_DISTRICT_ID->text(), "");
    EXPECT_EQ(tests::entriesOf(dialog->dcoRES_SCHOOL_DISTRICT_ID),
        QStringList({"Fenwick Elementary School District", "Oxbow Unified School District"}));
    tests::choose(dialog->dcoRES_SCHOOL_DISTRICT_ID, "Oxbow Unified School District");

    dialog->cmdAddNew->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(core::gNewRecResCountyID, 52);
    EXPECT_EQ(core::gNewRecResDistrictID, 62030);
    EXPECT_EQ(core::gNewRecResSchoolID, -5);
    EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(NewRecordDialog, RefusesAMissingOwnOrRecordedResidenceAndStaysOpen)
{
    execute("INSERT INTO ResidenceFixture VALUES (2017, 2, 51, 61010, 0, 52, 62010)");
    const struct {
        const char* label;
        const char* county;
        const char* district;
        QString message;
    } cases[] = {
        {"nothing chosen", nullptr, nullptr, "Please select County of Residence"},
        {"no district", "Marrowmere", nullptr, "Please select District of Residence"},
        {"the LEA's own district", "Marrowmere", "Alder Creek Elementary School District", SameDistrictText},
        {"a residence already recorded", "Fenwick", "Fenwick Elementary School District",
            "Record already exists for this selection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto dialog = opened();
        if (c.county)
            tests::choose(dialog->dcoRES_COUNTY_ID, c.county);
        if (c.district)
            tests::choose(dialog->dcoRES_SCHOOL_DISTRICT_ID, c.district);
        prompter.expect(PromptKind::Message);
        dialog->cmdAddNew->click();
        ASSERT_FALSE(prompter.prompts().empty());
        EXPECT_EQ(prompter.prompts().back().text, c.message);
        EXPECT_EQ(prompter.prompts().back().title, "TQ Gatherix");
        EXPECT_EQ(prompter.prompts().back().icon, platform::ui::PromptIcon::Information);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->isEnabled());
        EXPECT_EQ(core::gNewRecResCountyID, -5);
        EXPECT_EQ(core::gNewRecResDistrictID, -5);
    }
}

// The residence is the same district only by its ids: a district of another
// county with the LEA's own name is a valid residence.
TEST_F(NewRecordDialog, TheOwnDistrictIsRecognisedByIdsNotByName)
{
    execute("UPDATE KIV_LEAS SET SCHOOL_DISTRICT_NAME = 'Alder Creek Elementary School District'"
            " WHERE SCHOOL_DISTRICT_ID = 62010");
    auto dialog = opened();
    tests::choose(dialog->dcoRES_COUNTY_ID, "Fenwick");
    tests::choose(dialog->dcoRES_SCHOOL_DISTRICT_ID, "Alder Creek Elementary School District");
    dialog->cmdAddNew->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(core::gNewRecResDistrictID, 62010);
}

TEST_F(NewRecordDialog, CancelClearsTheResidenceAndTheCloseBoxLeavesEveryGlobal)
{
    auto cancelled = opened();
    tests::choose(cancelled->dcoRES_COUNTY_ID, "Marrowmere");
    tests::choose(cancelled->dcoRES_SCHOOL_DISTRICT_ID, "Quarry Hill Unified School District");
    cancelled->cmdCancel->click();
    EXPECT_FALSE(cancelled->isVisible());
    EXPECT_EQ(core::gNewRecResCountyID, 0);
    EXPECT_EQ(core::gNewRecResDistrictID, 0);
    EXPECT_EQ(core::gNewRecResSchoolID, -5);

    core::gNewRecResCountyID = core::gNewRecResDistrictID = -5;
    auto closed = opened();
    tests::choose(closed->dcoRES_COUNTY_ID, "Marrowmere");
    closed->close();
    EXPECT_FALSE(closed->isVisible());
    EXPECT_EQ(core::gNewRecResCountyID, -5);
    EXPECT_EQ(core::gNewRecResDistrictID, -5);
}

TEST_F(NewRecordDialog, ScreensThatPresetTheWorkingCounty)
{
    const struct {
        qint32 form;
        bool locked;
        const char* title;
    } cases[] = {
        {7, true, "Add New Record"},
        {26, true, "Add New record for each participating district"},
        {23, false, "Add New Record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        core::gGlobalParam.FormNo = c.form;
        auto dialog = opened();
        EXPECT_EQ(dialog->windowTitle(), c.title);
        EXPECT_EQ(dialog->dcoRES_COUNTY_ID->text(), "Marrowmere");
        EXPECT_EQ(dialog->dcoRES_COUNTY_ID->isEnabled(), !c.locked);
        EXPECT_GT(dialog->dcoRES_SCHOOL_DISTRICT_ID->count(), 0);
    }
}

TEST_F(NewRecordDialog, TaxScreenShowsTheDirectionOfCountyTaxes)
{
    core::gGlobalParam.FormNo = 29;
    const struct {
        qint16 taxType;
        qint32 period;
        bool shown;
        const char* direction;
        const char* countyColumnEntry;
    } cases[] = {
        {0, 2, true, "disbursed to :", "Fenwick"},
        {0, 3, true, "received from :", "Fenwick"},
        {1, 2, false, "", "Marrowmere"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        core::gTaxType = c.taxType;
        core::gGlobalParam.ReportPeriod = c.period;
        auto dialog = opened();
        EXPECT_EQ(dialog->Label5->isVisible(), c.shown);
        EXPECT_EQ(dialog->Label6->isVisible(), c.shown);
        EXPECT_EQ(dialog->Label5->text(), "Report amount of taxes being ");
        EXPECT_EQ(dialog->Label6->text(), c.direction);
        EXPECT_TRUE(dialog->Label6->font().bold());
        EXPECT_TRUE(tests::entriesOf(dialog->dcoRES_COUNTY_ID).contains(c.countyColumnEntry));
    }
}

TEST_F(NewRecordDialog, TaxRowsAreKeyedByTheirTaxType)
{
    execute("CREATE TABLE TaxFixture (FISCAL_YEAR INTEGER, PERIOD_ID INTEGER, COUNTY_ID INTEGER,"
            " SCHOOL_DISTRICT_ID INTEGER, SCHOOL_ID INTEGER, RES_COUNTY_ID INTEGER, RES_SCHOOL_DISTRICT_ID INTEGER,"
            " TaxType INTEGER);"
            "INSERT INTO TaxFixture VALUES (2017, 2, 51, 61010, 0, 52, 10520, 1);");
    core::gGlobalParam.FormNo = 29;
    core::gTaxType = 0;
    core::gNewRecTableName = "TaxFixture";
    auto dialog = opened();
    tests::choose(dialog->dcoRES_COUNTY_ID, "Fenwick");
    EXPECT_EQ(tests::entriesOf(dialog->dcoRES_SCHOOL_DISTRICT_ID), QStringList({"Fenwick County Office of Zerirovad"}));
    tests::choose(dialog->dcoRES_SCHOOL_DISTRICT_ID, "Fenwick County Office of Zerirovad");
    dialog->cmdAddNew->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(core::gNewRecResCountyID, 52);
    EXPECT_EQ(core::gNewRecResDistrictID, 10520);
}

TEST_F(NewRecordDialog, RocpScreensPresetTheRocpAndAskForItsMembers)
{
    execute("CREATE TABLE RocpFixture (FISCAL_YEAR INTEGER, PERIOD_ID INTEGER, COUNTY_ID INTEGER,"
            " SCHOOL_DISTRICT_ID INTEGER, SCHOOL_ID INTEGER, ROP INTEGER, ROP_district INTEGER);"
            "UPDATE KIV_LEAS SET Rocp = 69510 WHERE SCHOOL_ID = 5130101;");
    core::gNewRecTableName = "RocpFixture";
    core::gGlobalParam.FormNo = 94;
    auto dialog = opened();
    EXPECT_EQ(dialog->Label2->text(), "ROC/P");
    EXPECT_EQ(dialog->Label1->text(), "School District");
    EXPECT_FALSE(dialog->dcoSCHOOL->isVisible());
    EXPECT_EQ(dialog->dcoRES_COUNTY_ID->text(), "Marrowmere Regional Occupational Program");
    EXPECT_FALSE(dialog->dcoRES_COUNTY_ID->isEnabled());
    EXPECT_TRUE(tests::entriesOf(dialog->dcoRES_SCHOOL_DISTRICT_ID).contains("Quarry Hill Unified School District"));
    prompter.expect(PromptKind::Message);
    dialog->cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text, "Please select a school district");
    tests::choose(dialog->dcoRES_SCHOOL_DISTRICT_ID, "Quarry Hill Unified School District");
    dialog->cmdAddNew->click();
    EXPECT_EQ(core::gNewRecResCountyID, 69510);
    EXPECT_EQ(core::gNewRecResDistrictID, 61040);

    // Small high schools: the member's non-charter schools in the ROC/P, for
    // the members of a small ROC/P.
    execute("UPDATE KIV_LEAS SET Rocp_Small = 1 WHERE SCHOOL_DISTRICT_ID IN (61010, 61040) AND SCHOOL_ID = 0");
    core::gGlobalParam.FormNo = 96;
    core::gGlobalParam.RocpId = 69510;
    auto schools = opened();
    EXPECT_TRUE(schools->dcoSCHOOL->isVisible());
    EXPECT_EQ(schools->Label3->text(), "Small High School");
    // A member district is no residence: the LEA's own district is a member like any other.
    tests::choose(schools->dcoRES_SCHOOL_DISTRICT_ID, "Alder Creek Elementary School District");
    EXPECT_EQ(tests::entriesOf(schools->dcoSCHOOL), QStringList({"Pinecrest Elementary"}));
    prompter.expect(PromptKind::Message);
    schools->cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text, "Please select a small high school");
    tests::choose(schools->dcoSCHOOL, "Pinecrest Elementary");
    schools->cmdAddNew->click();
    EXPECT_EQ(schools->result(), QDialog::Accepted);
    EXPECT_EQ(core::gNewRecResCountyID, 69510);
    EXPECT_EQ(core::gNewRecResDistrictID, 61010);
    EXPECT_EQ(core::gNewRecResSchoolID, 5130101);

    // Form 95 for a district: its own membership, preset and locked, can be added.
    core::gGlobalParam.FormNo = 95;
    execute("UPDATE KIV_LEAS SET Rocp_Small = 1 WHERE SCHOOL_ID = 5130101");
    auto own = opened();
    EXPECT_EQ(own->dcoRES_SCHOOL_DISTRICT_ID->text(), "Alder Creek Elementary School District");
    EXPECT_FALSE(own->dcoRES_SCHOOL_DISTRICT_ID->isEnabled());
    tests::choose(own->dcoSCHOOL, "Pinecrest Elementary");
    own->cmdAddNew->click();
    EXPECT_EQ(own->result(), QDialog::Accepted);
    EXPECT_EQ(core::gNewRecResDistrictID, 61010);
}

TEST_F(NewRecordDialog, RocpScreenWithoutARocpAsksForOne)
{
    core::gGlobalParam.FormNo = 94;
    execute("UPDATE KIV_LEAS SET Rocp = NULL WHERE SCHOOL_DISTRICT_ID = 61010");
    auto dialog = opened();
    EXPECT_EQ(dialog->dcoRES_COUNTY_ID->count(), 0);
    EXPECT_TRUE(dialog->dcoRES_COUNTY_ID->isEnabled());
    prompter.expect(PromptKind::Message);
    dialog->cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text, "Please select a ROC/P");
}

TEST_F(NewRecordDialog, SelpaAllocationScreensReturnTheAdministrativeUnitsParts)
{
    execute("CREATE TABLE SelpaFixture (FISCAL_YEAR INTEGER, PERIOD_ID INTEGER, COUNTY_ID INTEGER,"
            " SCHOOL_DISTRICT_ID INTEGER, SCHOOL_ID INTEGER, RES_SCHOOL_DISTRICT_ID INTEGER);");
    core::gNewRecTableName = "SelpaFixture";
    setLea(51, 10512, 0);
    for (const qint32 form : {88, 89}) {
        SCOPED_TRACE(form);
        core::gGlobalParam.FormNo = form;
        core::gNewRecResDistrictID = core::gNewRecResSchoolID = -5;
        auto dialog = opened();
        EXPECT_FALSE(dialog->dcoRES_COUNTY_ID->isVisible());
        EXPECT_FALSE(dialog->Label2->isVisible());
        EXPECT_EQ(dialog->Label1->text(), "SELPA");
        prompter.expect(PromptKind::Message);
        dialog->cmdAddNew->click();
        EXPECT_EQ(prompter.prompts().back().text, form == 88 ? "Please select a SELPA" : "Please select a SELPA AU");
        tests::choose(dialog->dcoRES_SCHOOL_DISTRICT_ID, "Marrowmere Regional SELPA");
        dialog->cmdAddNew->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(core::gNewRecResDistrictID, 61040);
        EXPECT_EQ(core::gNewRecResSchoolID, 5199001);
        EXPECT_EQ(core::gNewRecResCountyID, -5);
    }
    execute("INSERT INTO SelpaFixture VALUES (2017, 2, 51, 10512, 5199001, 61040)");
    auto again = opened();
    tests::choose(again->dcoRES_SCHOOL_DISTRICT_ID, "Marrowmere Regional SELPA");
    prompter.expect(PromptKind::Message);
    again->cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text, "Record already exists for this selection");
}

TEST_F(NewRecordDialog, InfantFundingTransferPageNamesItsDirection)
{
    core::gGlobalParam.FormNo = 102;
    core::gInfantFundingTab = 2;
    const struct {
        qint16 direction;
        const char* au;
        const char* district;
    } cases[] = {
        {1, "Select sending SELPA AU", "Select Transferring in SELPA district"},
        {2, "Select receiving SELPA AU", "Select Transferring out SELPA district"},
    };
    for (const auto& c : cases) {
        core::gInfantTransferType = c.direction;
        auto dialog = opened();
        EXPECT_EQ(dialog->Label2->text(), c.au);
        EXPECT_EQ(dialog->Label1->text(), c.district);
        EXPECT_TRUE(dialog->dcoRES_COUNTY_ID->isVisible());
        EXPECT_FALSE(dialog->dcoSCHOOL->isVisible());
        prompter.expect(PromptKind::Message);
        dialog->cmdAddNew->click();
        EXPECT_EQ(prompter.prompts().back().text, "Please select a SELPA AU");
    }
    core::gInfantFundingTab = 1;
    auto allocation = opened();
    EXPECT_EQ(allocation->Label1->text(), "Select SELPA district");
    EXPECT_FALSE(allocation->dcoRES_COUNTY_ID->isVisible());
    prompter.expect(PromptKind::Message);
    allocation->cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text, "Please select a SELPA district");
}

TEST_F(NewRecordDialog, ADistrictWithoutACountyIsRefusedAtOnce)
{
    core::gGlobalParam.FormNo = 891;
    auto dialog = opened();
    prompter.expect(PromptKind::Message);
    tests::choose(dialog->dcoRES_SCHOOL_DISTRICT_ID, "Marrowmere Regional SELPA");
    EXPECT_EQ(tests::messagesOf(prompter), QStringList({"County not selected"}));
    EXPECT_EQ(dialog->dcoRES_SCHOOL_DISTRICT_ID->text(), "");
}

TEST_F(NewRecordDialog, BlockGrantScreenChoosesOnlyTheRecordType)
{
    execute("CREATE TABLE BlockGrantFixture (FISCAL_YEAR INTEGER, PERIOD_ID INTEGER, COUNTY_ID INTEGER,"
            " SCHOOL_DISTRICT_ID INTEGER, SCHOOL_ID INTEGER, RES_COUNTY_ID INTEGER, RES_SCHOOL_DISTRICT_ID INTEGER,"
            " TYPE INTEGER, FORM_NO INTEGER);"
            "INSERT INTO BlockGrantFixture VALUES (2017, 2, 51, 61040, 5130031, 51, 61040, 1, 45);");
    core::gNewRecTableName = "BlockGrantFixture";
    core::gGlobalParam.FormNo = 45;
    setLea(51, 61040, 5130031);
    core::gGlobalParam.DistrictName = "Quarry Hill Unified School District";

    core::gGlobalParam.DistrictType = "ELEMENTARY";
    auto elementary = opened();
    EXPECT_EQ(elementary->Combo1->count(), 0);
    prompter.expect(PromptKind::Message);
    elementary->cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text, "Please select a Type");

    core::gGlobalParam.DistrictType = "UNIFIED";
    auto unified = opened();
    EXPECT_TRUE(unified->Combo1->isVisible());
    EXPECT_EQ(unified->Label4->text(), "Type");
    EXPECT_FALSE(unified->dcoRES_COUNTY_ID->isVisible());
    EXPECT_FALSE(unified->Label1->isVisible());
    EXPECT_EQ(tests::entriesOf(unified->Combo1),
        QStringList({"Average Daily Attendance and Days of Operation - Resident",
            "Average Daily Attendance and Days of Operation - Non Resident"}));
    EXPECT_EQ(unified->dcoRES_SCHOOL_DISTRICT_ID->text(), "Quarry Hill Unified School District");
    unified->Combo1->setCurrentIndex(0);
    prompter.expect(PromptKind::Message);
    unified->cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text, "Record already exists for this selection");
    EXPECT_EQ(core::gBlockGrantType, 1);
    unified->Combo1->setCurrentIndex(1);
    unified->cmdAddNew->click();
    EXPECT_EQ(unified->result(), QDialog::Accepted);
    EXPECT_EQ(core::gBlockGrantType, 11);
    EXPECT_EQ(core::gNewRecResCountyID, 51);
    EXPECT_EQ(core::gNewRecResDistrictID, 61040);
}

} // namespace
