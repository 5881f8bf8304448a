/*
 * Opens frmAddSchool on a prepared database, works it through its own widgets and checks what it
 * leaves in the core globals. Those globals are the channel both ways: the kind and target table
 * go in before the dialog is shown, and the school, the residence and the activation flag are read
 * back afterwards. A test first writes the form's status row, then calls opened(), which returns
 * once the dialog is active or has closed itself. Message boxes go through a scripted prompter, so
 * an expectation has to be queued before the step that raises the box.
 */
#include "screens/dialogs/frmAddSchool.h"

#include "core/Globals.h"
#include "platform/ui/DataCombo.h"
#include "tests/app/LookupFixture.h"
#include "tests/screens/DialogTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using platform::ui::PromptKind;
using screens::dialogs::frmAddSchool;

// Alder Creek (P-2) adding a row to a necessary small school table
// (SmallSchoolFixture) for Pinecrest Elementary, whose elementary ADA form
// (form 111) has rows.
class AddSchoolDialog : public tests::LookupFixture {
protected:
    void SetUp() override
    {
        // The base goes first: the tables below join those it supplies, such as LEA_FORMS_STATUS,
        // which setStatus fills but nothing here creates.
        LookupFixture::SetUp();
        // The one ADA row is in the elementary table, so kind 1 finds data while kind 2, which
        // looks in BRL_SD_NSHS_ADA, finds none. SmallSchoolFixture starts empty, so a test that
        // needs a duplicate inserts it.
        execute("CREATE TABLE BRL_SD_NSES_ADA (FISCAL_YEAR INTEGER, PERIOD_ID INTEGER, COUNTY_ID INTEGER,"
                " SCHOOL_DISTRICT_ID INTEGER, SCHOOL_ID INTEGER);"
                "CREATE TABLE BRL_SD_NSHS_ADA (FISCAL_YEAR INTEGER, PERIOD_ID INTEGER, COUNTY_ID INTEGER,"
                " SCHOOL_DISTRICT_ID INTEGER, SCHOOL_ID INTEGER);"
                "CREATE TABLE SmallSchoolFixture (FISCAL_YEAR INTEGER, PERIOD_ID INTEGER, COUNTY_ID INTEGER,"
                " SCHOOL_DISTRICT_ID INTEGER, SCHOOL_ID INTEGER, Type INTEGER);"
                "INSERT INTO BRL_SD_NSES_ADA VALUES (2017, 2, 51, 61010, 5130101);");
        core::gAddSchoolType = 1;
        core::gNewRecTableName = "SmallSchoolFixture";
        // -5 is neither a school nor the 0 that Cancel writes, so a -5 read back later proves the
        // dialog left that global alone.
        core::gNewRecSelpaAUSchoolID = -5;
        core::gNewRecResCountyID = core::gNewRecResDistrictID = -5;
        // Starts false so that a later true must have come from the dialog.
        core::gEntryFormActivated = false;
    }

    void TearDown() override
    {
        // Globals outlive the fixture object, so the kind is put back to 0 for whatever runs next
        // in the process.
        core::gAddSchoolType = 0;
        LookupFixture::TearDown();
    }

    // The arguments are pasted in as SQL text, not bound: a date must bring its own quotes, which
    // is what lets a case pass a bare NULL. The DELETE empties the table, so exactly one status
    // row exists afterwards.
    void setStatus(const char* records, const char* errors, const char* checked, const char* modified)
    {
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS;"
                               "INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID,"
                               " FISCAL_YEAR, NUM_RECORD, NUM_ERROR, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE)"
                               " VALUES (111, 51, 61010, 0, 2, 2017, %1, %2, %3, %4);")
                    .arg(QLatin1String(records), QLatin1String(errors), QLatin1String(checked), QLatin1String(modified)));
    }

    // Shows the dialog and lets it become active, as the opener's exec does.
    std::unique_ptr<frmAddSchool> opened()
    {
        auto dialog = std::make_unique<frmAddSchool>();
        // The parameters are copied before show(), because the checks that may refuse the dialog
        // run as it becomes active.
        core::gGlobalParam.CopyTo(dialog->GParam);
        dialog->show();
        dialog->activateWindow();
        // A refused dialog closes itself once active.
        frmAddSchool* shown = dialog.get();
        // Waiting for activation alone would time out on a refused dialog, which is already
        // hidden, so either outcome ends the wait. The raw pointer is good for the wait because
        // the unique_ptr still owns the dialog.
        EXPECT_TRUE(QTest::qWaitFor([shown] { return shown->isActiveWindow() || !shown->isVisible(); }));
        QCoreApplication::processEvents();
        return dialog;
    }

    platform::ui::ScriptedPrompter prompter;
};

TEST_F(AddSchoolDialog, ARefusedFormSaysWhyAndCloses)
{
    // The first case has a clean status row and fails purely for its missing ADA rows. The others
    // use kind 1, which has rows, and break one condition apiece: checked at 08:00 but changed at
    // 09:00, two errors left, no check date, or zero records.
    const struct {
        const char* label;
        qint16 kind;
        const char* records;
        const char* errors;
        const char* checked;
        const char* modified;
        QString message;
    } cases[] = {
        {"no ADA rows of the kind", 2, "1", "0", "'2017-10-02T09:00:00'", "'2017-10-01T09:00:00'",
            "You must have data in Necessary Small High School - ADA\n"},
        {"checked before the last change", 1, "1", "0", "'2017-10-01T08:00:00'", "'2017-10-01T09:00:00'",
            "Necessary Small Elementary School - ADA has not passed the edit check process.\nRecord cannot be added.\n"},
        {"errors left", 1, "1", "2", "'2017-10-02T09:00:00'", "'2017-10-01T09:00:00'",
            "Necessary Small Elementary School - ADA has not passed the edit check process.\nRecord cannot be added.\n"},
        {"never checked", 1, "1", "0", "NULL", "'2017-10-01T09:00:00'",
            "Necessary Small Elementary School - ADA has not passed the edit check process.\nRecord cannot be added.\n"},
        {"no records saved", 1, "0", "0", "'2017-10-02T09:00:00'", "'2017-10-01T09:00:00'",
            "Necessary Small Elementary School - ADA has not passed the edit check process.\nRecord cannot be added.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        core::gAddSchoolType = c.kind;
        // The previous round leaves the flag true, so without this reset the check at the end of
        // the loop would prove nothing from the second case on.
        core::gEntryFormActivated = false;
        setStatus(c.records, c.errors, c.checked, c.modified);
        prompter.expect(PromptKind::Message);
        auto dialog = opened();
        // Stops here if no message came, since back() on an empty list is undefined.
        ASSERT_FALSE(prompter.prompts().empty());
        EXPECT_EQ(prompter.prompts().back().text, c.message);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(core::gNewRecSelpaAUSchoolID, -5);
        // Even a refused dialog sets the flag, so it tells the opener that the dialog has run, not
        // that a school was picked.
        EXPECT_TRUE(core::gEntryFormActivated);
    }
}

TEST_F(AddSchoolDialog, OffersTheSchoolsWithAdaRowsAndRefusesARecordedKind)
{
    // Check and change carry the same time, 09:00. This is the boundary: equal times still count
    // as checked, and only a check earlier than the change is refused.
    setStatus("1", "0", "'2017-10-01T09:00:00'", "'2017-10-01T09:00:00'");
    // Type 1 equals gAddSchoolType, which makes this row a duplicate of what the dialog is about
    // to add.
    execute("INSERT INTO SmallSchoolFixture VALUES (2017, 2, 51, 61010, 5130101, 1)");
    auto dialog = opened();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Add New Record");
    EXPECT_EQ(dialog->Label1->text(), "Select School");
    EXPECT_EQ(tests::entriesOf(dialog->dcoSchool_name), QStringList({"Pinecrest Elementary"}));

    prompter.expect(PromptKind::Message);
    dialog->cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text, "Select a school");
    tests::choose(dialog->dcoSchool_name, "Pinecrest Elementary");
    prompter.expect(PromptKind::Message);
    dialog->cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text, "Record already exists for this selection");
    EXPECT_TRUE(dialog->isVisible());
    // After a refusal the dialog must stay open and usable so that another school can be picked.
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_EQ(core::gNewRecSelpaAUSchoolID, -5);

    // The same school with another kind is accepted.
    execute("UPDATE SmallSchoolFixture SET Type = 2");
    // The earlier choice still stands, so a second click is enough. No prompt is queued because
    // the recorded Type is now 2 while the dialog adds kind 1, and the duplicate test takes the
    // kind into account.
    dialog->cmdAddNew->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(core::gNewRecSelpaAUSchoolID, 5130101);
    EXPECT_TRUE(core::gEntryFormActivated);
}

TEST_F(AddSchoolDialog, CancelClearsTheResidenceButNotTheSchool)
{
    setStatus("1", "0", "'2017-10-01T09:00:00'", "'2017-10-01T09:00:00'");
    auto dialog = opened();
    tests::choose(dialog->dcoSchool_name, "Pinecrest Elementary");
    dialog->cmdCancel->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(core::gNewRecResCountyID, 0);
    EXPECT_EQ(core::gNewRecResDistrictID, 0);
    // A school was chosen in the list but never added, so the global keeps its -5 while the two
    // residence globals went from -5 to 0.
    EXPECT_EQ(core::gNewRecSelpaAUSchoolID, -5);
    EXPECT_TRUE(core::gEntryFormActivated);
}

} // namespace
