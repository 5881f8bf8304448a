/*
 * Tests the supplemental attendance screen from opening to saving, checking, printing, deleting
 * and closing, through its buttons, boxes and keyboard. The fixture selects a unified district at
 * P-2; helpers open the empty screen, add a district of residence through the dialog and read back
 * the stored row. What the screen shows is compared with ATT_SD_SUPP and with the form's row in
 * LEA_FORMS_STATUS, which carries the record count and certificate number. Prompts and database
 * errors are scripted, so each has to be queued before the action that causes it. Some tests also
 * reset program-wide globals, since these outlive a screen.
 */
#include "screens/district/ATT_SD_SUPP/frmATT_SD_SUPP.h"

#include "core/Globals.h"
#include "core/clsMyCRC32.h"
#include "entry/CertificateKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"
#include "screens/dialogs/frmNewRec.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/TextFits.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using platform::Value;
using platform::errors::ErrorAction;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::dialogs::frmNewRec;
using screens::district::frmATT_SD_SUPP;
using tests::shownValue;
using tests::answerNewRecordDialog;
using tests::typeInto;

const QString Marrowmere = QStringLiteral("Marrowmere");
const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
const QString AlderCreek = QStringLiteral("Alder Creek Elementary School District");
const QString JointUnionHigh = QStringLiteral("Marrowmere Joint Union High School District");

// Quarry Hill Unified (a unified district: each record takes the grade span
// of its district of residence) reports its supplemental attendance at P-2.
class frmATT_SD_SUPPTest : public tests::ProgramFixture {
public:
    // The reporting district's key. The ids passed to stored(), such as 61010 and 61030, are
    // districts of residence instead.
    static constexpr qint32 County = 51;
    static constexpr qint32 District = 61040;

protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(2, QStringLiteral("2"));
        // The dialog offers the counties whose office is on the supplement
        // list: the demo's Marrowmere.
        selectScreen(QStringLiteral("ATT_SD_SUPP"), {County, District, 0});
    }

    // Opens the empty screen, which asks for its first record.
    std::unique_ptr<frmATT_SD_SUPP> openEmpty()
    {
        prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmATT_SD_SUPP>();
        // Checks the newest prompt, not the first, so the helper also works when a test opens the
        // screen more than once.
        EXPECT_EQ(tests::messagesOf(prompter).value(prompter.prompts().size() - 1), AddNewPrompt);
        return screen;
    }

    // Leaves the new record pending: nothing is in the table until the caller saves. An empty
    // district name stands for a dialog closed without a choice.
    void addRecord(frmATT_SD_SUPP& screen, const QString& district)
    {
        answerNewRecordDialog(Marrowmere, district);
        screen.cmdAddNew->click();
        // The user goes on in the screen, which is the active window again.
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    qint64 records() { return scalar(QStringLiteral("SELECT COUNT(*) FROM ATT_SD_SUPP")).toLong(); }

    // Takes a column name or an SQL expression, and finds the row by district of residence alone,
    // so it relies on one record for each.
    Value stored(qint32 residence, const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM ATT_SD_SUPP WHERE RES_SCHOOL_DISTRICT_ID = ?").arg(column),
            {residence});
    }

    // The screen with records for Alder Creek and the Joint Union High
    // School District, saved through the screen, showing the second.
    std::unique_ptr<frmATT_SD_SUPP> openWithTwoRecords()
    {
        auto screen = openEmpty();
        if (!screen)
            return nullptr;
        // Alder Creek gets 10 + 5.5 on one line, a total of 15.5. It is saved before the next
        // record is added, because Add New is closed while a record is pending.
        addRecord(*screen, AlderCreek);
        typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("10"));
        typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("5.5"));
        screen->cmdRecalculate->click();
        addRecord(*screen, JointUnionHigh);
        // The high school district gets 20 and 2.25 on two different lines of the 9-12 column,
        // 22.25 in all. The printing test looks for both sums.
        typeInto(*screen, QStringLiteral("RegularADA_Grades9TO12"), QStringLiteral("20"));
        typeInto(*screen, QStringLiteral("CommDaySchool_Grades9TO12"), QStringLiteral("2.25"));
        screen->cmdRecalculate->click();
        return screen;
    }
};

} // namespace

TEST_F(frmATT_SD_SUPPTest, AddsDistrictsOfResidenceSavesTheirTotalsAndMovesBetweenThem)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(),
        u"Attendance Supplement School District \\ FY 2017-18 \\ P-2 \\ Marrowmere \\ Quarry Hill Unified School "
        u"District");
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->recordPage()->isEnabled());
    EXPECT_EQ(screen->strEntryMode, u"AddNew");

    addRecord(*screen, AlderCreek);
    // The pending record is counted at once, so the position reads 1 of 1 and the screen is dirty
    // before any row exists.
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_TRUE(screen->isDirty());
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("LBLRESCOUNTYID")), u"51");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("LBLRESSCHOOLDISTNAME")), AlderCreek);
    // Alder Creek teaches kindergarten to grade 8: its 9-12 boxes stay closed.
    EXPECT_EQ(screen->GParam.GradeEditHigh, 8);
    EXPECT_TRUE(tests::boxOf(*screen, QStringLiteral("RegularADA_Grades7TO8"))->isEnabled());
    EXPECT_FALSE(tests::boxOf(*screen, QStringLiteral("RegularADA_Grades9TO12"))->isEnabled());
    // The continuation box is not part of the grade columns and stays open although the 9-12
    // column is closed.
    EXPECT_TRUE(tests::boxOf(*screen, QStringLiteral("ADA_Continuation"))->isEnabled());
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("10"));
    typeInto(*screen, QStringLiteral("SpEd_56366_Grades4TO6"), QStringLiteral("1.5"));
    screen->cmdRecalculate->click();

    EXPECT_EQ(records(), 1);
    EXPECT_EQ(stored(61010, QStringLiteral("RES_COUNTY_NAME")).toString(), u"Marrowmere");
    EXPECT_EQ(stored(61010, QStringLiteral("RES_SCHOOL_DISTRICT_NAME")).toString(), AlderCreek);
    EXPECT_EQ(stored(61010, QStringLiteral("SCHOOL_ID")).toLong(), 0);
    // The regular line holds only the 10; the 1.5 of the other line joins it in the grand total,
    // 10 + 1.5 = 11.5.
    EXPECT_EQ(stored(61010, QStringLiteral("RegularADA_Total")).toDouble(), 10.0);
    EXPECT_EQ(stored(61010, QStringLiteral("ADATotal_Total")).toDouble(), 11.5);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ADATotal_Grades4TO6")), 1.5);
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");

    addRecord(*screen, JointUnionHigh);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    // The span now comes from the high school district, so the low grades close although they were
    // open for the record before.
    EXPECT_FALSE(tests::boxOf(*screen, QStringLiteral("RegularADA_GradesTKTO3"))->isEnabled());
    typeInto(*screen, QStringLiteral("RegularADA_Grades9TO12"), QStringLiteral("20"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    EXPECT_EQ(stored(61030, QStringLiteral("ADATotal_Total")).toDouble(), 20.0);

    // Every record carries its certificate key; the status row counts them.
    auto rows = core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM ATT_SD_SUPP ORDER BY rowid"));
    // Works the key out again from the row as stored, so a column changed after the key was made
    // would show up here. The table was just seen to hold two rows, so the loop does run.
    for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
        EXPECT_EQ(rows->value(QStringLiteral("CERT_KEY")).toLong(),
            core::clsMyCRC32().GetCRC32(entry::modCOE::fcnGetStringForCertKey(QStringLiteral("ATT_SD_SUPP"), *rows)));
    }
    EXPECT_EQ(statusValue(25, QStringLiteral("NUM_RECORD")).toLong(), 2);
    EXPECT_EQ(statusValue(25, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    // Guards the comparison above, which two zeros would pass as well.
    EXPECT_NE(screen->GParam.CertKey, 0);

    // Moving reloads the boxes, the captions and the grade span of the record shown, and must not
    // count as an edit.
    screen->cmdMoveFirst->click();
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_GradesTKTO3")), 10.0);
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("LBLRESSCHOOLDISTID")), u"61010");
    EXPECT_EQ(screen->GParam.ResDistName, AlderCreek);
    EXPECT_TRUE(tests::boxOf(*screen, QStringLiteral("RegularADA_GradesTKTO3"))->isEnabled());
    EXPECT_FALSE(screen->isDirty());
    screen->cmdMoveNext->click();
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades9TO12")), 20.0);
    EXPECT_FALSE(tests::boxOf(*screen, QStringLiteral("RegularADA_GradesTKTO3"))->isEnabled());
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmATT_SD_SUPPTest, EditingTheSecondRecordSavesThatRecord)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    // Goes away and comes back, so the save has to follow the record now shown and not the one
    // that was added last.
    screen->cmdMovePrevious->click();
    screen->cmdMoveNext->click();
    typeInto(*screen, QStringLiteral("RegularADA_Grades9TO12"), QStringLiteral("30"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(stored(61030, QStringLiteral("RegularADA_Grades9TO12")).toDouble(), 30.0);
    // The first record has nothing in this column, so a 30 here would mean the edit went to the
    // wrong row.
    EXPECT_EQ(stored(61010, QStringLiteral("RegularADA_Grades9TO12")).toDouble(), 0.0);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
}

TEST_F(frmATT_SD_SUPPTest, AClosedDialogAddsNothing)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    // The screen is still empty when it becomes active again after the dialog, so it asks a second
    // time; the list below therefore holds the same text twice.
    prompter.expect(PromptKind::Message);
    addRecord(*screen, QString());
    EXPECT_EQ(tests::messagesOf(prompter), (QStringList{AddNewPrompt, AddNewPrompt}));
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->isDirty());
    EXPECT_FALSE(screen->isNewRecordPending());
}

TEST_F(frmATT_SD_SUPPTest, CheckSaveWritesTheFailuresOfEveryRecordAndTheirCounts)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    // Continuation ADA above line A-1's 9-12 figure fails its rule.
    typeInto(*screen, QStringLiteral("ADA_Continuation"), QStringLiteral("25"));
    screen->cmdEditCheck->click();
    EXPECT_EQ(shownErrorReports.size(), 1u);
    EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log")).toLong(), 0);
    // Adds errors and warnings together, so the test holds whichever of the two the rule counts
    // as.
    EXPECT_GE(statusValue(25, QStringLiteral("NUM_ERROR")).toLong() + statusValue(25, QStringLiteral("NUM_WARNING")).toLong(), 1);
    EXPECT_FALSE(statusValue(25, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    // The check saves first: the figure that failed is in the table.
    EXPECT_EQ(stored(61030, QStringLiteral("ADA_Continuation")).toDouble(), 25.0);
}

TEST_F(frmATT_SD_SUPPTest, PrintsOneBlockPerDistrictOfResidenceAndRefusesWhileEdited)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("RegularADA_Grades9TO12"), QStringLiteral("21"));
    prompter.expect(PromptKind::Message);
    // Printing an edited record gives no text, only the message.
    EXPECT_EQ(print(*screen), QString());
    EXPECT_EQ(prompter.prompts().back().text, u"Current record not saved and cannot be printed");
    // Drops the typed 21 and brings back the stored 20. Without this the second print would be
    // refused too.
    screen->cmdCancel->click();

    const QString text = print(*screen);
    EXPECT_EQ(text.count(QStringLiteral("District of Residence")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(AlderCreek)) << text.toStdString();
    EXPECT_TRUE(text.contains(JointUnionHigh)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("15.50"))); // Alder Creek's A-1 total
    // 20 + 2.25, from the stored figures; the cancelled 21 would have made 23.25.
    EXPECT_TRUE(text.contains(QStringLiteral("22.25"))); // the high school district's A-6 total
    EXPECT_TRUE(text.contains(QStringLiteral("61030")));
}

TEST_F(frmATT_SD_SUPPTest, ClosingWithUnsavedChangesAsksAndStoresOnYes)
{
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        // Each pass starts from an empty table, so the record count at the end shows what this
        // answer alone did.
        execute(QStringLiteral("DELETE FROM ATT_SD_SUPP"));
        // This flag is global and outlives the screen of the first pass, so it is put back before
        // the next one is opened.
        core::gEntryFormActivated = false;
        auto screen = openEmpty();
        ASSERT_TRUE(screen);
        addRecord(*screen, AlderCreek);
        typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("4"));
        prompter.expect(PromptKind::YesNo, answer);
        EXPECT_TRUE(screen->close());
        EXPECT_EQ(prompter.prompts().back().text, u"Do you want to save the data?");
        // No leaves the table empty and Yes writes the one pending record.
        EXPECT_EQ(records(), answer == Answer::Yes ? 1 : 0);
        if (answer == Answer::Yes) {
            EXPECT_EQ(stored(61010, QStringLiteral("ADATotal_Total")).toDouble(), 4.0);
        }
        // The district picked in the dialog is forgotten after either answer, so it cannot leak
        // into the next new record.
        EXPECT_EQ(core::gNewRecResDistrictID, 0);
    }
}

TEST_F(frmATT_SD_SUPPTest, ASaveThatFailsKeepsThePendingRecordAndWritesNothing)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    // Both tables are copied before the failure, so that a half-done save, with the status changed
    // but no row added, would be noticed.
    const QStringList before = dump(QStringLiteral("ATT_SD_SUPP"));
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    // The trigger makes SQLite refuse each insert into the table, while updates and reads still
    // work. The failure thus strikes only when the pending record is written.
    execute(QStringLiteral(
        "CREATE TRIGGER refuse_add BEFORE INSERT ON ATT_SD_SUPP BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Flags a third district of residence, 61050, before the dialog is opened to pick it.
    execute(QStringLiteral("UPDATE KIV_LEAS SET EXCEPTION_ATT_SUPP_LIST = -1 WHERE COUNTY_ID = 51 AND "
                           "SCHOOL_DISTRICT_ID = 61050 AND SCHOOL_ID = 0"));
    addRecord(*screen, QStringLiteral("Saltmarsh Unified School District"));
    // The steps below mean nothing without a pending record, so the test stops here if the dialog
    // added none.
    ASSERT_TRUE(screen->isNewRecordPending());
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("3"));
    // Two things are expected from one click: the database error, answered with Ignore, and then
    // the message to the user.
    errors.expect(ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    screen->cmdRecalculate->click();
    EXPECT_EQ(prompter.prompts().back().text, u"The data could not be saved. The screen keeps what you entered.");
    EXPECT_EQ(dump(QStringLiteral("ATT_SD_SUPP")), before);
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
    EXPECT_TRUE(screen->isDirty());
    EXPECT_TRUE(screen->isNewRecordPending());
    // The unsaved record keeps its place behind the two stored ones. Moving and adding are closed
    // until it is saved or dropped.
    EXPECT_EQ(screen->Text2->text(), u"3 of 3");
    EXPECT_FALSE(screen->cmdMoveFirst->isEnabled());
    EXPECT_FALSE(screen->cmdAddNew->isEnabled());

    // A close that saves and fails keeps the screen open and dirty.
    errors.expect(ErrorAction::Ignore);
    // The order matters: first the question whether to save, then the message that the save
    // failed.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    EXPECT_FALSE(screen->close());
    EXPECT_TRUE(screen->isDirty());
    EXPECT_EQ(dump(QStringLiteral("ATT_SD_SUPP")), before);

    // Once the row can be written, the same record is stored once, last.
    execute(QStringLiteral("DROP TRIGGER refuse_add"));
    // No prompt or error is queued this time, as the save is expected to go through quietly.
    screen->cmdRecalculate->click();
    EXPECT_EQ(records(), 3);
    EXPECT_EQ(stored(61050, QStringLiteral("RegularADA_Total")).toDouble(), 3.0);
    // The first record still has its own 10, so the repeated tries wrote nothing over it.
    EXPECT_EQ(stored(61010, QStringLiteral("RegularADA_GradesTKTO3")).toDouble(), 10.0);
    EXPECT_EQ(screen->Text2->text(), u"3 of 3");
}

TEST_F(frmATT_SD_SUPPTest, DeletingOneRecordShowsTheFirstLeftAndTheLastEmptiesTheScreen)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    // A note on the form, with the same district and period, shows when a delete takes the notes
    // along.
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "FORM_NAME, PERIOD_ID, FORM_NOTE) VALUES (2017, 51, 61040, 0, 'ATT_SD_SUPP', 2, 'a note')"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click(); // the high school district, on screen
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("LBLRESSCHOOLDISTID")), u"61010");
    EXPECT_EQ(statusValue(25, QStringLiteral("NUM_RECORD")).toLong(), 1);
    // The certificate number is worked out again for the record that is left and matches the one
    // the screen holds.
    EXPECT_EQ(statusValue(25, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    // The note belongs to the whole form, so it stays while a record is left.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 1);

    // Deleting the last record brings two prompts: the confirmation, then the request for a first
    // record, because the screen is empty again.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(records(), 0);
    EXPECT_EQ(prompter.prompts().back().text, AddNewPrompt);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->recordPage()->isEnabled());
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("LBLRESSCHOOLDISTNAME")), u"");
    // Without records the certificate number is null, not zero, and the note is gone as well.
    EXPECT_TRUE(statusValue(25, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 0);
    EXPECT_TRUE(screen->cmdAddNew->isEnabled());
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
}

TEST_F(frmATT_SD_SUPPTest, OnlyAUnifiedReportingDistrictTakesTheSpanOfTheDistrictOfResidence)
{
    // The type is compared with case: UNIFIED and UNIF take the span of the district of residence,
    // so grade 8 is the highest, while Unified keeps the reporting district's own 12.
    const struct {
        const char* type;
        qint16 high;
    } cases[] = {
        {"UNIFIED", 8}, // Alder Creek's span
        {"UNIF", 8},
        {"Unified", 12}, // Quarry Hill's own span
        {"ELEMENTARY", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        core::gEntryFormActivated = false;
        // Overrides the type chosen in SetUp, and does so before opening, so that the new screen
        // works with it.
        core::gGlobalParam.DistrictType = QString::fromLatin1(c.type);
        auto screen = openEmpty();
        ASSERT_TRUE(screen);
        addRecord(*screen, AlderCreek);
        EXPECT_EQ(screen->GParam.GradeEditHigh, c.high);
        // With 8 as the highest grade the 9-12 box is closed; with 12 it is open.
        EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("RegularADA_Grades9TO12"))->isEnabled(), c.high == 12);
        prompter.expect(PromptKind::Message); // Cancel of the only record: the screen is empty again
        screen->cmdCancel->click();
        // Takes this screen off the display before the next pass opens its own.
        screen->hide();
    }
}

TEST_F(frmATT_SD_SUPPTest, EveryTextOfTheScreenShowsWhole)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    screen->cmdMoveFirst->click();
    // Lets pending layout and paint events run, so that the sizes measured below are the final
    // ones.
    QCoreApplication::processEvents();
    // The helper lists the texts that do not fit; comparing with an empty list makes a failure
    // name them.
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
    const QRect bar = screen->picFormheader->geometry();
    EXPECT_GE(bar.left(), 0);
    EXPECT_LE(bar.right(), screen->width());
    // A picture for review, in the build folder (screenshots/).
    const QString folder = QStringLiteral(VENTRASOL_BINARY_DIR "/screenshots");
    // mkpath also succeeds when the folder is already there; without the folder the picture could
    // not be saved.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(screen->grab().save(folder + QStringLiteral("/frmATT_SD_SUPP.png")));
}

TEST_F(frmATT_SD_SUPPTest, TheKeyboardSavesFromABoxAndTabSkipsTheClosedBoxes)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, AlderCreek); // kindergarten to grade 8: the 9-12 column is closed
    // The last open box of its line for this district, so Tab has to pass over the closed 9-12 box
    // and land on the continuation box.
    platform::ui::GTMaskNum* last = tests::boxOf(*screen, QStringLiteral("CommDaySchool_Grades7TO8"));
    last->setFocus();
    QTest::keyClicks(last, QStringLiteral("3"));
    QTest::keyClick(last, Qt::Key_Tab);
    // Stops the test before the pointer is used if nothing has the focus.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"txtADA_Continuation");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    // Ctrl+S with the focus still in the box saves what it holds.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(stored(61010, QStringLiteral("CommDaySchool_Total")).toDouble(), 3.0);
    // This box never lost the focus before the save, so the 1 can only be stored if the shortcut
    // takes over the text still being edited.
    EXPECT_EQ(stored(61010, QStringLiteral("ADA_Continuation")).toDouble(), 1.0);
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
}

TEST_F(frmATT_SD_SUPPTest, TheFocusStaysWithTheUserAcrossAddNewAndActivation)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, JointUnionHigh); // grades 9 to 12 only
    // Lets focus changes that are still queued take effect before the focus is read.
    QCoreApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // The low grades are closed for this district, so the focus goes to the first open box, in the
    // 9-12 column.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"txtRegularADA_Grades9TO12");
    // The screen becoming active again (a message closed) re-applies the
    // span; the box the user clicked keeps the focus.
    platform::ui::GTMaskNum* box = tests::boxOf(*screen, QStringLiteral("SpEd_56366_Grades9TO12"));
    box->setFocus();
    QEvent activate(QEvent::WindowActivate);
    // Sent by hand because the screen is already active and would get no such event by itself.
    QApplication::sendEvent(screen.get(), &activate);
    EXPECT_EQ(QApplication::focusWidget(), box);
}
