/*
 * Drives the charter status screen through its lists, boxes and buttons and checks what reaches
 * the database. The fixture logs on, sets P-2 and selects the school; a test then stores its rows,
 * opens the screen, scripts the answers to the coming prompts and only then clicks, because the
 * prompts come up during the click. Results are read back from CharterStatus, the tables of
 * clearingList and LEA_FORMS_STATUS, in several tests by comparing a dump taken before with one
 * taken after. Rows of another period and another school are the controls that a save or delete
 * must leave alone.
 */
#include "screens/charter/CHARTERSTATUS/frmCharterStatus.h"

#include "core/Globals.h"
#include "platform/db/Connection.h"
#include "platform/ui/GTMaskText.h"
#include "screens/charter/CHARTERSTATUS/ctlCharterStatus_1.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/TextFits.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <array>

namespace {

using platform::Value;
using platform::errors::ErrorAction;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::ctlCharterStatus_1;
using screens::charter::frmCharterStatus;

constexpr qint32 County = 51;
constexpr qint32 District = 61040;
constexpr qint32 School = 5130031;
// The second school lies in another district of the same county, so its rows differ from the
// tested school's in both district and school.
constexpr qint32 OtherDistrict = 61020;
constexpr qint32 OtherSchool = 5130071;
constexpr qint32 Year = 2017;
// These are the forms whose status rows a save removes. Form 51, the status screen's own, is not
// among them. dependentStatusRows spells out the same five numbers in its SQL, so a change here
// has to be made there too.
constexpr std::array<qint32, 5> DependentForms{41, 50, 507, 511, 512};

// The charter school's contact works on its charter status at P-2.
class frmCharterStatusTest : public tests::ProgramFixture {
protected:
    // The base fixture has to be set up before the logon, and the selection comes last, once the
    // user and the period are in place.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Priya Raman"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("CHARTERSTATUS"), {County, District, School});
    }

    std::unique_ptr<frmCharterStatus> openScreen() { return ProgramFixture::openScreen<frmCharterStatus>(); }

    // Gives a changeable page even from a const screen, which is why the helpers below can take
    // the screen as const and still type into it.
    static ctlCharterStatus_1& pageOf(const frmCharterStatus& screen) { return *screen.ctlCharterStatus_11(); }

    // Chooses an answer as the user does: the focus in the list, the
    // answer's first letter typed (a fresh search: no earlier letter counts).
    static void choose(const frmCharterStatus& screen, const char* list, const QString& answer)
    {
        auto* box = pageOf(screen).findChild<QComboBox*>(QString::fromLatin1(list));
        // A failed assertion here leaves only this helper; the calling test runs on with the old
        // answer. The list name in the message tells which choice went wrong.
        ASSERT_NE(box, nullptr) << list;
        box->setFocus();
        const int interval = QApplication::keyboardInputInterval();
        // With an interval of 1 ms and a wait of 5 ms, the letter typed by an earlier choice has
        // expired. Otherwise "NO" followed at once by "YES" in the same list could be searched as
        // "NY" and find nothing.
        QApplication::setKeyboardInputInterval(1);
        QTest::qWait(5);
        QTest::keyClicks(box, answer.left(1));
        // Restored before the assertion, which may return early and would otherwise leave the
        // short interval set for the whole application.
        QApplication::setKeyboardInputInterval(interval);
        ASSERT_EQ(box->currentText(), answer) << list;
    }

    // Types the digits of a date into the masked date box.
    static void typeDate(const frmCharterStatus& screen, const QString& digits)
    {
        QWidget* box = pageOf(screen).control(QStringLiteral("InstructionCommenceDate"));
        // The box is open only while first year is "YES", so that answer has to be chosen before a
        // date is typed.
        ASSERT_TRUE(box->isEnabled());
        box->setFocus();
        // Home puts the cursor at the first place of the mask; the digits then step over the
        // slashes, so 08152017 becomes 08/15/2017.
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, digits);
    }

    // Gives a complete set of answers that passes the checks, unless the caller hands in other
    // days: an empty argument means 175, while "366" is typed as it stands. First year is answered
    // before the date because it opens the date box.
    void answerAll(const frmCharterStatus& screen, const QString& days = {})
    {
        choose(screen, "cboCeaseYN", QStringLiteral("YES"));
        choose(screen, "cboFirstYearYN", QStringLiteral("YES"));
        typeDate(screen, QStringLiteral("08152017"));
        choose(screen, "cboMulti", QStringLiteral("NO"));
        tests::typeInto(screen, QStringLiteral("NumberOfSchDayST"), days.isEmpty() ? QStringLiteral("175") : days);
        choose(screen, "cboSiteType", QStringLiteral("Independent Study"));
    }

    // A stored status row of the school in a period: cease NO, first year NO, one track, 180 days.
    void storeStatusRow(qint32 period = 2)
    {
        // Only the data row is written, with no status row for form 51, so whatever a test later
        // finds there was put there by the screen.
        execute(QStringLiteral("INSERT INTO CharterStatus (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, CeaseOperationYN, FirstYearOfOperationYN, InstructionCommenceDate, "
                               "IsMulti, NumberOfSchDayST, SiteType) VALUES (?, ?, ?, ?, ?, 0, 0, '09/01/2016', 0, 180, "
                               "'Site-based')"),
            {Year, period, County, District, School});
    }

    // Rows in the eleven tables and status rows of their screens, for the
    // school at P-2 and P-1 and for another school at P-2.
    void storeCharterAttendance()
    {
        // One owner is one set of keys to fill. The first is the school and period under test; the
        // second changes only the period, the third only the school and its district. A clearing
        // that forgets one of these conditions therefore empties rows that the tests count.
        struct Owner {
            qint32 district;
            qint32 school;
            qint32 period;
        };
        for (const Owner owner : {Owner{District, School, 2}, Owner{District, School, 1}, Owner{OtherDistrict, OtherSchool, 2}}) {
            for (const auto& cleared : frmCharterStatus::clearingList) {
                const QString table = QString::fromLatin1(cleared.table);
                QString extra;
                // The table's name decides which further key columns it needs: a track number, the
                // county and district of residence, or none.
                if (table.endsWith(u"Track"))
                    extra = QStringLiteral("TrackNumber");
                else if (table.contains(u"Allocation") || table == u"CS_BA")
                    extra = QStringLiteral("RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID");
                // Tables with a further column get two rows that differ in it, so a clearing that
                // removes just one of them is noticed.
                const int rows = extra.isEmpty() ? 1 : 2;
                for (int n = 1; n <= rows; ++n) {
                    // For n = 1 a track table gets ", 1" and a residence table ", 51, 61001"; for
                    // n = 2 these are ", 2" and ", 51, 61002". The leading comma belongs to the
                    // fragment, so a table without further columns adds nothing to the statement.
                    const QString values = extra.isEmpty() ? QString()
                        : extra == u"TrackNumber"          ? QStringLiteral(", %1").arg(n)
                                                           : QStringLiteral(", 51, %1").arg(61000 + n);
                    execute(QStringLiteral("INSERT INTO %1 (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                           "SCHOOL_ID, CERT_KEY%2) VALUES (?, ?, ?, ?, ?, 7%3)")
                                .arg(table, extra.isEmpty() ? QString() : QStringLiteral(", ") + extra, values),
                        {Year, owner.period, County, owner.district, owner.school});
                }
            }
            // OR REPLACE lets the insert go through when a status row with the same key is already
            // there. The certificate number 99 is a plain non-null value, so a later null shows
            // that the screen reset it.
            for (const qint32 form : DependentForms)
                execute(QStringLiteral("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                       "SCHOOL_ID, PERIOD_ID, FISCAL_YEAR, NUM_RECORD, CERTIFICATE_NUMBER, "
                                       "LAST_MODIFIED_DATE) VALUES (?, ?, ?, ?, ?, ?, 1, 99, '2017-10-01T10:00:00')"),
                    {form, County, owner.district, owner.school, owner.period, Year});
        }
    }

    qint32 rowsOf(const QString& table, qint32 school, qint32 period)
    {
        // A table name cannot be bound as a parameter, so it is put into the text, while the keys
        // are bound. The school number is enough to tell the owners apart; the district is not
        // part of the condition.
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SCHOOL_ID = ? AND PERIOD_ID = ? AND FISCAL_YEAR = ?")
                          .arg(table),
            {school, period, Year})
            .toLong();
    }

    // Counts rows without looking into them: 5 means all dependent forms still have theirs, 0 that
    // the clearing removed them.
    qint32 dependentStatusRows(qint32 school, qint32 period)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE SCHOOL_ID = ? AND PERIOD_ID = ? "
                                     "AND FISCAL_YEAR = ? AND FORM_NO IN (41, 50, 507, 511, 512)"),
            {school, period, Year})
            .toLong();
    }

    // Everything a save or delete may change, to show that nothing did.
    QStringList everything()
    {
        // The tables are dumped in a fixed order, so two lists compare equal when no row in them
        // was added, removed or altered in between.
        QStringList all = dump(QStringLiteral("CharterStatus")) + dump(QStringLiteral("LEA_FORMS_STATUS"));
        for (const auto& cleared : frmCharterStatus::clearingList)
            all += dump(QString::fromLatin1(cleared.table));
        return all;
    }

    // Gives an empty text when there has been no prompt, so a comparison fails in the ordinary way
    // instead of reading the back of an empty list.
    QString lastPrompt() const { return prompter.prompts().empty() ? QString() : prompter.prompts().back().text; }
};

} // namespace

TEST_F(frmCharterStatusTest, OpensEmptyAndSavesTheAnswersAsAPassedEditCheckAfterTheClearingQuestion)
{
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(prompter.prompts().empty()); // no notice without a row
    const ctlCharterStatus_1& page = pageOf(*screen);
    EXPECT_EQ(page.InstructionCommenceDate(), u"__/__/____");
    EXPECT_EQ(page.NumberOfSchDayST(), 0.0);
    // The four answers are joined, so one comparison with the empty text covers them all.
    EXPECT_EQ(page.CeaseYN() + page.FirstYearYN() + page.Single_Multi() + page.Site_IS_Combo(), u"");
    EXPECT_TRUE(screen->windowTitle().endsWith(u"Quarry Hill Discovery Charter"));
    // The button stays disabled because the save itself counts as the passed check; the two equal
    // dates at the end of this test show it.
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(print(*screen), u"");
    EXPECT_EQ(lastPrompt(), u"No records to print");

    // Check/Save is inert, by button and by Ctrl+K with the focus in a box.
    answerAll(*screen);
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
    screen->cmdEditCheck->click();
    pageOf(*screen).box(QStringLiteral("NumberOfSchDayST"))->setFocus();
    // The shortcut is sent while a box has the focus, since it could reach the check by another
    // way than the button. The prompt count stays at 1, the earlier print message, and nothing is
    // stored.
    QTest::keyClick(pageOf(*screen).box(QStringLiteral("NumberOfSchDayST")), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(prompter.prompts().size(), 1u);
    EXPECT_TRUE(storedValue(QStringLiteral("SiteType")).isNull());

    // Print is refused while dirty, and before the first save.
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(print(*screen), u"");
    EXPECT_EQ(lastPrompt(), u"Current record not saved and cannot be printed");

    // A value the save would not leave behind, so the 0 found afterwards must come from the answer
    // "NO" to multiple tracks.
    core::gMultiTrackInUse = -1;
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    prompter.expect(PromptKind::Message); // the P-2 reminder for a ceased school
    save(*screen);
    // The four are, in order, the empty print, the refused print, the save question and the
    // reminder, so index 2 is the save question.
    ASSERT_EQ(prompter.prompts().size(), 4u);
    EXPECT_EQ(prompter.prompts()[2].title, u"Save Data?");
    EXPECT_EQ(prompter.prompts()[2].text, frmCharterStatus::SaveQuestion);
    EXPECT_EQ(lastPrompt(), u"If the charter school has ceased operation then you must also submit data for the "
                            u"Annual reporting period. ");
    EXPECT_FALSE(screen->isDirty());
    // Yes/No columns: any non-zero value is Yes.
    EXPECT_NE(storedValue(QStringLiteral("CeaseOperationYN")).toLong(), 0);
    EXPECT_NE(storedValue(QStringLiteral("FirstYearOfOperationYN")).toLong(), 0);
    EXPECT_EQ(storedValue(QStringLiteral("InstructionCommenceDate")).toString(), u"08/15/2017");
    EXPECT_EQ(storedValue(QStringLiteral("IsMulti")).toLong(), 0);
    // The zero has to be a stored "NO" and not an unanswered question, which would be null.
    EXPECT_FALSE(storedValue(QStringLiteral("IsMulti")).isNull());
    EXPECT_EQ(storedValue(QStringLiteral("NumberOfSchDayST")).toDouble(), 175.0);
    EXPECT_EQ(storedValue(QStringLiteral("SiteType")).toString(), u"Independent Study");
    EXPECT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isNull());
    EXPECT_EQ(core::gMultiTrackInUse, 0);
    EXPECT_EQ(statusValue(51, QStringLiteral("NUM_ERROR")).toLong(), 0);
    EXPECT_EQ(statusValue(51, QStringLiteral("NUM_WARNING")).toLong(), 0);
    EXPECT_EQ(statusValue(51, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_FALSE(statusValue(51, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    // The save writes the same moment into both dates, which marks the data as checked when it was
    // saved.
    EXPECT_EQ(statusValue(51, QStringLiteral("LAST_EDIT_CHECK_DATE")).toString(),
        statusValue(51, QStringLiteral("LAST_MODIFIED_DATE")).toString());
}

TEST_F(frmCharterStatusTest, SaveEmptiesOnlyTheSchoolsCharterAttendanceOfThePeriodAndNoWritesNothing)
{
    // The attendance rows are stored directly and not through a save, because a save of the status
    // would clear them.
    storeStatusRow();
    storeCharterAttendance();
    prompter.expect(PromptKind::Message); // the opening notice
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(lastPrompt(), frmCharterStatus::OpeningNotice);
    // The stored days and date show although the answers close their boxes.
    EXPECT_EQ(pageOf(*screen).NumberOfSchDayST(), 180.0);
    EXPECT_EQ(pageOf(*screen).InstructionCommenceDate(), u"09/01/2016");
    EXPECT_EQ(pageOf(*screen).Single_Multi(), u"NO");
    EXPECT_FALSE(screen->isDirty());

    // The note dialog closing activates the screen again: no second notice.
    screen->activateWindow();
    // Gives the event loop time to deliver the activation; without the wait the count below could
    // be taken before a second notice had a chance to appear.
    QTest::qWait(20);
    EXPECT_EQ(prompter.prompts().size(), 1u);

    const QStringList before = everything();
    // "No" has to stop the save before the clearing and before the row is written, so the whole
    // dump is compared and not just the status row.
    prompter.expect(PromptKind::YesNo, Answer::No);
    save(*screen);
    EXPECT_EQ(everything(), before);
    EXPECT_FALSE(screen->isDirty());

    // Unchanged answers still ask and clear.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    save(*screen);
    // Each table is counted three times: the school's rows of this period must be gone, those of
    // P-1 and of the other school must remain. The two controls also prove that the table was
    // filled at all.
    for (const auto& cleared : frmCharterStatus::clearingList) {
        const QString table = QString::fromLatin1(cleared.table);
        EXPECT_EQ(rowsOf(table, School, 2), 0) << cleared.table;
        EXPECT_GT(rowsOf(table, School, 1), 0) << cleared.table;
        EXPECT_GT(rowsOf(table, OtherSchool, 2), 0) << cleared.table;
    }
    EXPECT_EQ(dependentStatusRows(School, 2), 0);
    EXPECT_EQ(dependentStatusRows(School, 1), 5);
    EXPECT_EQ(dependentStatusRows(OtherSchool, 2), 5);
    EXPECT_EQ(storedValue(QStringLiteral("NumberOfSchDayST")).toDouble(), 180.0);
    // The date lies before fiscal year 2017-18, yet with first year "NO" the save does not refuse
    // it and keeps it as stored.
    EXPECT_EQ(storedValue(QStringLiteral("InstructionCommenceDate")).toString(), u"09/01/2016");
    EXPECT_EQ(statusValue(51, QStringLiteral("NUM_ERROR")).toLong(), 0);
}

// The question comes first and the check after it, so even an answered "Yes" must not have cleared
// anything once the check refuses. Both cases run the same steps, once through the save and once
// through the close.
TEST_F(frmCharterStatusTest, ADayLimitOrCheckRefusalWritesNothingAndKeepsTheAnswers)
{
    storeCharterAttendance();
    struct Case {
        const char* days;
        bool emptyDate;
        const char* message;
    };
    // Each case breaks a single rule: 366 days with a valid date, or a valid 175 days with no
    // date.
    const Case cases[] = {
        {"366", false, "Number of school days cannot exceed the number of days in a year"},
        {"175", true, "Please enter a date between July 1st and June 30th of the current fiscal year."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        answerAll(*screen, QString::fromLatin1(c.days));
        if (c.emptyDate) {
            // "NO" empties the date box and "YES" opens it again, still empty. This gives a
            // first-year school without a date while the other answers stay valid.
            choose(*screen, "cboFirstYearYN", QStringLiteral("NO"));
            choose(*screen, "cboFirstYearYN", QStringLiteral("YES"));
        }
        const QStringList before = everything();
        // The two expectations are used up in order: first the question, then the message of the
        // refused check.
        prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
        save(*screen);
        EXPECT_EQ(lastPrompt(), QString::fromLatin1(c.message));
        EXPECT_EQ(everything(), before);
        EXPECT_TRUE(screen->isDirty());
        EXPECT_EQ(pageOf(*screen).Site_IS_Combo(), u"Independent Study");
        EXPECT_EQ(pageOf(*screen).NumberOfSchDayST(), QString::fromLatin1(c.days).toDouble());

        // Closing asks, and its refused check keeps the screen open.
        prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
        // The close runs the same save, so it needs its own pair of answers; the pair above is
        // already used.
        screen->cmdClose->click();
        EXPECT_EQ(lastPrompt(), QString::fromLatin1(c.message));
        EXPECT_TRUE(screen->isVisible());
        EXPECT_TRUE(screen->isDirty());
        EXPECT_EQ(everything(), before);
        // Leave without saving.
        prompter.expect(PromptKind::YesNo, Answer::No);
        // Answering "No" drops the changes and lets the window close, so the next case starts from
        // a new screen over an unchanged database.
        screen->cmdClose->click();
        EXPECT_FALSE(screen->isVisible());
        flushDeletedWindows();
    }
}

TEST_F(frmCharterStatusTest, ClosingWithUnsavedChangesAsksCalculatesAndClears)
{
    storeStatusRow();
    storeCharterAttendance();
    prompter.expect(PromptKind::Message); // the opening notice
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Closing without changes neither asks nor clears.
    const QStringList before = everything();
    // No prompt is scripted here, because an unchanged screen has nothing to ask about.
    screen->cmdClose->click();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(everything(), before);
    flushDeletedWindows();

    prompter.expect(PromptKind::Message); // the notice again: a new opening
    screen = openScreen();
    ASSERT_TRUE(screen);
    // The stored site type is "Site-based", so this single choice is enough to make the screen
    // dirty.
    choose(*screen, "cboSiteType", QStringLiteral("Combination"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdClose->click();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(prompter.prompts().back().text, frmCharterStatus::SaveQuestion);
    EXPECT_EQ(storedValue(QStringLiteral("SiteType")).toString(), u"Combination");
    // One table with a single row per owner and one with two are checked here; the test of the
    // plain save goes through the whole list.
    EXPECT_EQ(rowsOf(QStringLiteral("AttCs"), School, 2), 0);
    EXPECT_EQ(rowsOf(QStringLiteral("CS_BA"), School, 2), 0);
    EXPECT_GT(rowsOf(QStringLiteral("CS_BA"), School, 1), 0);
    EXPECT_EQ(dependentStatusRows(School, 2), 0);
    EXPECT_FALSE(statusValue(51, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    // Saving through the close sets the modification date but no edit check date, unlike the save
    // from the screen, which writes both alike.
    EXPECT_TRUE(statusValue(51, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    EXPECT_FALSE(core::gEntryFormActivated);
}

TEST_F(frmCharterStatusTest, AFailingDeleteOfTheClearingLeavesEveryTableAndStatusRowAsBefore)
{
    storeStatusRow();
    storeCharterAttendance();
    // The trigger fires for each row to be deleted, so it needs the attendance rows stored above;
    // on an empty table the delete would succeed. Deletes already done in other tables must be
    // taken back when this one aborts.
    execute(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON AttCsFundADA "
                           "BEGIN SELECT RAISE(ABORT, 'refused for the test'); END"));
    prompter.expect(PromptKind::Message); // the opening notice
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    choose(*screen, "cboSiteType", QStringLiteral("Combination"));
    const QStringList before = everything();

    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    // The failure shows up twice: as an error report, answered here with Ignore, and as a message
    // to the user, scripted in the line above.
    errors.expect(ErrorAction::Ignore);
    save(*screen);
    EXPECT_EQ(lastPrompt(), u"The data could not be saved. The screen keeps what you entered.");
    // The dump covers the status row as well, so the new site type must not have been written
    // ahead of the failed clearing.
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(screen->isDirty());

    // The delete fails the same way and changes nothing either.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    errors.expect(ErrorAction::Ignore);
    screen->cmdDelete->click();
    EXPECT_EQ(lastPrompt(), u"The data could not be deleted.");
    EXPECT_EQ(everything(), before);
}

TEST_F(frmCharterStatusTest, DeleteRemovesTheRowResetsTheStatusRowsAndLeavesNothingPending)
{
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Without a stored row the delete only gives a message and does not ask for confirmation.
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(lastPrompt(), u"No record(s) to delete");

    // Saved in the corrected P-2 mode, then deleted: the close records no correction.
    setPeriod(2, QStringLiteral("PY_P2"));
    answerAll(*screen);
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message); // the reminder
    save(*screen);
    // Confirms that the period code PY_P2 has turned the correction mode on; otherwise the quiet
    // close at the end would prove nothing about corrections.
    ASSERT_TRUE(core::gPYCorrectionMode);
    // Stored after the save, because the save would have cleared these rows before the delete
    // could be tested on them.
    storeCharterAttendance();
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "PERIOD_ID, FORM_NAME, FORM_NOTE) VALUES (?, ?, ?, ?, 2, 'CharterStatus', 'a note')"),
        {Year, County, District, School});

    // First the refusal: the row must still be there after "No".
    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().title, u"Delete?");
    EXPECT_EQ(rowsOf(QStringLiteral("CharterStatus"), School, 2), 1);

    // Set to a value other than 0 again, so that the reset by the delete can be told from the one
    // by the earlier save.
    core::gMultiTrackInUse = -1;
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(lastPrompt(), u"Do you really want to delete?");
    EXPECT_EQ(rowsOf(QStringLiteral("CharterStatus"), School, 2), 0);
    EXPECT_EQ(rowsOf(QStringLiteral("AttCsTrack"), School, 2), 0);
    EXPECT_GT(rowsOf(QStringLiteral("AttCsTrack"), School, 1), 0);
    EXPECT_EQ(rowsOf(QStringLiteral("MULV_FORM_NOTES"), School, 2), 0);
    EXPECT_TRUE(statusValue(51, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_TRUE(statusValue(507, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    // The delete treats the dependent forms differently from a save: the save removes their status
    // rows, while here the row of form 507 stays, with its certificate number emptied and its
    // correction mark at "No".
    EXPECT_EQ(statusValue(507, QStringLiteral("PY_FORMS_CORRECTED")).toString(), u"No");
    EXPECT_EQ(core::gMultiTrackInUse, 0);
    // The page has to be emptied together with the row, and without counting as a change, or the
    // close below would ask to save.
    EXPECT_EQ(pageOf(*screen).CeaseYN() + pageOf(*screen).Site_IS_Combo(), u"");
    EXPECT_EQ(pageOf(*screen).NumberOfSchDayST(), 0.0);
    EXPECT_EQ(pageOf(*screen).InstructionCommenceDate(), u"__/__/____");
    EXPECT_FALSE(screen->isDirty());

    // No correction question and no status row written back.
    screen->cmdClose->click();
    EXPECT_FALSE(screen->isVisible());
    // The close must not write the status row again, so the certificate number is still null
    // afterwards.
    EXPECT_TRUE(statusValue(51, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
}

TEST_F(frmCharterStatusTest, OpensAndCancelsToTheStoredAnswersWhateverTheyClose)
{
    // Null answers stay unanswered (multiple tracks: "NO"); an unknown site type too.
    execute(QStringLiteral("INSERT INTO CharterStatus (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "CeaseOperationYN, FirstYearOfOperationYN, InstructionCommenceDate, IsMulti, "
                           "NumberOfSchDayST, SiteType) VALUES (?, 2, ?, ?, ?, NULL, 0, '08/15/2017', NULL, 180, "
                           "'Online')"),
        {Year, County, District, School});
    prompter.expect(PromptKind::Message); // the opening notice
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    const ctlCharterStatus_1& page = pageOf(*screen);
    EXPECT_EQ(page.CeaseYN(), u"");
    EXPECT_EQ(page.FirstYearYN(), u"NO");
    EXPECT_EQ(page.Single_Multi(), u"NO");
    EXPECT_EQ(page.Site_IS_Combo(), u"");
    // The boxes show what is stored although the answers close them.
    EXPECT_EQ(page.InstructionCommenceDate(), u"08/15/2017");
    // First year "NO" disables the box, but opening the screen must not empty it, as the stored
    // date is still to be seen.
    EXPECT_FALSE(page.control(QStringLiteral("InstructionCommenceDate"))->isEnabled());
    EXPECT_EQ(page.NumberOfSchDayST(), 180.0);
    EXPECT_FALSE(screen->isDirty());

    choose(*screen, "cboMulti", QStringLiteral("YES"));
    choose(*screen, "cboSiteType", QStringLiteral("Combination"));
    EXPECT_TRUE(screen->isDirty());
    // Any value other than 0 will do here; the check at the end shows that the cancel sets it
    // back.
    core::gTrackChangeRefused = -1;
    // The stored values are copied onto a page that already holds other answers, so the result
    // differs from a fresh opening: the order of copying decides which boxes the answers empty
    // again.
    screen->cmdCancel->click();
    EXPECT_EQ(page.Single_Multi(), u"NO");
    EXPECT_EQ(page.Site_IS_Combo(), u"Combination"); // a stored site type that is none of the three leaves it
    EXPECT_EQ(page.NumberOfSchDayST(), 180.0);       // written back after the answers
    EXPECT_EQ(page.InstructionCommenceDate(), u"__/__/____"); // first year "NO" empties it after the copy
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(core::gTrackChangeRefused, 0);
}
