/*
 * Runs the county office's adult education ADA screen from opening to closing and checks the rows
 * it leaves in AeCoe and LEA_FORMS_STATUS. The screen's certificate number and record count also
 * take in the office's AttCoe row, so some tests seed that table first and compare the combined
 * figures. The usual path is openEmpty(), addRecord(), typing an ADA figure, then saving or
 * deleting. Prompts and dialog answers are set up before the click that needs them, because that
 * click does not return until they are dealt with.
 */
#include "screens/county/AECOE/frmAeCoe.h"

#include "core/Globals.h"
#include "screens/county/AECOE/ctlAeCoe_1.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/TextFits.h"

#include <QMenuBar>
#include <QPushButton>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::county::frmAeCoe;
using tests::typeInto;

const QString Marrowmere = QStringLiteral("Marrowmere");
const QString AlderCreek = QStringLiteral("Alder Creek Elementary School District");
const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
constexpr qint32 CountyOfficeAttendance = 26;
// The form whose edit-check result is withdrawn when an AeCoe record is saved or deleted.
constexpr qint32 Dependent = 95;

// The Marrowmere county office's adult education ADA at P-2, opened as the
// county office attendance screen would be.
class frmAeCoeTest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(2);
        // The selection is ATTCOE, not this screen's own name, so the screen starts with form
        // number 26. School 0 stands for the county office itself, and the status rows below use
        // the same key.
        selectScreen(QStringLiteral("ATTCOE"), {51, 10512, 0});
    }

    // Opens the screen on an empty AeCoe table, where it asks for a new record; the prompt is
    // therefore queued before open(). A null result is passed on, so callers assert on it before
    // using the screen.
    std::unique_ptr<frmAeCoe> openEmpty()
    {
        prompter.expect(PromptKind::Message);
        auto screen = frmAeCoe::open();
        if (!screen)
            return nullptr;
        EXPECT_TRUE(showActive(*screen));
        EXPECT_EQ(prompter.prompts().back().text, AddNewPrompt);
        return screen;
    }

    void addRecord(frmAeCoe& screen, const QString& district)
    {
        // Arranged ahead of the click, since the dialog is modal and cmdAddNew does not return
        // until it has been answered.
        tests::answerNewRecordDialog(Marrowmere, district);
        screen.cmdAddNew->click();
        // The dialog took the activation, so the screen is made active again before a test types
        // into it.
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    // A status row with an edit-check result, of the county office unless
    // another LEA or period is named.
    void addStatusRow(qint32 formNo, qint32 district = 10512, qint32 period = 2)
    {
        // Removing the old row first lets a test call this again for the same key, as the save and
        // delete loop does, and get the original values back.
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = 2017 AND PERIOD_ID = ? AND"
                               " COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0 AND FORM_NO = ?"),
            {period, district, formNo});
        // The counts 3, 4 and 5 and the certificate 77 all differ, so a later check can tell which
        // column was touched. The check time of 10:00 is after the change at 09:00, so the row
        // reads as checked.
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,"
                               " SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE,"
                               " LAST_MODIFIED_DATE, CERTIFICATE_NUMBER) VALUES (2017, ?, 51, ?, 0, ?, 3, 4, 5,"
                               " '2017-10-01T10:00:00', '2017-10-01T09:00:00', 77)"),
            {period, district, formNo});
    }
    // The column name is pasted into the text because SQL cannot bind an identifier; the key
    // values are bound.
    Value status(qint32 formNo, const QString& column, qint32 district = 10512, qint32 period = 2)
    {
        return scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = 2017 AND PERIOD_ID = ?"
                                     " AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0 AND FORM_NO = ?")
                          .arg(column),
            {period, district, formNo});
    }
    qint64 records() { return scalar(QStringLiteral("SELECT COUNT(*) FROM AeCoe")).toLong(); }
};

} // namespace

TEST_F(frmAeCoeTest, KeepsRecordsByResidenceAndLeavesTheAttendanceScreensStatusRowAlone)
{
    execute(QStringLiteral("INSERT INTO AttCoe (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                           " CERT_KEY) VALUES (2017, 2, 51, 10512, 0, 77)"));
    addStatusRow(CountyOfficeAttendance);
    // Taken before the screen opens and compared after save, delete and close. The whole table is
    // dumped, so an added row would show up as well as a changed one.
    const QStringList attendanceStatus = dump(QStringLiteral("LEA_FORMS_STATUS"));
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(), u"Adult Zerirovad COE");
    EXPECT_EQ(screen->GParam.FormNo, CountyOfficeAttendance);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    // With no record there is nothing to edit, so the page stays disabled until Add New has made
    // one.
    EXPECT_FALSE(screen->recordPage()->isEnabled());
    EXPECT_FALSE(screen->cmdEditCheck->isVisible());
    QStringList menus;
    for (QAction* menu : screen->menuBar->actions()) {
        if (menu->isVisible())
            menus.append(menu->text());
    }
    EXPECT_EQ(menus, QStringList{QStringLiteral("&Help")});

    // The dialog offers the county's participating districts only.
    bool listed = false;
    // A zero timer fires inside the dialog's own event loop, the one moment when code can reach it
    // while the click below is still waiting.
    QTimer::singleShot(0, [&listed] {
        auto* dialog = qobject_cast<screens::dialogs::frmNewRec*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), u"Add New record for each participating district");
        tests::choose(dialog->dcoRES_COUNTY_ID, Marrowmere);
        EXPECT_EQ(tests::entriesOf(dialog->dcoRES_SCHOOL_DISTRICT_ID), QStringList{AlderCreek});
        // Set after the checks, so the test can tell that the timer really met the dialog and got
        // through them.
        listed = true;
        dialog->cmdCancel->click();
    });
    // Cancelling leaves the table empty, so the screen asks for a new record again.
    prompter.expect(PromptKind::Message);
    screen->cmdAddNew->click();
    EXPECT_TRUE(listed);

    addRecord(*screen, AlderCreek);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblDistrictName")), AlderCreek);
    typeInto(*screen, QStringLiteral("ADA"), QStringLiteral("12.5"));
    save(*screen);
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ResCountyName || '/' || ResSchoolDistName || '/' || ADA FROM AeCoe"))
                  .toString(),
        Marrowmere + u'/' + AlderCreek + QStringLiteral("/12.5"));
    EXPECT_NE(scalar(QStringLiteral("SELECT CERT_KEY FROM AeCoe")).toLong(), 0);
    // Its number and count cover the attendance row and its own.
    EXPECT_EQ(screen->GParam.NumRecord, 2);
    EXPECT_NE(screen->GParam.CertKey, 0);
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), attendanceStatus);

    // The Yes confirms the delete; the message follows because the last record is gone.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(records(), 0);
    EXPECT_EQ(prompter.prompts().back().text, AddNewPrompt);
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), attendanceStatus);
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), attendanceStatus);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmAeCoeTest, UnderAnotherFormNumberItsStatusRowCarriesTheCombinedNumberAndKeepsTheNote)
{
    constexpr qint32 Other = 99;
    // Must be set before the screen opens, which takes its form number from here. With a number
    // other than 26 the screen writes a status row of its own.
    core::gGlobalParam.FormNo = Other;
    execute(QStringLiteral("INSERT INTO AttCoe (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                           " CERT_KEY) VALUES (2017, 2, 51, 10512, 0, 77)"));
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "FORM_NAME, PERIOD_ID, FORM_NOTE) VALUES (2017, 51, 10512, 0, 'AECOE', 2, 'a note')"));
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, AlderCreek);
    typeInto(*screen, QStringLiteral("ADA"), QStringLiteral("3"));
    save(*screen);
    EXPECT_EQ(status(Other, QStringLiteral("NUM_RECORD")).toLong(), 2);
    EXPECT_EQ(status(Other, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    EXPECT_FALSE(status(Other, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    // Kept to show that the number changes once the AeCoe record no longer counts towards it.
    const qint64 withBoth = screen->GParam.CertKey;

    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(records(), 0);
    // The attendance row is left: its number and count, not a reset row.
    EXPECT_EQ(status(Other, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_EQ(status(Other, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    // The number now covers the AttCoe row alone, so it differs from the combined one but is not
    // 0.
    EXPECT_NE(screen->GParam.CertKey, withBoth);
    EXPECT_NE(screen->GParam.CertKey, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 1);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmAeCoeTest, EverySaveAndDeleteWithdrawsTheCountyOfficesForm95CheckOnly)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, AlderCreek);
    // The order matters: the save stores the record that the delete then removes.
    const struct {
        const char* step;
        std::function<void()> run;
    } steps[] = {
        {"save", [&] {
             typeInto(*screen, QStringLiteral("ADA"), QStringLiteral("7"));
             save(*screen);
         }},
        {"delete", [&] {
             prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
             screen->cmdDelete->click();
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        // The rows are laid down afresh each round, because the previous step has already cleared
        // the first one.
        addStatusRow(Dependent);
        addStatusRow(Dependent, 61010); // another LEA's
        addStatusRow(Dependent, 10512, 1); // another period's
        step.run();
        // From 3, 4, 5 and 77 the row must go to 3, null, null and 77: the check result and its
        // date go, while the record count and certificate stay.
        for (const char* cleared : {"NUM_ERROR", "NUM_WARNING", "LAST_EDIT_CHECK_DATE"})
            EXPECT_TRUE(status(Dependent, QString::fromLatin1(cleared)).isNull()) << cleared;
        EXPECT_EQ(status(Dependent, QStringLiteral("NUM_RECORD")).toLong(), 3);
        EXPECT_EQ(status(Dependent, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), 77);
        EXPECT_EQ(status(Dependent, QStringLiteral("NUM_ERROR"), 61010).toLong(), 4);
        EXPECT_EQ(status(Dependent, QStringLiteral("NUM_ERROR"), 10512, 1).toLong(), 4);
    }
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmAeCoeTest, EveryTextOfTheScreenShowsWhole)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, AlderCreek);
    // A long figure with a minus sign and decimals, to put the field's width to the test.
    typeInto(*screen, QStringLiteral("ADA"), QStringLiteral("-1234567.89"));
    QCoreApplication::processEvents();
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
    // The typed figure is unsaved, so closing asks first. Answering No drops it and still lets the
    // screen close, and the count of 0 shows that adding a record writes nothing until it is
    // saved.
    prompter.expect(PromptKind::YesNo, Answer::No);
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(records(), 0);
}
