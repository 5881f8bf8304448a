/*
 * Drives the two new-record dialogs through their own lists and buttons. Input reaches a dialog
 * through core globals set before it opens, and a successful Add New hands the choice back through
 * other core globals. Both tests make one selection that is accepted and one that is already
 * recorded, which is answered with a message instead.
 */
#include "screens/dialogs/frmNewRec.h"
#include "screens/dialogs/frmNewRecNpsNpaLci.h"

#include "core/Globals.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/screens/DialogTestSupport.h"

#include <QLabel>
#include <QPushButton>

namespace {

using platform::ui::PromptKind;

// The SELPA contact of Marrowmere logged on: the main window's LEA list has
// the SELPA (region 5101, SELPA county 51) as its current row, which the
// SELPA dialogs read.
class SelpaDialogs : public tests::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        logOnAs("Helen Stroud");
    }
    // These globals outlive a test, so the tab set to 1 in one test would still be 1 in the next.
    void TearDown() override
    {
        core::gInfantFundingTab = 0;
        core::gNewRecTableName.clear();
        MainWindowFixture::TearDown();
    }
};

TEST_F(SelpaDialogs, InfantFundingAllocationOffersTheRegionsAllocationMembers)
{
    core::gGlobalParam.FormNo = 102;
    core::gInfantFundingTab = 1;
    // -5 differs from both expected results, so the later checks for 61030 and 0 prove that Add
    // New wrote each of the two globals.
    core::gNewRecSelpaDistID = core::gNewRecSelpaDistSchoolID = -5;
    screens::dialogs::frmNewRec dialog;
    core::gGlobalParam.CopyTo(dialog.GParam);
    dialog.show();
    EXPECT_EQ(tests::entriesOf(dialog.dcoRES_SCHOOL_DISTRICT_ID),
        QStringList({"Alder Creek Elementary School District", "Marrowmere County Office of Zerirovad",
            "Marrowmere Joint Union High School District", "Quarry Hill Unified School District"}));
    tests::choose(dialog.dcoRES_SCHOOL_DISTRICT_ID, "Marrowmere Joint Union High School District");
    dialog.cmdAddNew->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(core::gNewRecSelpaDistID, 61030);
    EXPECT_EQ(core::gNewRecSelpaDistSchoolID, 0);

    // The same member again: its allocation row exists.
    execute("INSERT INTO InfantFundingAllocation (COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR,"
            " SelpaAuDist, SelpaAuDistSchoolId) VALUES (?, ?, ?, ?, ?, 61030, 0)",
        {core::gGlobalParam.CountyID, core::gGlobalParam.DistrictID, core::gGlobalParam.SchoolId,
            core::gGlobalParam.ReportPeriod, core::gGlobalParam.ReportYear});
    screens::dialogs::frmNewRec again;
    core::gGlobalParam.CopyTo(again.GParam);
    again.show();
    tests::choose(again.dcoRES_SCHOOL_DISTRICT_ID, "Marrowmere Joint Union High School District");
    // The message is raised inside the click, so the prompter has to be told to expect it
    // beforehand.
    prompter.expect(PromptKind::Message);
    again.cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text, "Record already exists for this selection");
}

TEST_F(SelpaDialogs, PairingRefusesAPairRecordedForTheSelpaCounty)
{
    execute("CREATE TABLE SeNpsLci (COUNTY_ID INTEGER, SCHOOL_DISTRICT_ID INTEGER, FISCAL_YEAR INTEGER,"
            " PERIOD_ID INTEGER, SCHOOL_ID INTEGER, Name TEXT(85) COLLATE NOCASE, Code TEXT(20) COLLATE NOCASE,"
            " LCIName TEXT(85) COLLATE NOCASE, LCILicenseNumber TEXT(20) COLLATE NOCASE, NpsNpaTypeID INTEGER,"
            " SelpaLocation INTEGER)");
    // The row matches the current LEA, year and period, the type 0 set in gNpsNpaType below and
    // the SELPA county 51, so its pair counts as already recorded.
    execute("INSERT INTO SeNpsLci VALUES (?, ?, ?, ?, ?, 'Cobalt Ridge School', 'NPS-1002', 'Cedar House Group Home',"
            " 'LCI-7001', 0, 51)",
        {core::gGlobalParam.CountyID, core::gGlobalParam.DistrictID, core::gGlobalParam.ReportYear,
            core::gGlobalParam.ReportPeriod, core::gGlobalParam.SchoolId});
    core::gGlobalParam.FormNo = 101;
    core::gNpsNpaType = 0;
    core::gNpsNpaName.clear();
    // Hands the dialog back still alive, so the caller can check after the click whether it closed
    // or stayed open.
    const auto pair = [](const char* provider, const char* institution) {
        auto dialog = std::make_unique<screens::dialogs::frmNewRecNpsNpaLci>();
        dialog->show();
        tests::choose(dialog->dcoNPSNPAName, provider);
        tests::choose(dialog->dcoLCIName, institution);
        dialog->cmdAddNew->click();
        return dialog;
    };
    prompter.expect(PromptKind::Message);
    const auto recorded = pair("Cobalt Ridge School", "Cedar House Group Home");
    EXPECT_EQ(prompter.prompts().back().text, "Record already exists for this NPS & LCI combination");
    EXPECT_TRUE(recorded->isVisible());

    // Same provider, different institution: the duplicate check looks at the combination, so this
    // pair goes through and no message is expected.
    const auto other = pair("Cobalt Ridge School", "Riverside Youth Home");
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(core::gLciName, "Riverside Youth Home");
    // Only the institution's name was chosen; the dialog supplies the license number that goes
    // with it.
    EXPECT_EQ(core::gLciLicenseNumber, "LCI-7002");
}

} // namespace
