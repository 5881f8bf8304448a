/*
 * Runs the two contact tools and the help item of the main window through their menu handlers and
 * checks what reaches the user: a dialog, a prompt or nothing. Each test logs on, picks an LEA
 * type where it needs one, then calls the handler directly. A contact dialog is modal, so a test
 * that expects one must queue closeNextDialog() before the click and read lastShown() after it.
 * Refusals are read from the scripted prompter instead.
 */
#include "app/frmNewUser.h"
#include "core/Globals.h"
#include "platform/settings/Settings.h"
#include "tests/app/MainWindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace {

using app::frmMain;
using app::frmNewUser;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

class ContactTools : public tests::MainWindowFixture {
protected:
    // What the modal contact dialog showed; it is closed as soon as it is up.
    struct Shown {
        QString title, contact, phone;
        bool shown = false;
    };

    // Queues a zero timer that fires in the event loop of the modal dialog, so it must be called
    // before the handler that opens the dialog. Without it the click would wait for a user.
    void closeNextDialog()
    {
        // Shared between the timer and the fixture: the timer fills the record in place, and the
        // record stays valid for it even if m_pending is replaced first.
        auto shown = std::make_shared<Shown>();
        QTimer::singleShot(0, [shown] {
            auto* dialog = qobject_cast<frmNewUser*>(QApplication::activeModalWidget());
            // With no contact dialog up, the record keeps shown == false, and the test fails on
            // that value rather than here.
            if (!dialog)
                return;
            shown->shown = true;
            shown->title = dialog->windowTitle();
            shown->contact = dialog->txtContact->text();
            // Compared as bare digits, so the checks don't depend on how the field formats a phone
            // number.
            shown->phone = frmNewUser::digitsOf(dialog->txtPhone->text());
            dialog->close();
        });
        m_pending = shown;
    }

    Shown lastShown() const { return m_pending ? *m_pending : Shown{}; }

private:
    std::shared_ptr<Shown> m_pending;
};

TEST_F(ContactTools, ContactInformationShowsTheImportedContactOfTheHighlightedLea)
{
    // The row is for period 1 only, so the same LEA has no contact until the test switches to P1.
    execute("INSERT INTO ImportContactInfo (county_id, school_district_id, school_id, FISCAL_YEAR, PERIOD_ID, "
            "SCHOOL_DISTRICT_NAME, SCHOOL_NAME, CONTACT, PHONE, FAX, EMAIL) VALUES "
            "(51, 61030, 0, 2017, 1, 'Marrowmere Joint Union High School District', NULL, 'Ada Lind', '5550147777', "
            "NULL, 'alind@example.org')");
    frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    activateLea("Marrowmere Joint Union High School District");

    // Not imported for this period.
    prompter.expect(PromptKind::Message);
    window.mnuTools_ContactInfo_Click();
    EXPECT_EQ(lastPrompt(), "Contact Information is not available for the selected LEA.");
    EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Information);

    // The same LEA in the period of its imported file.
    window.mnuPeriod_P1_Click();
    // The timer fires once, so each expected dialog needs its own call.
    closeNextDialog();
    window.mnuTools_ContactInfo_Click();
    EXPECT_TRUE(lastShown().shown);
    EXPECT_EQ(lastShown().title, "Contact Information");
    EXPECT_EQ(lastShown().contact, "Ada Lind");
    EXPECT_EQ(lastShown().phone, "5550147777");
    EXPECT_EQ(core::gContactDialogMode, "ImportContact");
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(ContactTools, BothToolsRefuseAnLeaOfAnotherCounty)
{
    frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    // Changed after the logon and the choice of the LEA type, so that only the logon county
    // differs from the highlighted LEA.
    core::gGlobalParam.CountyID = 52; // the highlighted LEA lies in another county
    for (void (frmMain::*tool)() : {&frmMain::mnuTools_UserInfo_Click, &frmMain::mnuTools_ContactInfo_Click}) {
        prompter.expect(PromptKind::Message);
        (window.*tool)();
        EXPECT_EQ(lastPrompt(), "Keep your Highlighted County to Logon County and try again.");
        EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Critical);
    }
    // A refused tool must not leave a hidden contact form loaded either.
    EXPECT_EQ(frmNewUser::loadedSharedInstance(), nullptr);
}

TEST_F(ContactTools, UserInformationOpensTheOwnContactRecord)
{
    frmMain& window = logOnAs("Marcus Ocampo");
    closeNextDialog();
    window.mnuTools_UserInfo_Click();
    EXPECT_TRUE(lastShown().shown);
    EXPECT_EQ(lastShown().title, "User Information");
    EXPECT_EQ(lastShown().contact, "Marcus Ocampo");
    EXPECT_EQ(core::gContactDialogMode, "Edit");
}

TEST_F(ContactTools, WithoutAnLeaContactInformationDoesNothing)
{
    frmMain& window = logOnAs("Owen Marchetti");
    window.mnuLEA_Charter_Click(); // no charter schools in this county
    // No prompt is scripted and no closing timer is queued, because the click should return with
    // nothing shown.
    window.mnuTools_ContactInfo_Click();
    EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(ContactTools, HelpOpensOnlyTheConfiguredWebAddress)
{
    frmMain& window = logOnAs("Marcus Ocampo");
    EXPECT_EQ(platform::getSetting("OZR-KIV", "Setting", "FundingWebPage"), "https://www.zerirovad.example/fg/sf/");
    // Any other kind of address is refused without a word; the help item answers true all the same.
    platform::saveSetting("OZR-KIV", "Setting", "FundingWebPage", "file:///etc/passwd");
    EXPECT_TRUE(window.OpenHelpWebPage(1));
    EXPECT_TRUE(prompter.prompts().empty());
}

} // namespace
