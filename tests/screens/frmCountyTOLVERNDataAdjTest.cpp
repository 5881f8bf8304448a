/*
 * Drives the county adjustment screen, which holds one record per district of residence, and
 * compares its boxes, buttons and prompts with the data table and the status rows. openEmpty
 * starts from no records, addRecord answers the new record dialog, and openWithTwoRecords builds
 * on both. Records are keyed by the residence district, while the status row belongs to the
 * reporting county office, so several records share one status row. The tests also follow a second
 * form's status row, which saves and deletes on this screen have to clear. Answers to prompts and
 * dialogs are set up before the click that needs them.
 */
#include "screens/county/COUNTYTOLVERNDATAADJ/frmCountyTOLVERNDataAdj.h"

#include "core/Globals.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/TextFits.h"

#include <QPushButton>

namespace {

using platform::Value;
using platform::errors::ErrorAction;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::county::frmCountyTOLVERNDataAdj;
using tests::typeInto;

const QString Marrowmere = QStringLiteral("Marrowmere");
// Expected in two places: on opening without records and after the last record is deleted.
const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
const QString AlderCreek = QStringLiteral("Alder Creek Elementary School District");
const QString Brightwater = QStringLiteral("Brightwater Elementary School District");
constexpr qint32 FormNo = 517;
// The number of another form, whose status row a save or delete on this screen also changes.
constexpr qint32 SelpaAllocation = 88;

// The Marrowmere county office reports its TOLVERN enrollment adjustments at P-2.
class frmCountyTOLVERNDataAdjTest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(2);
        // The school id is 0 because the county office reports for itself; the status rows and
        // notes in the tests use the same 0.
        selectScreen(QStringLiteral("COUNTYTOLVERNDATAADJ"), {51, 10512, 0});
    }

    // Needs an empty table: the message is scripted before the screen opens, since opening without
    // records is what raises it.
    std::unique_ptr<frmCountyTOLVERNDataAdj> openEmpty()
    {
        prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmCountyTOLVERNDataAdj>();
        EXPECT_EQ(tests::messagesOf(prompter).value(prompter.prompts().size() - 1), AddNewPrompt);
        return screen;
    }

    // Leaves the new record pending, so the caller still has to save or cancel. The dialog's
    // answer is prepared before the click that opens it, and an empty district stands for leaving
    // the dialog without a choice. Afterwards the screen has to be the active window again, or
    // typed keys would not reach its boxes.
    void addRecord(frmCountyTOLVERNDataAdj& screen, const QString& district)
    {
        tests::answerNewRecordDialog(Marrowmere, district);
        screen.cmdAddNew->click();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    // The screen with saved records for Alder Creek and Brightwater, showing the second.
    std::unique_ptr<frmCountyTOLVERNDataAdj> openWithTwoRecords()
    {
        auto screen = openEmpty();
        // A fatal assertion needs a function returning void, so a null goes back to the caller,
        // which asserts on it.
        if (!screen)
            return nullptr;
        addRecord(*screen, AlderCreek);
        typeInto(*screen, QStringLiteral("InformationDayEnrollment"), QStringLiteral("1234"));
        typeInto(*screen, QStringLiteral("UnduplicatedPupilEnrollment"), QStringLiteral("-12"));
        save(*screen);
        addRecord(*screen, Brightwater);
        typeInto(*screen, QStringLiteral("InformationDayEnrollment"), QStringLiteral("40"));
        save(*screen);
        return screen;
    }

    qint64 records() { return scalar(QStringLiteral("SELECT COUNT(*) FROM CountyTOLVERNDataAdj")).toLong(); }
    // Reads one column of the record for a district of residence: 61010 is Alder Creek, 61020 is
    // Brightwater. The column goes into the text because SQL cannot bind a name as a parameter;
    // the id is bound.
    Value stored(qint32 residence, const QString& column)
    {
        return scalar(
            QStringLiteral("SELECT %1 FROM CountyTOLVERNDataAdj WHERE RES_SCHOOL_DISTRICT_ID = ?").arg(column),
            {residence});
    }
    // Takes the district as an argument, so that a test can also read the status row of a district
    // other than the one logged on for.
    Value status(qint32 district, qint32 formNo, const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = 2017 AND PERIOD_ID = 2"
                                     " AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = ? AND FORM_NO = ?")
                          .arg(column),
            {district, formNo});
    }
    // Deletes before inserting, so it can be called again for the same form inside a loop. The row
    // starts with 4 errors, 5 warnings, a check date and certificate 77; none of these is zero or
    // null, so a later reset or an untouched row can be told apart.
    void addStatusRow(qint32 district, qint32 formNo, const Value& records)
    {
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = 2017 AND PERIOD_ID = 2"
                               " AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = ? AND FORM_NO = ?"),
            {district, formNo});
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,"
                               " SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE,"
                               " LAST_MODIFIED_DATE, CERTIFICATE_NUMBER) VALUES (2017, 2, 51, ?, 0, ?, ?, 4, 5,"
                               " '2017-10-01T10:00:00', '2017-10-01T09:00:00', 77)"),
            {district, formNo, records});
    }
};

} // namespace

// Takes two records through add, save, check and navigation. Here a save and the edit check are
// separate steps, each with its own effect on the status row.
TEST_F(frmCountyTOLVERNDataAdjTest, AddsDistrictsOfResidenceSavesChecksAndMovesBetweenThem)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    // The empty state has spaces around its text; with records the form is "1 of 1" without them.
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->recordPage()->isEnabled());
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
    // The notice comes once per opening, however often the screen becomes active again.
    screen->activateWindow();
    // Lets a waiting activation event arrive before the prompts are counted; otherwise a second
    // notice could come after the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(prompter.prompts().size(), 1u);

    addRecord(*screen, AlderCreek);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblCountyID")), u"51");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblDistrictName")), AlderCreek);
    typeInto(*screen, QStringLiteral("InformationDayEnrollment"), QStringLiteral("1234"));
    typeInto(*screen, QStringLiteral("UnduplicatedPupilEnrollment"), QStringLiteral("-12"));
    save(*screen);
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(stored(61010, QStringLiteral("ResCountyName")).toString(), Marrowmere);
    EXPECT_EQ(stored(61010, QStringLiteral("ResSchoolDistName")).toString(), AlderCreek);
    EXPECT_EQ(stored(61010, QStringLiteral("InformationDayEnrollment")).toDouble(), 1234.0);
    EXPECT_EQ(stored(61010, QStringLiteral("UnduplicatedPupilEnrollment")).toDouble(), -12.0);
    EXPECT_NE(stored(61010, QStringLiteral("CERT_KEY")).toLong(), 0);
    // The box shows the saved count with its separator, though it was typed as 1234.
    EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("InformationDayEnrollment"))->text(), u"1,234");
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 1);
    // A save alone leaves the check date empty; the check that follows fills it.
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());

    prompter.expect(PromptKind::Message);
    check(*screen);
    EXPECT_EQ(prompter.prompts().back().text, u"The data has passed the edit check process");
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 0);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_WARNING")).toLong(), 0);
    EXPECT_FALSE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());

    addRecord(*screen, Brightwater);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    // While the new record is unsaved, neither another add nor a move is offered, so the pending
    // record cannot be left behind.
    EXPECT_FALSE(screen->cmdAddNew->isEnabled());
    EXPECT_FALSE(screen->cmdMoveFirst->isEnabled());
    typeInto(*screen, QStringLiteral("InformationDayEnrollment"), QStringLiteral("40"));
    save(*screen);
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 2);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);

    // Navigation by position: at the last record only the backward moves.
    EXPECT_TRUE(screen->cmdMoveFirst->isEnabled());
    EXPECT_FALSE(screen->cmdMoveNext->isEnabled());
    screen->cmdMoveFirst->click();
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    EXPECT_FALSE(screen->cmdMovePrevious->isEnabled());
    EXPECT_TRUE(screen->cmdMoveLast->isEnabled());
    // Back on the first record, its own values have to be shown and not those of the record just
    // left: Alder Creek holds -12.
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("UnduplicatedPupilEnrollment")), -12.0);
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblDistrictID")), u"61010");
    // An edit closes the moves until it is saved or cancelled.
    typeInto(*screen, QStringLiteral("InformationDayEnrollment"), QStringLiteral("5"));
    EXPECT_FALSE(screen->cmdMoveLast->isEnabled());
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
    screen->cmdCancel->click();
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("InformationDayEnrollment")), 1234.0);
    EXPECT_TRUE(screen->cmdMoveLast->isEnabled());
    EXPECT_TRUE(prompter.scriptDone());
}

// Covers the two ways an add can come to nothing: the dialog left without a choice, and a chosen
// district cancelled before the save.
TEST_F(frmCountyTOLVERNDataAdjTest, CancelAfterAddNewAddsNothingAndAClosedDialogChangesNothing)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    addRecord(*screen, QString()); // the dialog left without a choice: no notice with records
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    addRecord(*screen, QStringLiteral("Saltmarsh Unified School District"));
    EXPECT_EQ(screen->Text2->text(), u"3 of 3");
    screen->cmdCancel->click();
    EXPECT_FALSE(screen->isNewRecordPending());
    // After the cancel the screen is back on Brightwater, the second record. The typed 41 has to
    // update that row; if the cancelled record were still pending, the save would add a third.
    typeInto(*screen, QStringLiteral("InformationDayEnrollment"), QStringLiteral("41"));
    save(*screen);
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(stored(61020, QStringLiteral("InformationDayEnrollment")).toDouble(), 41.0);
    EXPECT_TRUE(prompter.scriptDone());
}

// Deletes both records one after the other. The first delete updates the shared status row and the
// second resets it, because no record is left to report.
TEST_F(frmCountyTOLVERNDataAdjTest, DeletingOneOfSeveralKeepsTheStatusCurrentAndTheLastResetsIt)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "FORM_NAME, PERIOD_ID, FORM_NOTE) VALUES (2017, 51, 10512, 0, 'COUNTYTOLVERNDATAADJ', 2,"
                           " 'a note')"));
    // The date is set back to a known old value, so that the delete's new date shows even if it
    // falls within moments of the last save.
    execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_MODIFIED_DATE = '2017-01-01T00:00:00' WHERE FORM_NO = ?"),
        {FormNo});
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click(); // Brightwater, on screen
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    // The delete is the data's last change.
    EXPECT_NE(statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).toString(), u"2017-01-01T00:00:00");
    // The note belongs to the screen as a whole, so it stays while one record remains and goes
    // with the last.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 1);

    // Two prompts come from one click, in this order: the question before the delete, then the
    // notice that the screen is empty.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(records(), 0);
    EXPECT_EQ(prompter.prompts().back().text, AddNewPrompt);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->recordPage()->isEnabled());
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 0);

    // Closing the emptied screen writes no status row back.
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmCountyTOLVERNDataAdjTest, EverySaveAndDeleteClearsTheSelpaAllocationCheckOfTheCountyOfficeOnly)
{
    // The steps run in order on one screen and depend on it: the save leaves two records, the
    // first delete one, the second none. That is why the last step alone scripts the empty screen
    // notice.
    const struct {
        const char* step;
        std::function<void(frmCountyTOLVERNDataAdj&)> run;
    } steps[] = {
        {"save", [](frmCountyTOLVERNDataAdj& screen) {
             typeInto(screen, QStringLiteral("InformationDayEnrollment"), QStringLiteral("7"));
             save(screen);
         }},
        {"delete of one of several", [this](frmCountyTOLVERNDataAdj& screen) {
             prompter.expect(PromptKind::YesNo, Answer::Yes);
             screen.cmdDelete->click();
         }},
        {"delete of the last", [this](frmCountyTOLVERNDataAdj& screen) {
             prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
             screen.cmdDelete->click();
         }},
    };
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        // Put back before each step, since the step before has cleared it. The record count of 3
        // matters: with records counted, the errors and warnings become 0 rather than null.
        addStatusRow(10512, SelpaAllocation, Value(qint32(3)));
        addStatusRow(61010, SelpaAllocation, Value(qint32(3))); // another district's: untouched
        step.run(*screen);
        EXPECT_EQ(status(10512, SelpaAllocation, QStringLiteral("NUM_ERROR")).toLong(), 0);
        EXPECT_EQ(status(10512, SelpaAllocation, QStringLiteral("NUM_WARNING")).toLong(), 0);
        EXPECT_TRUE(status(10512, SelpaAllocation, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
        // Only the check result is cleared; the certificate number of the other form stays at 77.
        EXPECT_EQ(status(10512, SelpaAllocation, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), 77);
        EXPECT_EQ(status(61010, SelpaAllocation, QStringLiteral("NUM_ERROR")).toLong(), 4);
        EXPECT_FALSE(status(61010, SelpaAllocation, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    }
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmCountyTOLVERNDataAdjTest, ASelpaAllocationRowCountingNoRecordsLosesItsCountsAndAFailedSaveLeavesIt)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    // A count of 0 and a missing count are both taken as no records. In either case the errors and
    // warnings become null, not 0 as they do for a row that counts records.
    for (const Value& none : {Value(qint32(0)), Value()}) {
        addStatusRow(10512, SelpaAllocation, none);
        typeInto(*screen, QStringLiteral("InformationDayEnrollment"), QStringLiteral("8"));
        save(*screen);
        EXPECT_TRUE(status(10512, SelpaAllocation, QStringLiteral("NUM_ERROR")).isNull());
        EXPECT_TRUE(status(10512, SelpaAllocation, QStringLiteral("NUM_WARNING")).isNull());
        EXPECT_TRUE(status(10512, SelpaAllocation, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    }

    addStatusRow(10512, SelpaAllocation, Value(qint32(3)));
    // The record on screen is already stored, so saving it is an UPDATE, which this trigger
    // aborts.
    execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON CountyTOLVERNDataAdj"
                           " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    typeInto(*screen, QStringLiteral("InformationDayEnrollment"), QStringLiteral("9"));
    // The error answer and the message are both scripted before the click that runs into the
    // trigger.
    errors.expect(ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    screen->cmdRecalculate->click();
    // The edit is still pending after the failed save, and the other form's row keeps its 4 errors
    // and its check date: its check must not be cleared for data that was not stored.
    EXPECT_TRUE(screen->isDirty());
    EXPECT_EQ(status(10512, SelpaAllocation, QStringLiteral("NUM_ERROR")).toLong(), 4);
    EXPECT_FALSE(status(10512, SelpaAllocation, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
}

// Closes the screen twice with a pending new record, once for each answer; the record may reach
// the table on Yes alone.
TEST_F(frmCountyTOLVERNDataAdjTest, ClosingWithUnsavedChangesAsksAndStoresOnYes)
{
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        // openEmpty waits for the notice of an empty table, so no record may be left from before.
        execute(QStringLiteral("DELETE FROM CountyTOLVERNDataAdj"));
        // This global outlives the screen, and both passes run in one test, so it is reset to let
        // the second opening behave like a first one.
        core::gEntryFormActivated = false;
        auto screen = openEmpty();
        ASSERT_TRUE(screen);
        addRecord(*screen, AlderCreek);
        typeInto(*screen, QStringLiteral("InformationDayEnrollment"), QStringLiteral("4"));
        prompter.expect(PromptKind::YesNo, answer);
        EXPECT_TRUE(screen->close());
        EXPECT_EQ(prompter.prompts().back().text, u"Do you want to save the data?");
        EXPECT_EQ(records(), answer == Answer::Yes ? 1 : 0);
        // The close clears the residence chosen in the new record dialog whichever answer was
        // given, so the choice does not carry over to the next screen.
        EXPECT_EQ(core::gNewRecResDistrictID, 0);
        EXPECT_EQ(core::gNewRecResCountyID, 0);
    }
}

TEST_F(frmCountyTOLVERNDataAdjTest, EveryTextOfTheScreenShowsWhole)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    // Layout has to settle before the texts are measured against the space they have.
    QCoreApplication::processEvents();
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
}
