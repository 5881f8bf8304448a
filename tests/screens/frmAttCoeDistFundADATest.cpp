/*
 * Drives the screen through its own widgets and checks what reaches the database. The fixture logs
 * on and selects the screen; each test opens it with openEmpty, which uses up the two opening
 * messages, and most go on to enter records through addRecord. Prompts and errors are queued
 * before the click that raises them, because the click runs its handler before it returns. Results
 * are read back from the controls and by SQL from AttCoeDistFundADA and LEA_FORMS_STATUS, where
 * this screen's own row is form 23.
 */
#include "screens/county/ATTCOEDISTFUNDADA/frmAttCoeDistFundADA.h"

#include "core/Globals.h"
#include "core/clsMyCRC32.h"
#include "entry/CertificateKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/settings/Settings.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

namespace {

using platform::Value;
using platform::ui::PromptKind;
using screens::county::frmAttCoeDistFundADA;
using tests::answerNewRecordDialog;
using tests::shownValue;
using tests::typeInto;

const QString Marrowmere = QStringLiteral("Marrowmere");
const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
const QString AlderCreek = QStringLiteral("Alder Creek Elementary School District");
const QString JointUnionHigh = QStringLiteral("Marrowmere Joint Union High School District");

// The Marrowmere county office reports the programs its districts of
// residence fund, at P-2.
class frmAttCoeDistFundADATest : public tests::ProgramFixture {
protected:
    // The screen is selected last, for county 51, district 10512 and school 0 in period 2. The
    // status rows written by hand further down have to repeat these values to count as rows of the
    // same office.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("ATTCOEDISTFUNDADA"), {51, 10512, 0});
    }

    // Opens the empty screen: the transfer-rate notice, then the frame asks
    // for the first record.
    std::unique_ptr<frmAttCoeDistFundADA> openEmpty()
    {
        // Both messages come up while the screen opens, so they are queued before openScreen.
        prompter.expect(PromptKind::Message);
        prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmAttCoeDistFundADA>();
        const QStringList messages = tests::messagesOf(prompter);
        // The prompter keeps the messages of earlier openings, so only the last two are compared:
        // on a second opening the list holds four and the third and fourth count.
        // QStringList::value gives an empty string for an index out of range, so a short list
        // fails the comparisons without a crash.
        EXPECT_GE(messages.size(), 2);
        EXPECT_EQ(messages.value(messages.size() - 2), frmAttCoeDistFundADA::transferRateNotice());
        EXPECT_EQ(messages.value(messages.size() - 1), AddNewPrompt);
        return screen;
    }

    void addRecord(frmAttCoeDistFundADA& screen, const QString& district)
    {
        // The answer is set up first because the click brings up the dialog it is meant for.
        answerNewRecordDialog(Marrowmere, district);
        screen.cmdAddNew->click();
        // The dialog may have taken the activation, and the tests go on to type into the screen,
        // so the helper waits until the window is active again.
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    qint64 records() { return scalar(QStringLiteral("SELECT COUNT(*) FROM AttCoeDistFundADA")).toLong(); }

    // The column name is spliced into the text because SQL cannot bind an identifier; the district
    // is bound. The tests keep one record for each district of residence, so the district alone
    // finds the row.
    Value stored(qint32 residence, const QString& column)
    {
        return scalar(
            QStringLiteral("SELECT %1 FROM AttCoeDistFundADA WHERE RES_SCHOOL_DISTRICT_ID = ?").arg(column),
            {residence});
    }
};

} // namespace

// Follows two records from the empty screen to the saved rows and back. Alder Creek is stored
// under 61010 and the joint union district under 61030.
TEST_F(frmAttCoeDistFundADATest, AddsDistrictsOfResidenceSavesTheirTotalsAndMovesBetweenThem)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(frmAttCoeDistFundADA::transferRateNotice().endsWith(
        platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("FundingWebPage"))
        + u'.'));
    // The empty counter has a space at both ends and the filled one has none; the comparison is
    // exact.
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->recordPage()->isEnabled());

    addRecord(*screen, AlderCreek);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_TRUE(screen->recordPage()->isEnabled());
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblCountyID")), u"51");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblDistrictName")), AlderCreek);
    // The 10 and the 1.5 give ADATotal_Total 11.5. The 2 appears in ADA_TransK_Total but is not
    // added to that sum.
    typeInto(*screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3"), QStringLiteral("10"));
    typeInto(*screen, QStringLiteral("Tuition_Grades4TO6"), QStringLiteral("1.5"));
    typeInto(*screen, QStringLiteral("ADA_TransK_GradesTKTO3"), QStringLiteral("2"));
    // In Qt click() emits clicked as a user's click does, while setChecked() would not, so a
    // handler on that signal runs here too.
    qobject_cast<QCheckBox*>(screen->recordPage()->control(QStringLiteral("CountyCommunitySchools_Rate1")))->click();
    screen->cmdRecalculate->click();

    EXPECT_EQ(records(), 1);
    EXPECT_EQ(stored(61010, QStringLiteral("ResCountyName")).toString(), Marrowmere);
    EXPECT_EQ(stored(61010, QStringLiteral("ResSchoolDistName")).toString(), AlderCreek);
    EXPECT_EQ(stored(61010, QStringLiteral("SCHOOL_ID")).toLong(), 0);
    EXPECT_EQ(stored(61010, QStringLiteral("CountyCommunitySchools_Total")).toDouble(), 10.0);
    EXPECT_EQ(stored(61010, QStringLiteral("ADATotal_Total")).toDouble(), 11.5);
    EXPECT_EQ(stored(61010, QStringLiteral("ADA_TransK_Total")).toDouble(), 2.0);
    EXPECT_EQ(stored(61010, QStringLiteral("CountyCommunitySchools_Rate1")).toLong(), 1);
    EXPECT_EQ(stored(61010, QStringLiteral("CountyCommunitySchools_Rate2")).toLong(), 0);
    // Only the tuition line has a figure for grades 4 to 6, so this column's total is that same
    // 1.5, and the screen has to show it without being reopened.
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ADATotal_Grades4TO6")), 1.5);
    EXPECT_FALSE(screen->isDirty());

    addRecord(*screen, JointUnionHigh);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    typeInto(*screen, QStringLiteral("Other_Grades9TO12"), QStringLiteral("20"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(stored(61030, QStringLiteral("ADATotal_Total")).toDouble(), 20.0);

    // Each key is worked out again from the row as it was read back. A column that changed between
    // computing the key and storing the row would make the two differ.
    auto rows = core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM AttCoeDistFundADA ORDER BY rowid"));
    for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
        EXPECT_EQ(rows->value(QStringLiteral("CERT_KEY")).toLong(),
            core::clsMyCRC32().GetCRC32(
                entry::modCOE::fcnGetStringForCertKey(QStringLiteral("ATTCOEDISTFUNDADA"), *rows)));
    }
    // The status row counts the records of the screen, so two districts give 2.
    EXPECT_EQ(statusValue(23, QStringLiteral("NUM_RECORD")).toLong(), 2);
    EXPECT_NE(screen->GParam.CertKey, 0);

    // Moving back has to reload the whole page from the first record: its figure, its district
    // number and its ticked box, none of which the second record shares.
    screen->cmdMoveFirst->click();
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    EXPECT_EQ(shownValue(*screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3")), 10.0);
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblDistrictID")), u"61010");
    EXPECT_TRUE(
        qobject_cast<QCheckBox*>(screen->recordPage()->control(QStringLiteral("CountyCommunitySchools_Rate1")))
            ->isChecked());
    // Every queued prompt must have been used by now; one left over means that the screen failed
    // to ask something.
    EXPECT_TRUE(prompter.scriptDone());
}

// Each pass destroys its screen at the end of the scope, while the prompter lives on and collects
// the messages of both openings.
TEST_F(frmAttCoeDistFundADATest, TheNoticeShowsOncePerOpening)
{
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        auto screen = openEmpty();
        ASSERT_TRUE(screen);
        // Another activation shows nothing more.
        screen->activateWindow();
        // Runs the pending activation event before the close; otherwise a notice it caused could
        // go unnoticed.
        QCoreApplication::processEvents();
        screen->close();
    }
    // Counts equal texts over the whole test, so two openings must give exactly 2.
    EXPECT_EQ(tests::messagesOf(prompter).count(frmAttCoeDistFundADA::transferRateNotice()), 2);
}

namespace {

// A form-88 status row and what a save or delete of this screen leaves in it.
struct SelpaStatusCase {
    const char* name;
    qint32 period;
    qint32 district;
    Value records;
    Value errorsAfter;   // NUM_ERROR afterwards; NUM_WARNING follows it
    // True means that the save leaves the row alone: the date stays and NUM_WARNING stays 1. Such
    // a case also needs errorsAfter 2, the value the row is written with.
    bool checkDateKept;
};

// A row is reset only if both period 2 and district 10512 match. A count of 3 then leaves zero
// errors, while a count of 0 or null leaves null. The test below picks entries 0 and 3 by index,
// so their places matter.
const SelpaStatusCase selpaStatusCases[] = {
    {"with records", 2, 10512, Value(3), Value(0), false},
    {"with no records", 2, 10512, Value(0), Value::null(), false},
    {"with a null count", 2, 10512, Value::null(), Value::null(), false},
    {"of another period", 1, 10512, Value(3), Value(2), true},
    {"of another LEA", 2, 61010, Value(3), Value(2), true},
};

} // namespace

// Each command runs against a freshly written form 88 row, since an earlier save would already
// have reset it.
TEST_F(frmAttCoeDistFundADATest, EverySaveAndDeleteMakesTheSelpaAllocationCheckStale)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, AlderCreek);
    screen->cmdRecalculate->click();
    addRecord(*screen, JointUnionHigh);
    screen->cmdRecalculate->click();
    ASSERT_EQ(records(), 2);

    // The row of a case, written afresh before each command.
    auto writeRow = [this](const SelpaStatusCase& c) {
        // Only one form 88 row exists at a time, which lets expectRow query by form number alone.
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 88"));
        // The row starts with 2 errors, 1 warning, certificate 77 and a check date, so a reset and
        // an untouched row can be told apart in each column.
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "PERIOD_ID, FISCAL_YEAR, NUM_RECORD, NUM_ERROR, NUM_WARNING, CERTIFICATE_NUMBER, "
                               "LAST_EDIT_CHECK_DATE) VALUES (88, 51, ?, 0, ?, 2017, ?, 2, 1, 77, '2017-03-01 10:00:00')"),
            {Value(c.district), Value(c.period), c.records});
    };
    // For "with records" this expects 0, 0 and no date; for "of another period" it expects 2, 1
    // and the date. Certificate 77 stays in both.
    auto expectRow = [this](const SelpaStatusCase& c, const char* command) {
        SCOPED_TRACE(std::string(c.name) + " after " + command);
        const QString row = QStringLiteral(" FROM LEA_FORMS_STATUS WHERE FORM_NO = 88");
        EXPECT_EQ(scalar(QStringLiteral("SELECT NUM_ERROR") + row), c.errorsAfter);
        EXPECT_EQ(scalar(QStringLiteral("SELECT NUM_WARNING") + row), c.checkDateKept ? Value(1) : c.errorsAfter);
        EXPECT_EQ(scalar(QStringLiteral("SELECT LAST_EDIT_CHECK_DATE IS NULL") + row).toLong(), c.checkDateKept ? 0 : 1);
        EXPECT_EQ(scalar(QStringLiteral("SELECT CERTIFICATE_NUMBER") + row).toLong(), 77);
    };

    for (const SelpaStatusCase& c : selpaStatusCases) {
        writeRow(c);
        typeInto(*screen, QStringLiteral("Other_GradesTKTO3"), QStringLiteral("4"));
        screen->cmdRecalculate->click();
        expectRow(c, "Save");
    }
    // A save refused after the reset (its own status row cannot be written)
    // leaves form 88's row as it was: the reset is part of the save.
    {
        const SelpaStatusCase stale = {"refused", 2, 10512, Value(3), Value(2), true};
        writeRow(selpaStatusCases[0]);
        // The save may insert or update its status row, so both ways are blocked. The WHEN clause
        // limits this to form 23 and lets writes to form 88 through.
        execute(QStringLiteral("CREATE TRIGGER refuse_status_insert BEFORE INSERT ON LEA_FORMS_STATUS"
                               " WHEN NEW.FORM_NO = 23 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        execute(QStringLiteral("CREATE TRIGGER refuse_status_update BEFORE UPDATE ON LEA_FORMS_STATUS"
                               " WHEN NEW.FORM_NO = 23 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        typeInto(*screen, QStringLiteral("Other_GradesTKTO3"), QStringLiteral("5"));
        errors.expect(platform::errors::ErrorAction::Ignore);
        prompter.expect(PromptKind::Message);
        screen->cmdRecalculate->click();
        EXPECT_TRUE(screen->isDirty());
        EXPECT_EQ(prompter.prompts().back().text, u"The data could not be saved. The screen keeps what you entered.");
        expectRow(stale, "a refused Save");
        // The 5 appears nowhere else, so a count of 0 shows that the record itself was rolled back
        // as well.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AttCoeDistFundADA WHERE Other_GradesTKTO3 = 5")).toLong(), 0);
        execute(QStringLiteral("DROP TRIGGER refuse_status_insert"));
        execute(QStringLiteral("DROP TRIGGER refuse_status_update"));
        // The screen kept the entry, so the same click succeeds once the triggers are gone.
        screen->cmdRecalculate->click();
        EXPECT_FALSE(screen->isDirty());
    }
    // One matching row and one of another period. The record deleted is the one added last, and
    // adding it again brings the count back to two for the next pass.
    for (const SelpaStatusCase& c : {selpaStatusCases[0], selpaStatusCases[3]}) {
        writeRow(c);
        prompter.expect(PromptKind::YesNo, platform::ui::Answer::Yes);
        screen->cmdDelete->click(); // one of two
        expectRow(c, "a delete of one of two");
        addRecord(*screen, JointUnionHigh);
        screen->cmdRecalculate->click();
    }
    ASSERT_EQ(records(), 2);
    // This delete only brings the count down to one. The status row is written after it, so that
    // the last delete alone accounts for the reset.
    prompter.expect(PromptKind::YesNo, platform::ui::Answer::Yes);
    screen->cmdDelete->click();
    writeRow(selpaStatusCases[0]);
    // Deleting the last record brings a message after the question, which a delete of one of two
    // does not.
    prompter.expect(PromptKind::YesNo, platform::ui::Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete->click(); // the last
    EXPECT_EQ(records(), 0);
    expectRow(selpaStatusCases[0], "the delete of the last");
}

// A figure of 6 on the Other line with no program ticked is one error. The check saves first, so
// Other_Total is stored even though the check fails.
TEST_F(frmAttCoeDistFundADATest, CheckSaveReportsAProgramLineWithoutItsProgramBoxUntilOneIsTicked)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, AlderCreek);
    typeInto(*screen, QStringLiteral("Other_Grades7TO8"), QStringLiteral("6"));
    screen->cmdEditCheck->click();
    EXPECT_EQ(shownErrorReports.size(), 1u);
    EXPECT_EQ(statusValue(23, QStringLiteral("NUM_ERROR")).toLong(), 1);
    // A failed check is dated too; the date tells that the check ran, not that it passed.
    EXPECT_FALSE(statusValue(23, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    EXPECT_EQ(stored(61010, QStringLiteral("Other_Total")).toDouble(), 6.0);

    qobject_cast<QCheckBox*>(screen->recordPage()->control(QStringLiteral("Other_Opportunity")))->click();
    prompter.expect(PromptKind::Message);
    screen->cmdEditCheck->click();
    EXPECT_EQ(prompter.prompts().back().text, u"The data has passed the edit check process");
    // The list of reports grows over the test, so 1 here means that the passing check added none.
    EXPECT_EQ(shownErrorReports.size(), 1u);
    EXPECT_EQ(statusValue(23, QStringLiteral("NUM_ERROR")).toLong(), 0);
    EXPECT_EQ(statusValue(23, QStringLiteral("NUM_WARNING")).toLong(), 0);
    EXPECT_EQ(stored(61010, QStringLiteral("Other_Opportunity")).toLong(), 1);
}

TEST_F(frmAttCoeDistFundADATest, TheWindowIs950By600AndShowsThePageWholeAcross)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->size(), QSize(950, 600));
    const entry::FieldGridControl& page = *screen->pages().front();
    // The canvas fits beside the vertical bar: no text is cut at the right
    // and no horizontal bar is needed.
    EXPECT_TRUE(page.verticalBar()->isVisibleTo(screen.get()));
    // isVisibleTo answers for the case that the screen is shown, so the result does not depend on
    // the window being exposed.
    EXPECT_FALSE(page.horizontalBar()->isVisibleTo(screen.get()));
    EXPECT_LE(page.canvas()->width(), page.viewport()->contentsRect().width() - page.verticalBar()->width());
    // The page ends above the record buttons.
    EXPECT_LE(page.mapTo(screen.get(), QPoint(0, page.height())).y(),
        screen->picFormheader->mapTo(screen.get(), QPoint(0, 0)).y());
}
