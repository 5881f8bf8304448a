/*
 * Tests the contact dialog in the three ways it is opened: for a new contact from the logon
 * screen, for changing the logged-on contact, and read-only for an imported one. The tests select
 * the last two through core::gContactDialogMode, set before the dialog is created or fetched.
 * Entries go from the boxes through the checks behind the save button into CONTACTS, and a rename
 * goes on to EXPORT_FILE_INFO, the global parameters and the main window's status panel. The tests
 * read the database back to see what was really stored.
 */
#include "app/frmLogon.h"
#include "app/frmMain.h"
#include "app/frmNewUser.h"
#include "core/Globals.h"
#include "tests/app/ProgramFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using app::frmNewUser;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

QStringList entriesOf(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->itemText(i));
    return entries;
}

// Chooses a list entry as the user does (a choice, not a text set by code).
void choose(QComboBox* list, const QString& entry)
{
    // findText gives -1 for an entry that is not there. The fatal assertion leaves only this
    // helper, not the test that called it, so the calling test goes on with the old choice.
    const int index = list->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString() << " not in " << entriesOf(list).join(", ").toStdString();
    list->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the signal that Qt sends for a user's choice is
    // added here.
    emit list->activated(index);
}

// Starts the program as far as the logon screen for each test, since the helpers that open the
// dialog begin there, with the New User button or with a logon.
class ContactDialog : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startToLogon();
    }

    // Gives the visible contact dialog, or null when there is none. The test does not own the
    // window, and after a save or cancel the pointer must not be used once deleted windows are
    // flushed.
    frmNewUser* openNewUser()
    {
        visibleWindow<app::frmLogon>()->cmdNewUser->click();
        return visibleWindow<frmNewUser>();
    }

    // Logs on as the contact and opens the dialog in the update mode.
    frmNewUser* openUserInformation(const QString& contact)
    {
        // The order matters: the logon fixes whose data the dialog shows, and the mode has to be
        // in place when the shared instance is fetched. The caller must not delete the returned
        // dialog.
        auto* logon = visibleWindow<app::frmLogon>();
        logon->dcmUser->setCurrentIndex(logon->dcmUser->findText(contact));
        logon->cmdLogon->click();
        core::gContactDialogMode = "Edit";
        frmNewUser& dialog = frmNewUser::sharedInstance();
        dialog.show();
        return &dialog;
    }

    // Entries that pass every check, for a district contact of Quarry Hill.
    static void fillValid(frmNewUser* dialog)
    {
        // Group, county and district are chosen in this order because a choice refills the lists
        // after it and a new group clears them. The fax stays empty, as it is optional, and the
        // phone has the ten digits that a complete number needs.
        dialog->txtContact->setText("Jo Baker");
        choose(dialog->cboUserGroup, "School District");
        choose(dialog->cboCounty, "Marrowmere");
        choose(dialog->cboSDistId, "Quarry Hill Unified School District");
        dialog->txtPhone->setText("5550141111");
        dialog->txtFax->clear();
        dialog->txtEmail->setText("jo@example.org");
    }

    // Compared before and after a save to show that a refused entry added no row.
    qint64 contactCount() { return scalar("SELECT COUNT(*) FROM CONTACTS").toLong(); }
};

TEST_F(ContactDialog, OpensForANewContactWithTheFiveGroups)
{
    frmNewUser* dialog = openNewUser();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "New User");
    EXPECT_EQ(core::gCurrentFormName, "New User");
    EXPECT_EQ(core::gGlobalParam.FormNo, 0);
    EXPECT_EQ(entriesOf(dialog->cboUserGroup),
        (QStringList{"County Office", "County Auditor", "School District", "Charter School", "SELPA"}));
    // The groups are offered with none chosen. The counties are already listed, but their box
    // stays locked until a group is chosen.
    EXPECT_EQ(dialog->cboUserGroup->currentIndex(), -1);
    EXPECT_EQ(entriesOf(dialog->cboCounty), (QStringList{"Fenwick", "Greywater", "Marrowmere"}));
    EXPECT_FALSE(dialog->cboCounty->isEnabled());
    EXPECT_FALSE(dialog->cboSDistId->isEnabled());
    EXPECT_FALSE(dialog->cboSchool->isEnabled());
    EXPECT_TRUE(dialog->cmdSave->isVisible());
    EXPECT_FALSE(dialog->cmdOK->isVisible());
}

TEST_F(ContactDialog, RefusesEntriesThatFailACheck)
{
    // A case damages one thing in an otherwise valid form, so the message must come from that
    // check. The messages are compared exactly, trailing blanks included. setText passes by the
    // key filter of the name box, which is how the hyphen gets as far as the save check.
    const struct {
        const char* name;
        std::function<void(frmNewUser*)> spoil;
        const char* message;
        PromptIcon icon;
    } cases[] = {
        {"blank name", [](frmNewUser* d) { d->txtContact->setText("   "); }, "Contact Name cannot be blank",
            PromptIcon::Information},
        {"name begins with a digit", [](frmNewUser* d) { d->txtContact->setText("  9 Lives "); },
            "The first letter in the Contact Name field must be a character", PromptIcon::Critical},
        {"no group", [](frmNewUser* d) { d->cboUserGroup->setCurrentIndex(-1); }, "User Group cannot be blank ",
            PromptIcon::Information},
        {"no county", [](frmNewUser* d) { d->cboCounty->setCurrentIndex(-1); }, "County name cannot be blank ",
            PromptIcon::Information},
        {"no district", [](frmNewUser* d) { d->cboSDistId->setCurrentIndex(-1); }, "District name cannot be blank ",
            PromptIcon::Information},
        {"charter without school",
            [](frmNewUser* d) {
                // Choosing the charter group makes the school compulsory; the same district
                // without a school is valid for a district contact.
                choose(d->cboUserGroup, "Charter School");
                choose(d->cboCounty, "Marrowmere");
                choose(d->cboSDistId, "Quarry Hill Unified School District");
            },
            "School name cannot be blank ", PromptIcon::Information},
        {"no phone", [](frmNewUser* d) { d->txtPhone->clear(); }, "Phone field cannot be blank ",
            PromptIcon::Information},
        {"nine phone digits", [](frmNewUser* d) { d->txtPhone->setText("555014111"); }, "Incomplete phone number",
            PromptIcon::Information},
        {"short fax", [](frmNewUser* d) { d->txtFax->setText("555014"); }, "Incomplete FAX number",
            PromptIcon::Information},
        {"no e-mail", [](frmNewUser* d) { d->txtEmail->setText("  "); }, "E-mail field cannot be blank",
            PromptIcon::Information},
        {"pasted hyphen", [](frmNewUser* d) { d->txtContact->setText("Anne-Marie"); }, "Invalid data entry",
            PromptIcon::Information},
    };
    frmNewUser* dialog = openNewUser();
    ASSERT_NE(dialog, nullptr);
    const qint64 before = contactCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same dialog serves all cases, so the entries spoiled by the last one are made valid
        // again first.
        fillValid(dialog);
        c.spoil(dialog);
        platform::ui::ScriptedPrompter prompts;
        prompts.expect(PromptKind::Message);
        dialog->cmdSave->click();
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text, c.message);
        EXPECT_EQ(prompts.prompts()[0].title, "TQ Gatherix");
        EXPECT_EQ(prompts.prompts()[0].icon, c.icon);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(contactCount(), before);
    }
    // The name that began with a digit came back trimmed.
    fillValid(dialog);
    dialog->txtContact->setText("  9 Lives ");
    prompter.expect(PromptKind::Message);
    dialog->cmdSave->click();
    EXPECT_EQ(dialog->txtContact->text(), "9 Lives");
    // The whole corrected name is selected, so typing replaces it.
    EXPECT_EQ(dialog->txtContact->selectedText(), "9 Lives");
}

TEST_F(ContactDialog, ListsCascadeFromGroupToCountyToDistrictToSchool)
{
    frmNewUser* dialog = openNewUser();
    ASSERT_NE(dialog, nullptr);

    choose(dialog->cboUserGroup, "School District");
    EXPECT_TRUE(dialog->cboCounty->isEnabled());
    EXPECT_EQ(dialog->Label3->text(), "School District");
    choose(dialog->cboCounty, "Marrowmere");
    // The district list leaves out the county office, which a charter school contact is offered
    // further down.
    EXPECT_EQ(entriesOf(dialog->cboSDistId),
        (QStringList{"Alder Creek Elementary School District", "Brightwater Elementary School District",
            "Marrowmere Joint Union High School District", "Quarry Hill Unified School District",
            "Saltmarsh Unified School District"}));
    EXPECT_TRUE(dialog->cboSDistId->isEnabled());
    choose(dialog->cboSDistId, "Quarry Hill Unified School District");
    // The school list is filled even though its box is locked, so a filled list does not mean a
    // usable one.
    EXPECT_EQ(entriesOf(dialog->cboSchool), QStringList{"Quarry Hill Discovery Charter"});
    EXPECT_FALSE(dialog->cboSchool->isEnabled()); // a district contact names no school

    choose(dialog->cboUserGroup, "Charter School");
    EXPECT_TRUE(dialog->cboCounty->currentText().isEmpty()); // a new group starts again
    EXPECT_TRUE(dialog->cboSDistId->currentText().isEmpty());
    choose(dialog->cboCounty, "Marrowmere");
    EXPECT_TRUE(entriesOf(dialog->cboSDistId).contains("Marrowmere County Office of Zerirovad"));
    choose(dialog->cboSDistId, "Marrowmere County Office of Zerirovad");
    EXPECT_EQ(entriesOf(dialog->cboSchool), QStringList{"Marrowmere Community Charter"});
    EXPECT_TRUE(dialog->cboSchool->isEnabled());

    choose(dialog->cboUserGroup, "County Office");
    choose(dialog->cboCounty, "Marrowmere");
    // For a county office the district follows from the county, so the dialog chooses it and locks
    // the box.
    EXPECT_EQ(dialog->cboSDistId->currentText(), "Marrowmere County Office of Zerirovad");
    EXPECT_FALSE(dialog->cboSDistId->isEnabled());
    EXPECT_TRUE(dialog->cboSchool->currentText().isEmpty());
    EXPECT_FALSE(dialog->cboSchool->isEnabled());

    choose(dialog->cboUserGroup, "SELPA");
    EXPECT_EQ(dialog->Label3->text(), "SELPA AU");
    choose(dialog->cboCounty, "Fenwick");
    // For this group the district box lists the SELPA of the county instead of its districts, and
    // no schools follow.
    EXPECT_EQ(entriesOf(dialog->cboSDistId), QStringList{"Fenwick County SELPA"});
    choose(dialog->cboSDistId, "Fenwick County SELPA");
    EXPECT_FALSE(dialog->cboSchool->isEnabled());
    EXPECT_EQ(dialog->cboSchool->count(), 0);
}

TEST_F(ContactDialog, AddsAContactAndTheNextLogonScreenChoosesIt)
{
    // The expected ids show what is stored for a group: the SELPA contact gets district 61040 and
    // the number 5199001 in SCHOOL_ID, and the county auditor gets 10530 although no district was
    // chosen. An empty district or school text means that the step is skipped; a school id of 0 is
    // stored where the contact names no school.
    const struct {
        const char* group;
        const char* county;
        const char* district;
        const char* school;
        qint32 code, countyId, districtId, schoolId;
    } cases[] = {
        {"School District", "Marrowmere", "Quarry Hill Unified School District", "", 3, 51, 61040, 0},
        {"Charter School", "Fenwick", "Oxbow Unified School District", "Oxbow Charter Academy", 4, 52, 62030, 5230011},
        {"SELPA", "Marrowmere", "Marrowmere Regional SELPA", "", 5, 51, 61040, 5199001},
        {"County Auditor", "Greywater", "", "", 7, 53, 10530, 0},
    };
    int added = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        // The letter makes the names differ, from New Contact A to New Contact D, because a name
        // already in use is refused.
        const QString name = QStringLiteral("New Contact %1").arg(QChar('A' + added++));
        frmNewUser* dialog = openNewUser();
        ASSERT_NE(dialog, nullptr);
        // The blanks around the name must be gone in the table: the row is looked up by the bare
        // name below.
        dialog->txtContact->setText("  " + name + " ");
        choose(dialog->cboUserGroup, c.group);
        choose(dialog->cboCounty, c.county);
        if (*c.district)
            choose(dialog->cboSDistId, c.district);
        if (*c.school)
            choose(dialog->cboSchool, c.school);
        // Thirteen digits: ten for the number and three of the extension, which has room for four.
        dialog->txtPhone->setText("5550171234567");
        dialog->txtFax->setText("5550171299");
        dialog->txtEmail->setText(" new@example.org ");
        dialog->cmdSave->click();
        flushDeletedWindows();

        EXPECT_EQ(visibleWindow<frmNewUser>(), nullptr);
        const auto row = [&](const char* column) {
            return scalar(QStringLiteral("SELECT %1 FROM CONTACTS WHERE CONTACT = ?").arg(QLatin1String(column)), {name});
        };
        EXPECT_EQ(row("USER_GROUP").toLong(), c.code);
        EXPECT_EQ(row("COUNTY_ID").toLong(), c.countyId);
        EXPECT_EQ(row("SCHOOL_DISTRICT_ID").toLong(), c.districtId);
        EXPECT_EQ(row("SCHOOL_ID").toLong(), c.schoolId);
        EXPECT_EQ(row("PHONE").toString(), "5550171234567");
        EXPECT_EQ(row("FAX").toString(), "5550171299");
        EXPECT_EQ(row("EMAIL").toString(), "new@example.org");
        EXPECT_EQ(row("FISCAL_YEAR").toLong(), 2017);

        auto* logon = visibleWindow<app::frmLogon>();
        ASSERT_NE(logon, nullptr);
        EXPECT_EQ(logon->dcmUser->currentText(), name);
        // An empty value here means that the name is not carried over to a later logon screen.
        EXPECT_TRUE(core::gNewContactName.isEmpty());
    }
}

TEST_F(ContactDialog, RefusesANameInUseInAnyCase)
{
    frmNewUser* dialog = openNewUser();
    fillValid(dialog);
    // Differs from a stored name in case only, which still counts as the same name.
    dialog->txtContact->setText("dana WHITFIELD");
    const qint64 before = contactCount();
    prompter.expect(PromptKind::Message);
    dialog->cmdSave->click();
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, "Contact name already used. Please enter a different name.");
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
    EXPECT_EQ(contactCount(), before);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ContactDialog, CancelReturnsToALogonScreenWithNoContactChosen)
{
    frmNewUser* dialog = openNewUser();
    fillValid(dialog);
    dialog->cmdCancel->click();
    flushDeletedWindows();
    auto* logon = visibleWindow<app::frmLogon>();
    ASSERT_NE(logon, nullptr);
    EXPECT_EQ(logon->dcmUser->currentIndex(), -1);
    EXPECT_EQ(visibleWindow<frmNewUser>(), nullptr);
}

TEST_F(ContactDialog, TheNameBoxTakesOnlyLettersDigitsAndBlanks)
{
    frmNewUser* dialog = openNewUser();
    dialog->activateWindow();
    dialog->txtContact->setFocus();
    // The apostrophe, hyphen and underscore are dropped as they are typed: O'Neil-2 b_x becomes
    // ONeil2 bx.
    QTest::keyClicks(dialog->txtContact, "O'Neil-2 b_x");
    EXPECT_EQ(dialog->txtContact->text(), "ONeil2 bx");
    QTest::keyClick(dialog->txtContact, Qt::Key_Backspace);
    EXPECT_EQ(dialog->txtContact->text(), "ONeil2 b");
    QTest::keyClick(dialog->txtContact, Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), dialog->cboUserGroup);
    // Tab leaves the box as it leaves every other one.
    dialog->txtContact->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dialog->txtContact, Qt::Key_Tab);
    EXPECT_EQ(dialog->focusWidget(), dialog->cboUserGroup);
    EXPECT_EQ(dialog->txtContact->text(), "ONeil2 b");
}

// Escape closes the dialog as Cancel does from whichever box holds the
// focus, the name box included (its key filter takes only the name's
// characters): in the new-contact mode back to a logon screen with no
// contact chosen, in the update mode with the contact unchanged.
TEST_F(ContactDialog, EscapeInAnyBoxClosesItAsCancelDoes)
{
    const QStringList newContactBoxes{
        "txtContact", "cboUserGroup", "cboCounty", "cboSDistId", "cboSchool", "txtPhone", "txtFax", "txtEmail"};
    for (const QString& name : newContactBoxes) {
        SCOPED_TRACE("new contact, " + name.toStdString());
        frmNewUser* dialog = openNewUser();
        ASSERT_NE(dialog, nullptr);
        dialog->txtContact->setText("Jo Baker");
        // The charter school group unlocks the county, district and school lists in turn; a locked
        // box could not take the focus.
        choose(dialog->cboUserGroup, "Charter School");
        choose(dialog->cboCounty, "Fenwick");
        choose(dialog->cboSDistId, "Oxbow Unified School District");
        auto* box = dialog->findChild<QWidget*>(name);
        ASSERT_TRUE(box && box->isEnabled() && box->isVisible());
        dialog->activateWindow();
        // A widget reports the focus only while its window is active, so the wait comes before the
        // focus is set and checked.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
        const qint64 before = contactCount();
        // The key goes to the box, not to the dialog, so a box that swallowed Escape would be
        // found out.
        QTest::keyClick(box, Qt::Key_Escape);
        flushDeletedWindows();
        EXPECT_EQ(visibleWindow<frmNewUser>(), nullptr);
        auto* logon = visibleWindow<app::frmLogon>();
        ASSERT_NE(logon, nullptr);
        EXPECT_EQ(logon->dcmUser->currentIndex(), -1);
        EXPECT_EQ(contactCount(), before);
    }

    auto* logon = visibleWindow<app::frmLogon>();
    logon->dcmUser->setCurrentIndex(logon->dcmUser->findText("Dana Whitfield"));
    logon->cmdLogon->click();
    for (const char* name : {"txtContact", "Combo1", "Combo2", "Combo3", "txtPhone", "txtFax", "txtEmail"}) {
        SCOPED_TRACE(std::string("update, ") + name);
        core::gContactDialogMode = "Edit";
        frmNewUser& dialog = frmNewUser::sharedInstance();
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // An unsaved change, so that the query below would show a close that saved.
        dialog.txtContact->setText("Dana Hale");
        auto* box = dialog.findChild<QWidget*>(QLatin1String(name));
        ASSERT_TRUE(box && box->isEnabled());
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Escape);
        flushDeletedWindows();
        EXPECT_EQ(visibleWindow<frmNewUser>(), nullptr);
        EXPECT_EQ(scalar("SELECT CONTACT FROM CONTACTS WHERE id = 1").toString(), "Dana Whitfield");
        // The main window is locked while the dialog is open and has to be usable again after it
        // closes.
        EXPECT_TRUE(app::frmMain::instance()->isEnabled());
    }
}

TEST_F(ContactDialog, RenamingTheLoggedOnContactRenamesItEverywhere)
{
    // One row carries the contact's name and one another's, so the test sees both that the rename
    // reaches the export table and that it touches no other contact.
    execute("INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
            "SCHOOL_ID, CONTACT) VALUES ('COE', 2017, 2, 51, 10512, 0, 'Dana Whitfield'), "
            "('SD', 2017, 2, 51, 61040, 0, 'Marcus Ocampo')");
    frmNewUser* dialog = openUserInformation("Dana Whitfield");
    EXPECT_EQ(dialog->windowTitle(), "User Information");
    EXPECT_EQ(dialog->Combo1->text(), "Marrowmere");
    EXPECT_EQ(dialog->Combo2->text(), "Marrowmere County Office of Zerirovad");
    EXPECT_TRUE(dialog->Combo3->text().isEmpty());
    // An existing contact keeps its group: the list holds only that one entry and is locked.
    EXPECT_EQ(entriesOf(dialog->cboUserGroup), QStringList{"County Office"});
    EXPECT_FALSE(dialog->cboUserGroup->isEnabled());
    EXPECT_EQ(dialog->txtContact->text(), "Dana Whitfield");
    EXPECT_EQ(frmNewUser::digitsOf(dialog->txtPhone->text()), "5550140101");

    dialog->txtContact->setText("  Dana Hale  ");
    dialog->txtPhone->setText("5550142222");
    dialog->cmdSave->click();
    flushDeletedWindows();

    EXPECT_EQ(visibleWindow<frmNewUser>(), nullptr);
    EXPECT_EQ(scalar("SELECT CONTACT FROM CONTACTS WHERE id = 1").toString(), "Dana Hale");
    EXPECT_EQ(scalar("SELECT PHONE FROM CONTACTS WHERE id = 1").toString(), "5550142222");
    EXPECT_EQ(scalar("SELECT USER_GROUP FROM CONTACTS WHERE id = 1").toLong(), 2);
    // Exactly one export row may carry the new name; a second would mean that the other contact's
    // row was renamed.
    EXPECT_EQ(dump("EXPORT_FILE_INFO").join("\n").count("Dana Hale"), 1);
    EXPECT_EQ(scalar("SELECT CONTACT FROM EXPORT_FILE_INFO WHERE FORM_GROUP_NAME = 'SD'").toString(), "Marcus Ocampo");
    EXPECT_EQ(core::gGlobalParam.Username, "Dana Hale");
    EXPECT_EQ(core::gGlobalParam.UserPhone, "5550142222");
    EXPECT_EQ(app::frmMain::instance()->statusPanelText(2), "Dana Hale");
    EXPECT_TRUE(app::frmMain::instance()->isEnabled());
}

// A phone number pasted with a NUL in it is taken without the NUL, before
// the mask sees it: the box shows the number that is stored.
TEST_F(ContactDialog, APhonePastedWithANulShowsTheNumberThatIsStored)
{
    frmNewUser* dialog = openUserInformation("Dana Whitfield");
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    dialog->txtPhone->setFocus();
    QCoreApplication::processEvents(); // the box selects its whole text as it takes the focus
    // The blank after the NUL falls away in the mask as well: 916, NUL, blank and 5551234 give
    // (916) 555-1234 with an empty extension, and 9165551234 is stored.
    QApplication::clipboard()->setText(QStringLiteral("916") + QChar(0) + QStringLiteral(" 5551234"));
    QTest::keySequence(dialog->txtPhone, QKeySequence::Paste);
    EXPECT_EQ(dialog->txtPhone->displayText(), "(916) 555-1234 x ____");
    dialog->cmdSave->click();
    flushDeletedWindows();
    EXPECT_EQ(scalar("SELECT PHONE FROM CONTACTS WHERE id = 1").toString(), "9165551234");
}

TEST_F(ContactDialog, TheUpdateTakesACaseChangeButNotAnotherContactsName)
{
    frmNewUser* dialog = openUserInformation("Marcus Ocampo");
    dialog->txtContact->setText("Helen Stroud");
    // One message is scripted, for the name that belongs to another contact. The second save below
    // changes only the case of the contact's own name, which does not count as a name in use.
    prompter.expect(PromptKind::Message);
    dialog->cmdSave->click();
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, "Contact name already used. Please enter a different name.");
    EXPECT_EQ(scalar("SELECT CONTACT FROM CONTACTS WHERE id = 2").toString(), "Marcus Ocampo");
    EXPECT_TRUE(dialog->isVisible());

    dialog->txtContact->setText("MARCUS ocampo");
    dialog->cmdSave->click();
    EXPECT_EQ(scalar("SELECT CONTACT FROM CONTACTS WHERE id = 2").toString(), "MARCUS ocampo");
}

TEST_F(ContactDialog, AMissingContactRowIsNeverWrittenNorRenamed)
{
    // The row with an empty contact name is bait: with no row to read the old name from, a rename
    // that ran with an empty old name would hit it.
    execute("INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
            "SCHOOL_ID, CONTACT) VALUES ('COE', 2017, 2, 51, 10512, 0, '')");
    auto* logon = visibleWindow<app::frmLogon>();
    logon->dcmUser->setCurrentIndex(logon->dcmUser->findText("Tomas Lindqvist"));
    logon->cmdLogon->click();
    // Set after the logon, so that the dialog looks for an id that has no row. It then opens with
    // a title of its own and the full list of five groups.
    core::gGlobalParam.logonUserid = 999;
    core::gContactDialogMode = "Edit";
    frmNewUser& dialog = frmNewUser::sharedInstance();
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Update User");
    EXPECT_EQ(core::gCurrentFormName, "Update User");
    EXPECT_EQ(dialog.cboUserGroup->count(), 5);
    EXPECT_FALSE(app::frmMain::instance()->isEnabled());

    // Whole tables are compared, so a row changed or added in either of them would show.
    const QStringList contacts = dump("CONTACTS");
    const QStringList exports = dump("EXPORT_FILE_INFO");
    dialog.txtContact->setText("Somebody New");
    choose(dialog.cboUserGroup, "County Office");
    dialog.txtPhone->setText("5550143333");
    dialog.txtEmail->setText("new@example.org");
    dialog.cmdSave->click();
    EXPECT_EQ(dump("CONTACTS"), contacts);
    EXPECT_EQ(dump("EXPORT_FILE_INFO"), exports);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_TRUE(app::frmMain::instance()->isEnabled());
}

TEST_F(ContactDialog, ShowsAnImportedContactReadOnly)
{
    // Group 9 has no caption, so the dialog leaves the group text empty and hides the boxes for
    // the places. The school box is shown for the charter school contact only.
    const struct {
        qint32 group;
        const char* caption;
        bool schoolShown;
    } cases[] = {{4, "Charter School", true}, {3, "School District", false}, {9, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        core::gContactDialogMode = "ImportContact";
        // A dialog of its own for each case, on the stack, filled through its setters before it is
        // shown.
        frmNewUser dialog;
        dialog.setContactName("Lee Park");
        dialog.setUserGroup(c.group);
        dialog.setCounty("Marrowmere");
        dialog.setSDist("Quarry Hill Unified School District");
        dialog.setSchool("Quarry Hill Discovery Charter");
        dialog.setPhone("5550144444");
        dialog.setFax(platform::Value::null());
        dialog.setEmail("lpark@example.org");
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Contact Information");
        EXPECT_EQ(dialog.txtContact->text(), "Lee Park");
        EXPECT_EQ(dialog.cboUserGroup->currentText(), c.caption);
        // The empty caption serves as the mark of an unknown group here and in the text check
        // below.
        EXPECT_EQ(dialog.Combo1->isVisible(), *c.caption != '\0');
        EXPECT_EQ(dialog.Combo3->isVisible(), c.schoolShown);
        EXPECT_EQ(dialog.Combo1->text(), *c.caption ? "Marrowmere" : "");
        EXPECT_EQ(frmNewUser::digitsOf(dialog.txtFax->text()), "");
        // In Qt a disabled frame disables the widgets inside it too, which makes the contact
        // read-only; OK then closes the dialog.
        EXPECT_FALSE(dialog.Frame1->isEnabled());
        EXPECT_TRUE(dialog.cmdOK->isVisible());
        EXPECT_FALSE(dialog.cmdSave->isVisible());
        EXPECT_FALSE(dialog.cmdCancel->isVisible());
        dialog.cmdOK->click();
        EXPECT_FALSE(dialog.isVisible());
    }
}

} // namespace
