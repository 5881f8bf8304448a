/*
 * Drives the logon screen through its own widgets and compares the result with the expected
 * working context. Each test begins on an open logon screen; a logon picks a contact by name,
 * presses the button, and leaves its results in core::gGlobalParam and in the main window's
 * GParam. Those globals outlive a logout, so tests that log on several times in a row also show
 * that one contact's values give way to the next. A test that adds a contact, or names one to
 * preselect, has to close the program and start it again before the screen takes notice.
 */
#include "app/frmLogon.h"
#include "app/frmMain.h"
#include "app/frmNewUser.h"
#include "core/Globals.h"
#include "tests/app/ProgramFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using platform::ui::PromptIcon;
using platform::ui::PromptKind;

class Logon : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        skipPauses();
        startToLogon();
    }

    // Null means no logon screen is showing, so tests use this both to reach the widgets and to
    // tell which state the program is in.
    app::frmLogon* logonScreen() { return visibleWindow<app::frmLogon>(); }

    // Chooses the contact on the open logon screen and presses Logon.
    void logOnAs(const QString& contact)
    {
        // A failed ASSERT returns from this helper only; the calling test carries on, so its later
        // expectations may fail as a consequence.
        app::frmLogon* logon = logonScreen();
        ASSERT_NE(logon, nullptr);
        // findText matches the whole text with case by default and gives -1 for an unknown
        // contact. The check stops that -1 from reaching setCurrentIndex, where it would clear the
        // selection.
        const int entry = logon->dcmUser->findText(contact);
        ASSERT_GE(entry, 0) << contact.toStdString();
        logon->dcmUser->setCurrentIndex(entry);
        // click() runs the connected slots before it returns, so callers can inspect the context
        // straight away.
        logon->cmdLogon->click();
    }
};

TEST_F(Logon, ShowsTheContactsTitleAndVersion)
{
    app::frmLogon* logon = logonScreen();
    ASSERT_NE(logon, nullptr);
    QStringList contacts;
    for (int i = 0; i < logon->dcmUser->count(); ++i)
        contacts.append(logon->dcmUser->itemText(i));
    EXPECT_EQ(contacts, (QStringList{"Dana Whitfield", "Grace Ndiaye", "Helen Stroud", "Ines Halvorsen",
                            "Iris Calloway", "Marcus Ocampo", "Owen Marchetti", "Priya Raman", "Rafael Okonkwo",
                            "Tomas Lindqvist"}));
    // Index -1 means nothing is preselected, which is what makes the "Please select Username"
    // prompt reachable.
    EXPECT_EQ(logon->dcmUser->currentIndex(), -1);
    EXPECT_EQ(logon->lblSplashName->text(), "\r\n2017 - 18\r\nAllotrix\r\nGatherix");
    EXPECT_EQ(logon->lblSplashName->font().pointSize(), 24);
    EXPECT_EQ(logon->lblVersion->text(), "Version 2017-17.00");
    EXPECT_EQ(logon->Label2->text(), "Please Select User:");
    EXPECT_EQ(logon->cmdLogon->text(), "&Logon");
    EXPECT_EQ(logon->cmdNewUser->text(), "&New User");
    EXPECT_EQ(logon->cmdGetLatest->text(), "&Get Latest");
    EXPECT_EQ(logon->cmdExit->text(), "E&xit");

    // Escape dismisses an ordinary QDialog; this screen has to stay up, leaving its buttons as the
    // way out.
    QTest::keyClick(logon, Qt::Key_Escape);
    EXPECT_TRUE(logon->isVisible());
}

TEST_F(Logon, FillsTheWorkingContextForEveryUserGroup)
{
    // One row per contact, with 0 or an empty string where nothing should be filled in. Similar
    // rows differ on purpose: Owen and Iris both have differentLocation set, but only Owen gets an
    // auCounty (51, while his own county is 53). Helen has school 5199001 yet an empty schoolName,
    // and her name appears in auName instead.
    const struct {
        const char* contact;
        qint32 group, county, district, school;
        const char* countyName;
        const char* districtName;
        const char* schoolName;
        const char* phone;
        const char* fax;
        const char* auRegion;
        bool selpaAu, differentLocation;
        qint32 auCounty;
        const char* auName;
    } cases[] = {
        {"Dana Whitfield", 2, 51, 10512, 0, "Marrowmere", "Marrowmere County Office of Zerirovad", "", "5550140101",
            "5550140199", "", false, false, 0, ""},
        {"Owen Marchetti", 2, 53, 10530, 0, "Greywater", "Greywater County Office of Zerirovad", "", "5550160707",
            "5550160799", "", false, true, 51, ""},
        {"Marcus Ocampo", 3, 51, 61040, 0, "Marrowmere", "Quarry Hill Unified School District", "", "5550140202", "",
            "5101", true, false, 0, ""},
        {"Iris Calloway", 3, 52, 62040, 0, "Fenwick", "Lantern Valley Elementary School District", "", "5550150808", "",
            "5101", false, true, 0, ""},
        {"Priya Raman", 4, 51, 61040, 5130031, "Marrowmere", "Quarry Hill Unified School District",
            "Quarry Hill Discovery Charter", "55501403031234", "5550140399", "", false, false, 0, ""},
        {"Ines Halvorsen", 4, 51, 61050, 5130061, "Marrowmere", "Saltmarsh Unified School District",
            "Saltmarsh Charter Academy", "5550140909", "", "", false, false, 0, ""},
        {"Rafael Okonkwo", 4, 51, 10512, 5130021, "Marrowmere", "Marrowmere County Office of Zerirovad",
            "Marrowmere Community Charter", "5550141010", "", "", false, false, 0, ""},
        {"Helen Stroud", 5, 51, 61040, 5199001, "Marrowmere", "Quarry Hill Unified School District", "", "5550140404",
            "5550140499", "5101", true, false, 0, "Marrowmere Regional SELPA"},
        {"Tomas Lindqvist", 7, 51, 10512, 0, "Marrowmere", "Marrowmere County Office of Zerirovad", "", "5550140505", "",
            "", false, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contact);
        // SetUp leaves the logon screen open for the first row; later rows find the main window of
        // the previous contact and must log out first. The context isn't reset in between, so
        // Marcus, coming after Owen, also proves that auCounty goes from 51 back to 0.
        if (!logonScreen())
            app::frmMain::defaultInstance().mnuNew_Logout_Click();
        logOnAs(c.contact);

        const core::clsGlobalParam& context = core::gGlobalParam;
        // The main window's own copy keeps the contact's LEA: the global one
        // follows the LEA highlighted in the main window's list.
        ASSERT_NE(app::frmMain::instance(), nullptr);
        // Taken anew for each row, after the logon, because the logout in between does away with
        // the previous main window.
        const core::clsGlobalParam& logon = app::frmMain::instance()->GParam;
        // The id is looked up by name in the database, so the table above needs no copy of it.
        EXPECT_EQ(context.logonUserid, scalar("SELECT id FROM CONTACTS WHERE CONTACT = ?", {c.contact}).toLong());
        EXPECT_EQ(context.Username, c.contact);
        EXPECT_EQ(context.UserGroup, c.group);
        EXPECT_EQ(context.LogonUserGroup, c.group);
        EXPECT_EQ(logon.CountyID, c.county);
        EXPECT_EQ(context.CountyName, c.countyName);
        // Stays empty even though CountyName is filled for the same contact.
        EXPECT_TRUE(context.UserCountyName.isEmpty());
        EXPECT_EQ(logon.DistrictID, c.district);
        EXPECT_EQ(logon.SchoolId, c.school);
        EXPECT_EQ(context.UserPhone, c.phone);
        EXPECT_EQ(context.UserFax, c.fax);
        EXPECT_EQ(context.EditSchoolName, c.schoolName);
        EXPECT_EQ(context.AURegion, c.auRegion);
        EXPECT_EQ(context.bSelpaAu, c.selpaAu);
        EXPECT_EQ(context.bDifferentSelpaLocation, c.differentLocation);
        EXPECT_EQ(context.AuCountyId, c.auCounty);
        EXPECT_EQ(context.AuName, c.auName);
        EXPECT_EQ(context.UserDistrictName, c.districtName);
        EXPECT_EQ(logon.DistrictName, c.districtName);
        // Period 2 holds here for groups 5 and 7 as well; the same two contacts get 3 when they
        // log on in PY_P2 mode.
        EXPECT_EQ(context.ReportPeriod, 2);
        EXPECT_EQ(context.PeriodText, "P-2");
        // The ids are held three times, under lnglogon, Logon and Edit names, and all three must
        // agree right after a logon.
        EXPECT_EQ(context.lnglogonCounty, c.county);
        EXPECT_EQ(context.lnglogonDistrict, c.district);
        EXPECT_EQ(context.lnglogonSchool, c.school);
        EXPECT_EQ(context.LogonCountyID, c.county);
        EXPECT_EQ(context.LogonDistrictID, c.district);
        EXPECT_EQ(context.LogonCountyName, c.countyName);
        EXPECT_EQ(context.LogonDistrictName, c.districtName);
        EXPECT_EQ(context.EditCounty, c.county);
        EXPECT_EQ(context.EditDistrict, c.district);
        EXPECT_EQ(context.EditSchool, c.school);
        EXPECT_EQ(context.EditContact, c.contact);
        EXPECT_EQ(context.EditDistrictName, c.districtName);

        // The logon screen is gone and the main window names the contact.
        EXPECT_EQ(logonScreen(), nullptr);
        app::frmMain* main = visibleWindow<app::frmMain>();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->statusPanelText(2), c.contact);
        EXPECT_EQ(main->GParam.Username, c.contact);
    }
}

TEST_F(Logon, NothingOfAnEarlierContactSurvives)
{
    // The NULL phone, fax and e-mail must arrive as empty strings, not as what the previous
    // contact left there.
    execute("INSERT INTO CONTACTS (id, CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PHONE, FAX, EMAIL, "
            "FISCAL_YEAR) VALUES (40, 'Nell Quist', 5, 52, 62010, 0, NULL, NULL, NULL, 2017)");
    // The screen opened by SetUp filled its list before the row was inserted, so Nell Quist could
    // not be found in it.
    app::modMain::ExitProgram();
    startToLogon(); // the list is read when the logon screen opens

    // Helen goes first because she fills the phone, fax, AURegion, bSelpaAu and AuName, giving the
    // checks below something that could be left over.
    logOnAs("Helen Stroud");
    ASSERT_EQ(core::gGlobalParam.AuName, "Marrowmere Regional SELPA");
    app::frmMain::defaultInstance().mnuNew_Logout_Click();

    // A SELPA contact whose district and school have no SELPA row, and no phone, fax or e-mail.
    logOnAs("Nell Quist");
    const core::clsGlobalParam& context = core::gGlobalParam;
    EXPECT_TRUE(context.UserPhone.isEmpty());
    EXPECT_TRUE(context.UserFax.isEmpty());
    EXPECT_TRUE(context.UserEMail.isEmpty());
    EXPECT_TRUE(context.AURegion.isEmpty());
    EXPECT_FALSE(context.bSelpaAu);
    EXPECT_TRUE(context.AuName.isEmpty());
    EXPECT_TRUE(context.EditSchoolName.isEmpty());
    EXPECT_EQ(context.DistrictName, "Fenwick Elementary School District");
}

TEST_F(Logon, ACountyContactOfNoDistrictReportsForTheSuperintendent)
{
    // A group 2 contact like Dana Whitfield, but with district 0 instead of 10512, so there is no
    // district name to show and the fixed title takes its place.
    execute("INSERT INTO CONTACTS (id, CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PHONE, FAX, EMAIL, "
            "FISCAL_YEAR) VALUES (41, 'Rafe Osei', 2, 51, 0, 0, '5550140909', '', 'rosei@example.org', 2017)");
    app::modMain::ExitProgram();
    startToLogon();
    logOnAs("Rafe Osei");
    EXPECT_EQ(core::gGlobalParam.UserDistrictName, "County Superintendent");
    EXPECT_EQ(app::frmMain::instance()->GParam.DistrictName, "County Superintendent");
}

TEST_F(Logon, TheCorrectedP2ModeStartsSelpaAndAuditorInAnnual)
{
    const struct {
        const char* contact;
        qint32 period;
        const char* mode;
        const char* periodText;
    } cases[] = {
        {"Helen Stroud", 3, "3", "Annual"},
        {"Tomas Lindqvist", 3, "3", "Annual"},
        {"Marcus Ocampo", 2, "PY_P2", "P-2"},
        {"Dana Whitfield", 2, "PY_P2", "P-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contact);
        if (!logonScreen())
            app::frmMain::defaultInstance().mnuNew_Logout_Click();
        // Set again for each row, after the logout and before the logon that reads it: Helen's
        // logon turns the mode into "3" and the period into 3, and without the reset Marcus would
        // not start from PY_P2.
        core::gPeriodMode = "PY_P2";
        core::gGlobalParam.ReportPeriod = 2;
        logOnAs(c.contact);
        EXPECT_EQ(core::gGlobalParam.ReportPeriod, c.period);
        EXPECT_EQ(core::gPeriodMode, c.mode);
        EXPECT_EQ(core::gGlobalParam.PeriodText, c.periodText);
    }
}

TEST_F(Logon, AnUnsetPeriodBecomesP1)
{
    // Has to follow SetUp and precede the logon, which turns 0 into 1 and derives the "P-1" text
    // from it.
    core::gGlobalParam.ReportPeriod = 0;
    logOnAs("Marcus Ocampo");
    EXPECT_EQ(core::gGlobalParam.ReportPeriod, 1);
    EXPECT_EQ(core::gGlobalParam.PeriodText, "P-1");
}

TEST_F(Logon, AsksForAContactWhenNoneIsChosen)
{
    // The expected prompt is announced before the click, since the click itself raises it.
    prompter.expect(PromptKind::Message);
    logonScreen()->cmdLogon->click();
    // An ASSERT, because the lines below index the first prompt.
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, "Please select Username");
    EXPECT_EQ(prompter.prompts()[0].title, "TQ Gatherix");
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Information);
    EXPECT_NE(logonScreen(), nullptr);
    EXPECT_EQ(visibleWindow<app::frmMain>(), nullptr);
    // The refused logon must leave the context untouched as well as the screen open.
    EXPECT_TRUE(core::gGlobalParam.Username.isEmpty());
}

TEST_F(Logon, AContactJustAddedIsChosenOnce)
{
    app::modMain::ExitProgram();
    // Stray blanks and lower case are deliberate: the name must still select "Grace Ndiaye". It is
    // set before the start because the screen uses it on opening, then clears it so that a later
    // screen does not preselect the same contact.
    core::gNewContactName = "  grace ndiaye ";
    startToLogon();
    EXPECT_EQ(logonScreen()->dcmUser->currentText(), "Grace Ndiaye");
    EXPECT_TRUE(core::gNewContactName.isEmpty());
}

TEST_F(Logon, ExitUnloadsEverythingAndClosesTheConnection)
{
    logonScreen()->cmdExit->click();
    flushDeletedWindows();
    EXPECT_TRUE(visibleWindows().empty());
    // Leaving the program drops the shared connection object, whereas a logout keeps it open.
    EXPECT_EQ(core::gAdoUtils, nullptr);
    EXPECT_EQ(core::gProcessID, 0);
}

TEST_F(Logon, NewUserHandsOverToTheContactDialog)
{
    logonScreen()->cmdNewUser->click();
    EXPECT_EQ(core::gContactDialogMode, "New User");
    // The logon screen must give way to the dialog, not stay visible behind it.
    EXPECT_EQ(logonScreen(), nullptr);
    app::frmNewUser* dialog = visibleWindow<app::frmNewUser>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "New User");
    EXPECT_FALSE(dialog->isModal());
}

TEST_F(Logon, LogoutKeepsTheContextAndShowsANewLogonScreen)
{
    logOnAs("Priya Raman");
    app::frmMain::defaultInstance().mnuNew_Logout_Click();
    flushDeletedWindows();
    EXPECT_EQ(visibleWindow<app::frmMain>(), nullptr);
    ASSERT_NE(logonScreen(), nullptr);
    EXPECT_FALSE(logonScreen()->isModal());
    // Logging out does not blank the context, so the next logon has to overwrite or clear each
    // field that the earlier contact filled.
    EXPECT_EQ(core::gGlobalParam.Username, "Priya Raman");
    EXPECT_TRUE(core::gAdoUtils->Conn().isOpen());
}

} // namespace
