/*
 * Drives the audit adjustment screen through the boxes and buttons a user has, then reads the
 * database to see what was written. The fixture logs on, sets the period and selects the screen,
 * and these steps come before a test calls openScreen. Prompts are scripted: a test queues the
 * prompt and its answer before the action that raises it, and scriptDone shows that none is left
 * over. The tests follow one row and its status record through save, second save, delete,
 * correction mode and a save the database refuses, and end with a look at text that does not fit.
 */
#include "screens/county/SDTOLVERNDATAAUDITADJ/frmSDTOLVERNDataAuditAdj.h"

#include "app/CorrectionReasonDialog.h"
#include "core/Globals.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/TextFits.h"

#include <QAction>
#include <QPushButton>

namespace {

using platform::errors::ErrorAction;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::county::frmSDTOLVERNDataAuditAdj;
using tests::typeInto;

// Picks the status row that statusValue reads, so it has to be the number the screen saves its
// status under.
constexpr qint32 FormNo = 92;

// Quarry Hill Unified reports its audit adjustments at Annual.
class frmSDTOLVERNDataAuditAdjTest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(3);
        // County 51, district 61040, school 0. The note inserted by the delete test carries the
        // same three ids, so a change here has to be made there too.
        selectScreen(QStringLiteral("SDTOLVERNDATAAUDITADJ"), {51, 61040, 0});
    }

    // Counts the whole table without a key filter, so a row written under wrong keys would be
    // counted as well.
    qint64 rows() { return scalar(QStringLiteral("SELECT COUNT(*) FROM SDTOLVERNDataAuditAdj")).toLong(); }
};

} // namespace

TEST_F(frmSDTOLVERNDataAuditAdjTest, EverySaveRecordsTheRowAsCheckedAndCheckSaveNeverRuns)
{
    auto screen = openScreen<frmSDTOLVERNDataAuditAdj>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(),
        u"School District Audit Adjustments to TOLVERN Data \\ FY 2017-18 \\ Annual \\ Marrowmere \\ Quarry Hill "
        u"Unified School District");
    // The edit check is disabled in both its button and its menu item; the status dates after the
    // save show that saving does the recording instead.
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());
    EXPECT_FALSE(screen->mnuFile_SaveAndCheck->isEnabled());

    // Print before any save.
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(print(*screen), QString());
    EXPECT_EQ(prompter.prompts().back().text, u"No records to print");

    typeInto(*screen, QStringLiteral("NetChangeEnrollCount"), QStringLiteral("-12"));
    typeInto(*screen, QStringLiteral("NetChangeUndupPupilCount"), QStringLiteral("1234"));
    // Ctrl+K from a box does nothing: no save, no check.
    QTest::keyClick(tests::boxOf(*screen, QStringLiteral("NetChangeEnrollCount")), Qt::Key_K, Qt::ControlModifier);
    // No row shows that nothing was saved, and the dirty flag shows that the typed values are
    // still waiting for a save.
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(screen->isDirty());
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(print(*screen), QString());
    EXPECT_EQ(prompter.prompts().back().text, u"Current record not saved and cannot be printed");

    save(*screen);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(storedValue(QStringLiteral("NetChangeEnrollCount")).toDouble(), -12.0);
    EXPECT_EQ(storedValue(QStringLiteral("NetChangeUndupPupilCount")).toDouble(), 1234.0);
    EXPECT_EQ(storedValue(QStringLiteral("SCHOOL_ID")).toLong(), 0);
    EXPECT_NE(storedValue(QStringLiteral("CERT_KEY")).toLong(), 0);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 0);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_WARNING")).toLong(), 0);
    EXPECT_FALSE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    // Equal dates show that the save stamps the check together with the change, though no check
    // was started.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")),
        statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")));
    // The column keeps the plain number while the box groups thousands: 1234 is stored as 1234.0
    // and shown as 1,234.
    EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("NetChangeEnrollCount"))->text(), u"-12");
    EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("NetChangeUndupPupilCount"))->text(), u"1,234");
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());

    // A second save updates the one row.
    typeInto(*screen, QStringLiteral("NetChangeEnrollCount"), QStringLiteral("5"));
    save(*screen);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(storedValue(QStringLiteral("NetChangeEnrollCount")).toDouble(), 5.0);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmSDTOLVERNDataAuditAdjTest, DeleteRemovesTheRowTheNoteAndTheStatus)
{
    auto screen = openScreen<frmSDTOLVERNDataAuditAdj>();
    ASSERT_TRUE(screen);
    // With nothing saved yet, Delete gives a plain message and asks no Yes/No question.
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, u"No record(s) to delete");

    typeInto(*screen, QStringLiteral("NetChangeEnrollCount"), QStringLiteral("3"));
    save(*screen);
    // The note goes in by SQL, so its keys must match the selected screen: year 2017 for FY
    // 2017-18, period 3 and the ids from SetUp. Otherwise the delete would have no reason to take
    // it along.
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "FORM_NAME, PERIOD_ID, FORM_NOTE) VALUES (2017, 51, 61040, 0, 'SDTOLVERNDATAAUDITADJ', 3,"
                           " 'a note')"));
    // The first answer is No and must leave the row alone; only the Yes below removes it.
    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdDelete->click();
    EXPECT_EQ(rows(), 1);
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().title, u"Delete?");
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 0);
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("NetChangeEnrollCount")), 0.0);
    EXPECT_FALSE(screen->isDirty());
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmSDTOLVERNDataAuditAdjTest, InCorrectedAnnualTheCloseRecordsTheCorrectionOnceAndNoneAfterADelete)
{
    int reasons = 0;
    // The counter replaces the dialog, so no window waits for input. It refers to a local
    // variable, hence the earlier opener is put back at the end.
    const app::CorrectionReasonDialogOpener previous = app::setCorrectionReasonDialogOpener([&reasons] { ++reasons; });
    setPeriod(3, QStringLiteral("PY_ANNUAL"));
    auto screen = openScreen<frmSDTOLVERNDataAuditAdj>();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("NetChangeEnrollCount"), QStringLiteral("2"));
    save(*screen);
    EXPECT_TRUE(core::gPYCorrectionMode);
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(reasons, 1);
    EXPECT_FALSE(core::gPYCorrectionMode);

    screen = openScreen<frmSDTOLVERNDataAuditAdj>();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("NetChangeEnrollCount"), QStringLiteral("4"));
    save(*screen);
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(rows(), 0);
    // The status table is copied after the delete, so the comparison covers only what the close
    // does. The count stays at 1 from the first close, as no row is left to correct.
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(reasons, 1);
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
    app::setCorrectionReasonDialogOpener(previous);
}

TEST_F(frmSDTOLVERNDataAuditAdjTest, ASaveFailingOnCloseKeepsTheScreenOpenAndDirty)
{
    auto screen = openScreen<frmSDTOLVERNDataAuditAdj>();
    ASSERT_TRUE(screen);
    // The trigger makes the database itself abort the insert, so the failure comes from below the
    // screen's own checks.
    execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON SDTOLVERNDataAuditAdj"
                           " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    typeInto(*screen, QStringLiteral("NetChangeEnrollCount"), QStringLiteral("6"));
    errors.expect(ErrorAction::Ignore);
    // Yes answers the question whether to save; the message follows once that save has failed.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    EXPECT_FALSE(screen->close());
    EXPECT_TRUE(screen->isDirty());
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).isNull());

    // With the trigger gone, the value 6 typed earlier is saved without being typed again, which
    // shows that the failed close kept it.
    execute(QStringLiteral("DROP TRIGGER refuse"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(storedValue(QStringLiteral("NetChangeEnrollCount")).toDouble(), 6.0);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 0);
    EXPECT_FALSE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
}

TEST_F(frmSDTOLVERNDataAuditAdjTest, EveryTextOfTheScreenShowsWhole)
{
    auto screen = openScreen<frmSDTOLVERNDataAuditAdj>();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("NetChangeEnrollCount"), QStringLiteral("-1234567"));
    // Pending events are handled first, so that the boxes are measured with the typed number in
    // place.
    QCoreApplication::processEvents();
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
}
