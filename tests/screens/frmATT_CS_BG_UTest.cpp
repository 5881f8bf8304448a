/*
 * Works the block-grant screen of one charter school through its controls and compares the tables,
 * status rows, prompts and shared globals with what is expected. A school has up to two lines,
 * type 1 for residents and type 11 for non residents, beside a type 2 row that holds its answers
 * and is not counted as a line. Tests store rows first, then open the screen, edit, save or
 * delete, and read back with SQL. The period and the school must be selected before the screen
 * opens, and prompts must be queued before the action that raises them.
 */
#include "screens/charter/ATT_CS_BG_U/frmATT_CS_BG_U.h"

#include "core/Globals.h"
#include "core/ctlTabCombo.h"
#include "platform/db/Recordset.h"
#include "screens/charter/ATT_CS_BG_U/BlockGrantRows.h"
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_3.h"
#include "screens/charter/ATT_CS_BG_U/ctlAttCsBgu.h"
#include "screens/dialogs/frmNewRec.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/PageWalk.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/TextFits.h"

#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::ctlATT_CS_BG_U_3;
using screens::charter::ctlAttCsBgu;
using screens::charter::frmATT_CS_BG_U;
namespace rows = screens::charter::BlockGrantRows;

const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
// The dialog's list is searched for exactly this text, and the title shown for the line is built
// from it, so a change of wording touches both.
const QString Resident = QStringLiteral("Average Daily Attendance and Days of Operation - Resident");
const QString NonResident = QStringLiteral("Average Daily Attendance and Days of Operation - Non Resident");
const QString ResidentTitle = QStringLiteral("Block Grant Unified    -    ") + Resident;
const QString NonResidentTitle = QStringLiteral("Block Grant Unified    -    ") + NonResident;
const QString Passed = QStringLiteral("The data has passed the edit check process");
// The SQL in storeLine and storeStatus spells out the same three ids, so a change here has to be
// made there too.
constexpr qint32 County = 51;
constexpr qint32 District = 61040;
constexpr qint32 School = 5130031;

// Answers the next new-record dialog as the user does: picks the kind and
// presses "Add Record"; with `thenCancel` (a kind the school has already) the
// refusal is read and "Cancel" pressed.
void answerLineDialog(const QString& kind, bool thenCancel = false)
{
    // The click that opens the dialog does not return until the dialog is closed, so the answer
    // has to come from a timer that fires inside the dialog's own event loop. The timer must be
    // started before that click, and it captures copies because this function has returned by the
    // time it fires.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, kind, thenCancel] {
        auto* dialog = qobject_cast<screens::dialogs::frmNewRec*>(QApplication::activeModalWidget());
        // Until a visible frmNewRec is the active modal window the tick does nothing and the timer
        // tries again 5 ms later.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopping comes before the clicks, since a click can run a nested event loop in which
        // another tick would answer a second time. The timer is running its own handler here, so
        // it is deleted later and not at once.
        timer->stop();
        timer->deleteLater();
        // findText gives -1 for a kind that is not listed, which would leave the box without a
        // selection.
        dialog->Combo1->setCurrentIndex(dialog->Combo1->findText(kind));
        dialog->cmdAddNew->click();
        if (thenCancel)
            dialog->cmdCancel->click();
    });
    timer->start();
}

// Quarry Hill Discovery Charter, a charter school of a unified district,
// keeps its block-grant lines.
class frmATT_CS_BG_UTest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Priya Raman"));
        usePeriod(1);
    }
    // These globals outlive the screen, so a value left by one test, such as a required-days flag
    // of -1, would still be set when the next test opens its screen.
    void TearDown() override
    {
        core::gCeaseOperationYes = 0;
        core::gDaysOfOperationRequired = 0;
        core::gBlockGrantType = 0;
        core::gTrackChangeRefused = 0;
        ProgramFixture::TearDown();
    }

    // The screen is selected again after each change of period, so the selection is made under the
    // new one. Call this before open().
    void usePeriod(qint32 period)
    {
        setPeriod(period);
        selectScreen(QStringLiteral("ATT_CS_BG_U"), {County, District, School});
    }

    // Pass true when the school has no lines: the screen then shows the Add New prompt while it is
    // opening, so the message has to be expected beforehand.
    std::unique_ptr<frmATT_CS_BG_U> open(bool empty = false)
    {
        if (empty)
            prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmATT_CS_BG_U>();
        if (empty) {
            // The last prompt is the one compared. value() yields an empty string for an index out
            // of range, so a missing message fails the comparison and does not read past the list.
            EXPECT_EQ(tests::messagesOf(prompter).value(int(prompter.prompts().size()) - 1), AddNewPrompt);
        }
        return screen;
    }

    // The dialog's answer is prepared before the click that opens it. The dialog takes the
    // activation away, so the screen is made the active window again before a test types into it.
    void addLine(frmATT_CS_BG_U& screen, const QString& kind)
    {
        answerLineDialog(kind);
        screen.cmdAddNew->click();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    // A stored line of the school with the given figures.
    void storeLine(qint32 type, const std::vector<std::pair<QString, Value>>& figures = {}, qint32 period = 1)
    {
        // Column names cannot be bound, so they are joined into the statement, while their values
        // go in as parameters. With {{"Kinder1", 4.0}} the list gains one column and one
        // placeholder, and the values become period, type, 4.0. Columns that are not named keep
        // the table's default.
        QString columns = QStringLiteral("FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                         "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO");
        QString places = QStringLiteral("2017, ?, 51, 61040, 5130031, 51, 61040, ?, 45");
        // Period and type come first because they fill the first two placeholders; the figures
        // follow in the order their columns are added.
        std::vector<Value> values{period, type};
        for (const auto& [column, value] : figures) {
            columns += QStringLiteral(", ") + column;
            places += QStringLiteral(", ?");
            values.push_back(value);
        }
        execute(QStringLiteral("INSERT INTO ATT_CS_BG_U (%1) VALUES (%2)").arg(columns, places), values);
    }
    // Type 2 is the row of the school's own answers: OptionDay for having ceased operation and
    // Dater for the first-year date.
    void storeSchoolRow(qint32 optionDay, const QString& dater, qint32 period = 1)
    {
        storeLine(2, {{QStringLiteral("OptionDay"), optionDay}, {QStringLiteral("Dater"), dater}}, period);
    }

    // Reads in the period currently set, so a test that stores rows for another period has to call
    // usePeriod first.
    Value lineValue(qint32 type, const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM ATT_CS_BG_U WHERE PERIOD_ID = ? AND TYPE = ?").arg(column),
            {core::gGlobalParam.ReportPeriod, type});
    }
    // Gives each row as type/form/county/district, ordered by type and parted by blanks. One
    // comparison thus shows missing, extra and duplicate rows at once, and an empty table gives an
    // empty string. Rows of all periods are included.
    QString storedTypes()
    {
        QStringList types;
        auto read = core::gAdoUtils->Conn().query(
            QStringLiteral("SELECT TYPE, FORM_NO, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID FROM ATT_CS_BG_U ORDER BY TYPE"));
        for (; !read->eof(); read->moveNext())
            types << QStringLiteral("%1/%2/%3/%4")
                         .arg(read->value(0).toLong())
                         .arg(read->value(1).toLong())
                         .arg(read->value(2).toLong())
                         .arg(read->value(3).toLong());
        return types.join(u' ');
    }
    // The text supplies the last six columns in order: records, errors, warnings, certificate,
    // modified date, check date. It is pasted in as SQL, so dates need their quotes and NULL can
    // be written as such. An existing row with the same key is replaced.
    void storeStatus(qint32 formNo, qint32 period, const QString& values)
    {
        execute(QStringLiteral("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, CERTIFICATE_NUMBER, "
                               "LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE) VALUES (2017, ?, 51, 61040, 5130031, ?, %1)")
                    .arg(values),
            {period, formNo});
    }
    // The period is a parameter, unlike in lineValue, because a save in one period is also checked
    // for its effect on the status rows of others.
    Value status(qint32 formNo, qint32 period, const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE PERIOD_ID = ? AND FORM_NO = ? "
                                     "AND SCHOOL_ID = 5130031")
                          .arg(column),
            {period, formNo});
    }

    // Without lines the text is " 0 of 0 " with a blank at either end; with lines it has none, as
    // in "1 of 2".
    static QString counter(const frmATT_CS_BG_U& screen) { return screen.Text2->text(); }
};

} // namespace

TEST_F(frmATT_CS_BG_UTest, AddsBothLinesAndKeepsThreeRowsOverRepeatedSaves)
{
    auto screen = open(true);
    ASSERT_TRUE(screen);
    EXPECT_EQ(counter(*screen), u" 0 of 0 ");
    EXPECT_EQ(screen->lblTitle->text(), u"");
    EXPECT_FALSE(screen->gradeSpanPage()->isEnabled());
    EXPECT_FALSE(screen->daysPage()->isEnabled());
    // With no lines and outside Annual, both questions start out answered No.
    EXPECT_TRUE(screen->gradeSpanPage()->optionFirstYearNo());
    EXPECT_TRUE(screen->gradeSpanPage()->optionDayNo());

    addLine(*screen, Resident);
    EXPECT_EQ(screen->lblTitle->text(), ResidentTitle);
    EXPECT_EQ(counter(*screen), u"1 of 1");
    EXPECT_TRUE(screen->isDirty());
    EXPECT_TRUE(screen->gradeSpanPage()->isVisible()) << "Add New shows the first page";
    tests::typeInto(*screen, QStringLiteral("Kinder1"), QStringLiteral("12.5"));
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Kinder1")), 12.5);
    save(*screen);
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(lineValue(1, QStringLiteral("Kinder1")).toDouble(), 12.5);
    EXPECT_TRUE(screen->cmdAddNew->isEnabled());
    EXPECT_EQ(counter(*screen), u"1 of 1");
    // One added line gives two rows, because the save also writes the type 2 row of the school.
    EXPECT_EQ(storedTypes(), u"1/45/51/61040 2/45/51/61040");

    addLine(*screen, NonResident);
    EXPECT_EQ(screen->lblTitle->text(), NonResidentTitle);
    EXPECT_EQ(counter(*screen), u"2 of 2");
    tests::typeInto(*screen, QStringLiteral("G1to31"), QStringLiteral("7"));
    save(*screen);

    // A second line of a kind is refused by the dialog; the line shown keeps its kind.
    prompter.expect(PromptKind::Message);
    // addLine is not used here because this dialog has to be cancelled after its refusal, and the
    // refusal message must already be expected.
    answerLineDialog(Resident, true);
    screen->cmdAddNew->click();
    EXPECT_EQ(tests::messagesOf(prompter).last(), u"Record already exists for this selection");
    // The global follows the line shown, so the refused kind must not leave its 1 here.
    EXPECT_EQ(core::gBlockGrantType, 11);
    EXPECT_EQ(counter(*screen), u"2 of 2");

    // Saving twice with nothing changed must update the rows in place; an insert would show as a
    // repeated entry in storedTypes.
    save(*screen);
    save(*screen);
    EXPECT_EQ(storedTypes(), u"1/45/51/61040 2/45/51/61040 11/45/51/61040");
    EXPECT_EQ(lineValue(1, QStringLiteral("Kinder1")).toDouble(), 12.5);
    EXPECT_EQ(lineValue(11, QStringLiteral("G1to31")).toDouble(), 7.0);
    EXPECT_EQ(lineValue(2, QStringLiteral("Kinder1")).toDouble(), 0.0) << "the school's row holds its answers only";
    EXPECT_EQ(status(45, 1, QStringLiteral("NUM_RECORD")).toLong(), 2) << "the school's row is no record";
    EXPECT_FALSE(status(45, 1, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_NE(lineValue(1, QStringLiteral("CERT_KEY")).toLong(), 0);

    // Going back shows that the first line kept its 12.5 and that the global changes with the
    // line, from 11 to 1.
    screen->cmdMoveFirst->click();
    EXPECT_EQ(screen->lblTitle->text(), ResidentTitle);
    EXPECT_EQ(counter(*screen), u"1 of 2");
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Kinder1")), 12.5);
    EXPECT_EQ(core::gBlockGrantType, 1);
}

TEST_F(frmATT_CS_BG_UTest, MovesShowEachLineOnBothPagesAndCancelShowsItAsStored)
{
    storeSchoolRow(1, QStringLiteral("08/15/2017"));
    // The only days are in the single-track column, so the days page opens on single track with
    // 180.
    storeLine(1, {{"Kinder1", 4.0}, {"NumberOfSchDayST", 180.0}, {"ChkQ47", 0}, {"OptionDay", 1}});
    // Days on track C only: the page shows track A.
    storeLine(11, {{"CNumberOfSchDayMT", 170.0}, {"AKADA", 3.5}, {"CKADA", 9.0}, {"ChkQ47", 1}, {"OptionDay", 1}});
    auto screen = open();
    ASSERT_TRUE(screen);
    ctlAttCsBgu* first = screen->gradeSpanPage();
    ctlATT_CS_BG_U_3* days = screen->daysPage();
    EXPECT_TRUE(first->optionFirstYearYes());
    EXPECT_EQ(first->Dater(), u"08/15/2017");
    EXPECT_TRUE(first->optionDayYes());
    // The flags use -1 for yes and 0 for no; this one comes from the stored OptionDay of 1.
    EXPECT_EQ(core::gCeaseOperationYes, -1);
    EXPECT_EQ(counter(*screen), u"1 of 2");
    EXPECT_EQ(screen->lblTitle->text(), ResidentTitle);
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Kinder1")), 4.0);
    EXPECT_TRUE(days->SingleTrack());
    EXPECT_EQ(days->NumberOfSchDayST(), 180.0);
    EXPECT_FALSE(screen->cmdMoveFirst->isEnabled());
    EXPECT_TRUE(screen->cmdMoveNext->isEnabled());

    screen->cmdMoveNext->click();
    EXPECT_EQ(counter(*screen), u"2 of 2");
    EXPECT_EQ(screen->lblTitle->text(), NonResidentTitle);
    EXPECT_EQ(core::gBlockGrantType, 11);
    // Days stored under a track column switch the page to multi-track, although they belong to
    // track C and the page starts on track A.
    EXPECT_TRUE(days->MultiTrack());
    EXPECT_EQ(days->SelectedTrack(), u"Track A");
    // The page names its boxes without the track letter. KADA shows AKADA, here 3.5, on track A
    // and CKADA, here 9.0, on track C.
    EXPECT_EQ(days->value(QStringLiteral("KADA")), 3.5);
    EXPECT_EQ(days->Q47(), 1);
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Kinder1")), 0.0);
    EXPECT_TRUE(screen->cmdMovePrevious->isEnabled());
    EXPECT_FALSE(screen->cmdMoveLast->isEnabled());

    // A track chosen while nothing is edited shows that track's figures.
    days->setSelectedTrack(QStringLiteral("Track C"));
    EXPECT_EQ(days->value(QStringLiteral("KADA")), 9.0);
    EXPECT_EQ(days->value(QStringLiteral("NumberOfSchDayMT")), 170.0);
    // Over an edit another track is refused and the shown one put back.
    screen->ctlTabCombo1->NextControl();
    // The days page has to be the visible one before its boxes can be typed into.
    ASSERT_TRUE(days->isVisible());
    tests::typeInto(*screen, QStringLiteral("G1to3ADA"), QStringLiteral("2.25"));
    days->setSelectedTrack(QStringLiteral("Track D"));
    EXPECT_EQ(days->SelectedTrack(), u"Track C");
    EXPECT_EQ(days->value(QStringLiteral("G1to3ADA")), 2.25);
    // The refusal is recorded in this global, which the Cancel below has to set back to 0.
    EXPECT_EQ(core::gTrackChangeRefused, -1);
    EXPECT_FALSE(screen->cmdMovePrevious->isEnabled()) << "an edit holds the line";
    EXPECT_FALSE(screen->cmdAddNew->isEnabled());

    screen->cmdCancel->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(core::gTrackChangeRefused, 0);
    // Cancel loads the line afresh and so returns to track A, even though track C was chosen
    // before the edit began.
    EXPECT_EQ(days->SelectedTrack(), u"Track A");
    EXPECT_EQ(days->value(QStringLiteral("G1to3ADA")), 0.0);
    EXPECT_EQ(counter(*screen), u"2 of 2");
    EXPECT_TRUE(screen->cmdMovePrevious->isEnabled());
}

TEST_F(frmATT_CS_BG_UTest, AddNewTakesTheSchoolAnswersOfItsRow)
{
    // February 30 is no calendar date, so it counts as not being in the first year. A valid date
    // such as 09/05/2017 answers Yes, and a missing school row answers No to both questions.
    const struct {
        const char* dater;
        qint32 optionDay;
        bool firstYear;
        bool ceased;
    } cases[] = {
        {"02/30/2017", 0, false, false},
        {"09/05/2017", 1, true, true},
        {nullptr, 0, false, false}, // no school row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dater ? c.dater : "none");
        execute(QStringLiteral("DELETE FROM ATT_CS_BG_U"));
        storeLine(1);
        // The school's row as the screen opens is the opposite of the case.
        storeSchoolRow(c.ceased ? 0 : 1, c.firstYear ? rows::EmptyDate : QStringLiteral("08/15/2017"));
        auto screen = open();
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->gradeSpanPage()->optionFirstYearYes(), !c.firstYear);
        // The row is replaced while the screen is open. Since it opened with the opposite answers,
        // the right ones can appear after Add New only if the stored row is read again.
        execute(QStringLiteral("DELETE FROM ATT_CS_BG_U WHERE TYPE = 2"));
        if (c.dater)
            storeSchoolRow(c.optionDay, QString::fromLatin1(c.dater));
        // Opened with lines, outside Annual: choosing Yes reminds of the days.
        if (c.ceased)
            prompter.expect(PromptKind::Message);
        addLine(*screen, NonResident);
        if (c.ceased) {
            EXPECT_EQ(prompter.prompts().back().text, frmATT_CS_BG_U::DaysReminder);
        }
        EXPECT_EQ(counter(*screen), u"2 of 2");
        EXPECT_EQ(screen->lblTitle->text(), NonResidentTitle);
        EXPECT_EQ(screen->gradeSpanPage()->optionFirstYearYes(), c.firstYear);
        EXPECT_EQ(screen->gradeSpanPage()->optionDayYes(), c.ceased);
        // The days become required with the Yes that Add New takes over, just as if the user had
        // chosen it.
        EXPECT_EQ(core::gDaysOfOperationRequired, c.ceased ? -1 : 0);
        if (c.firstYear) {
            EXPECT_EQ(screen->gradeSpanPage()->Dater(), QString::fromLatin1(c.dater));
        }
        screen->cmdCancel->click();
        EXPECT_EQ(counter(*screen), u"1 of 1") << "Cancel drops the new line";
        EXPECT_EQ(screen->lblTitle->text(), ResidentTitle);
        EXPECT_FALSE(screen->isDirty());
    }
}

TEST_F(frmATT_CS_BG_UTest, DeletesALineThenTheLastWithTheSchoolRowNoteAndStatus)
{
    storeSchoolRow(0, rows::EmptyDate);
    storeLine(1, {{"Kinder1", 4.0}});
    storeLine(11, {{"Kinder1", 6.0}});
    // Certificate 77 is a marker: once a line is deleted the status must carry another number.
    storeStatus(45, 1, QStringLiteral("2, 0, 0, 77, '2017-10-02T09:00:00', '2017-10-02T09:00:00'"));
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (51, 61040, 5130031, 2017, 1, 'ATT_CS_BG_U', 'a note')"));
    auto screen = open();
    ASSERT_TRUE(screen);

    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdDelete->click();
    EXPECT_EQ(storedTypes(), u"1/45/51/61040 2/45/51/61040 11/45/51/61040") << "No keeps the line";

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, u"Do you really want to delete?");
    // While another line remains, the school's type 2 row stays and the screen moves to that line.
    EXPECT_EQ(storedTypes(), u"2/45/51/61040 11/45/51/61040");
    EXPECT_EQ(counter(*screen), u"1 of 1");
    EXPECT_EQ(screen->lblTitle->text(), NonResidentTitle);
    EXPECT_EQ(core::gBlockGrantType, 11);
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Kinder1")), 6.0);
    EXPECT_EQ(status(45, 1, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_NE(status(45, 1, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), 77);
    // The note belongs to the school's form as a whole, so it stays until the last line is
    // deleted.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 1);
    EXPECT_FALSE(screen->isDirty());

    // Two prompts come from one click, first the question and then the Add New message for the now
    // empty screen, and they are queued in that order.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, AddNewPrompt);
    // The last line takes the school's row, the status figures and the note with it, so nothing of
    // the form is left for this school.
    EXPECT_EQ(storedTypes(), u"");
    EXPECT_EQ(counter(*screen), u" 0 of 0 ");
    EXPECT_EQ(screen->lblTitle->text(), u"");
    EXPECT_EQ(core::gBlockGrantType, 0);
    EXPECT_TRUE(status(45, 1, QStringLiteral("NUM_RECORD")).isNull());
    EXPECT_TRUE(status(45, 1, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 0);
    EXPECT_TRUE(screen->cmdAddNew->isEnabled());
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
    EXPECT_FALSE(screen->gradeSpanPage()->isEnabled());
}

// The track columns by the cease-operation answer.
TEST_F(frmATT_CS_BG_UTest, StoresTheChosenTrackOnlyWhenTheSchoolCeasedOperation)
{
    for (const qint32 ceased : {1, 0}) {
        SCOPED_TRACE(ceased);
        execute(QStringLiteral("DELETE FROM ATT_CS_BG_U"));
        storeSchoolRow(ceased, QStringLiteral("08/15/2017"));
        // The line starts with figures on tracks A and B and none on C or D, so the save can be
        // seen to write one track, keep others and fill an empty one.
        storeLine(1, {{"BNumberOfSchDayMT", 150.0}, {"BKADA", 2.0}, {"AKADA", 1.5}, {"OptionDay", ceased},
                         {"Dater", "08/15/2017"}});
        auto screen = open();
        ASSERT_TRUE(screen);
        ctlATT_CS_BG_U_3* days = screen->daysPage();
        if (ceased) {
            ASSERT_TRUE(days->MultiTrack());
            // Track C is chosen before anything is typed, because a change of track is refused
            // once there is an edit.
            days->setSelectedTrack(QStringLiteral("Track C"));
            tests::typeInto(*screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("160"));
            tests::typeInto(*screen, QStringLiteral("KADA"), QStringLiteral("6.5"));
        } else {
            EXPECT_FALSE(days->MultiTrack()) << "a school that did not cease shows no days";
            tests::typeInto(*screen, QStringLiteral("Kinder1"), QStringLiteral("3"));
        }
        save(*screen);
        EXPECT_FALSE(screen->isDirty());
        if (ceased) {
            EXPECT_EQ(lineValue(1, QStringLiteral("CKADA")).toDouble(), 6.5);
            EXPECT_EQ(lineValue(1, QStringLiteral("CNumberOfSchDayMT")).toDouble(), 160.0);
            EXPECT_EQ(lineValue(1, QStringLiteral("BKADA")).toDouble(), 2.0) << "another track is kept";
            EXPECT_EQ(lineValue(1, QStringLiteral("AKADA")).toDouble(), 1.5);
            EXPECT_FALSE(lineValue(1, QStringLiteral("DKADA")).isNull()) << "a Null becomes 0";
            EXPECT_EQ(lineValue(1, QStringLiteral("DKADA")).toDouble(), 0.0);
        } else {
            // For a school that did not cease, the save sets the day columns to 0, including the
            // 150, 2.0 and 1.5 stored above.
            for (const char* column : {"BNumberOfSchDayMT", "BKADA", "AKADA", "CKADA", "NumberOfSchDayST"}) {
                EXPECT_EQ(lineValue(1, QString::fromLatin1(column)).toDouble(), 0.0) << column;
            }
            EXPECT_EQ(lineValue(1, QStringLiteral("Kinder1")).toDouble(), 3.0) << "the first page is kept";
        }
        // The two answers are written to the line as well as to the school's type 2 row, so the
        // copies agree after a save.
        for (const qint32 type : {1, 2}) {
            EXPECT_EQ(lineValue(type, QStringLiteral("OptionDay")).toLong(), ceased) << type;
            EXPECT_EQ(lineValue(type, QStringLiteral("Dater")).toString(), u"08/15/2017") << type;
        }
    }
}

// The save checks refuse in their order; a refusal writes nothing and keeps the edits.
TEST_F(frmATT_CS_BG_UTest, TheSaveChecksRefuseWithTheFirstFailureAndWriteNothing)
{
    // Each case starts from a stored line with both questions answered No and brings about its
    // failure in arrange. The reminded flag marks the cases where arrange answers Yes to the
    // cease-operation question, which raises a reminder of its own.
    const struct {
        const char* name;
        qint32 period;
        std::function<void(frmATT_CS_BG_U&)> arrange;
        const char* message;
        bool reminded;
    } cases[] = {
        {"Annual without a track", 3, [](frmATT_CS_BG_U&) {}, "Please select a track", false},
        {"ceased without a track, a bad date too", 1,
            [](frmATT_CS_BG_U& s) {
                // Track and date are both missing here. The track message appears, which shows
                // that the track is checked before the date.
                s.gradeSpanPage()->option("OpDayYes")->click();
                s.gradeSpanPage()->option("OptFirstYearYes")->click();
            },
            "Please select a track", true},
        {"ceased without days", 1,
            [](frmATT_CS_BG_U& s) {
                // With a track chosen the first check passes, and the missing number of days is
                // what refuses the save.
                s.gradeSpanPage()->option("OpDayYes")->click();
                s.daysPage()->option("optSingleTrack")->click();
            },
            "Days of Operation must be reported", true},
        {"first year without a date", 1, [](frmATT_CS_BG_U& s) { s.gradeSpanPage()->option("OptFirstYearYes")->click(); },
            "Invalid date provided", false},
        {"first year on no calendar date", 1,
            [](frmATT_CS_BG_U& s) {
                s.gradeSpanPage()->option("OptFirstYearYes")->click();
                s.gradeSpanPage()->setDater(QStringLiteral("02/30/2018"));
            },
            "Invalid date provided", false},
        {"first year outside the fiscal year", 1,
            [](frmATT_CS_BG_U& s) {
                s.gradeSpanPage()->option("OptFirstYearYes")->click();
                // The fiscal year runs from July 1, 2017 to June 30, 2018, so this date is one day
                // too late.
                s.gradeSpanPage()->setDater(QStringLiteral("07/01/2018"));
            },
            "Date Range must be between July 1st and June 30th of the current fiscal year.", false},
        {"first year unanswered", 1, [](frmATT_CS_BG_U& s) { s.gradeSpanPage()->setOptionFirstYearNo(false); },
            "Please respond to the question: Is this Charter School in its First Year of Operation?", false},
        {"cease operation unanswered", 1, [](frmATT_CS_BG_U& s) { s.gradeSpanPage()->setOptionDayNo(false); },
            "Please answer the question Did the charter school cease operation during the fiscal year?", false},
        {"Annual multi-track without P-2 figures", 3,
            [](frmATT_CS_BG_U& s) {
                // Rows are stored for period 3 only, so there is nothing from the second period to
                // set the tracks against.
                s.daysPage()->option("optMultiTrack")->click();
                s.daysPage()->setNumberOfSchDayMT(180);
            },
            "Data not available for second period. No data should be reported in the tracks.\r\n"
            "Cannot Save Record(s) now.",
            false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("DELETE FROM ATT_CS_BG_U"));
        usePeriod(c.period);
        storeSchoolRow(0, rows::EmptyDate, c.period);
        storeLine(1, {{"Kinder1", 1.0}}, c.period);
        auto screen = open();
        ASSERT_TRUE(screen);
        if (c.reminded)
            prompter.expect(PromptKind::Message);
        c.arrange(*screen);
        if (c.reminded) {
            EXPECT_EQ(prompter.prompts().back().text, frmATT_CS_BG_U::DaysReminder);
        }
        tests::typeInto(*screen, QStringLiteral("Kinder1"), QStringLiteral("8"));
        // Taken after the edits and before the first attempt, so the comparison at the end covers
        // both the refused save and the refused close.
        const QStringList before = dump(QStringLiteral("ATT_CS_BG_U")) + dump(QStringLiteral("LEA_FORMS_STATUS"));

        prompter.expect(PromptKind::Message);
        save(*screen);
        EXPECT_EQ(prompter.prompts().back().text, QString::fromLatin1(c.message));
        EXPECT_TRUE(screen->isDirty());
        EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Kinder1")), 8.0) << "the edit stays";

        // A close that saves is refused the same way and stays open.
        prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
        // The close asks whether to save, gets a Yes, and then meets the same refusal, which is
        // why two prompts are queued for one click.
        screen->cmdClose->click();
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(dump(QStringLiteral("ATT_CS_BG_U")) + dump(QStringLiteral("LEA_FORMS_STATUS")), before);
    }
}

// Every save makes the basic aid supplement's check due again; a P-2 save
// also this form's Annual check.
TEST_F(frmATT_CS_BG_UTest, ASaveResetsTheDependentChecksByPeriod)
{
    const struct {
        qint32 period;
        bool annualReset;
    } cases[] = {{1, false}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        execute(QStringLiteral("DELETE FROM ATT_CS_BG_U"));
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS"));
        usePeriod(c.period);
        storeSchoolRow(0, rows::EmptyDate, c.period);
        storeLine(1, {{"Kinder1", 1.0}}, c.period);
        // All three periods start with a check date, so losing it in the saved period and keeping
        // it in the other two can both be seen.
        for (const qint32 period : {1, 2, 3})
            storeStatus(50, period, QStringLiteral("1, 0, 0, 5, '2017-10-02T09:00:00', '2017-10-03T09:00:00'"));
        // The 3 errors and 2 warnings are there to be cleared: a save in period 2 sets both to 0,
        // and a save in period 1 leaves them.
        storeStatus(45, 3, QStringLiteral("1, 3, 2, 5, '2017-10-02T09:00:00', '2017-10-03T09:00:00'"));
        auto screen = open();
        ASSERT_TRUE(screen);
        // At Annual a save without a track is refused, so one has to be chosen for the save to go
        // through.
        if (c.period == 3)
            screen->daysPage()->option("optSingleTrack")->click();
        save(*screen);
        ASSERT_FALSE(screen->isDirty());
        for (const qint32 period : {1, 2, 3}) {
            EXPECT_EQ(status(50, period, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull(), period == c.period)
                << period;
        }
        EXPECT_EQ(status(45, 3, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull(), c.annualReset);
        // In period 3 this status row is the one the save itself writes, so the seeded counts say
        // nothing about a reset and are not compared.
        if (c.period != 3) {
            EXPECT_EQ(status(45, 3, QStringLiteral("NUM_ERROR")).toLong(), c.annualReset ? 0 : 3);
            EXPECT_EQ(status(45, 3, QStringLiteral("NUM_WARNING")).toLong(), c.annualReset ? 0 : 2);
        }
    }
}

// Check/Save at Annual runs the edit check only when P-2 passed its own.
TEST_F(frmATT_CS_BG_UTest, TheAnnualCheckWaitsForTheSecondPeriod)
{
    const struct {
        const char* name;
        // The text follows the column order of storeStatus, so the last two values are the change
        // and the check. Changed on the 3rd and checked on the 2nd does not pass; equal times do.
        const char* secondPeriod; // the P-2 status values; null: no row
        QString message;
    } cases[] = {
        {"no P-2 row", nullptr, Passed},
        {"P-2 without records", "NULL, NULL, 0, NULL, NULL, NULL", Passed},
        {"P-2 never checked", "1, 0, 0, 5, '2017-10-02T09:00:00', NULL", frmATT_CS_BG_U::PriorPeriodNotPassed},
        {"P-2 with errors", "1, 2, 0, 5, '2017-10-02T09:00:00', '2017-10-03T09:00:00'",
            frmATT_CS_BG_U::PriorPeriodNotPassed},
        {"P-2 checked before its change", "1, 0, 0, 5, '2017-10-03T09:00:00', '2017-10-02T09:00:00'",
            frmATT_CS_BG_U::PriorPeriodNotPassed},
        {"P-2 passed", "1, 0, 0, 5, '2017-10-02T09:00:00', '2017-10-02T09:00:00'",
            Passed},
    };
    usePeriod(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("DELETE FROM ATT_CS_BG_U"));
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS"));
        storeSchoolRow(0, rows::EmptyDate, 3);
        storeLine(1, {{"Kinder1", 1.0}}, 3);
        if (c.secondPeriod)
            storeStatus(45, 2, QString::fromLatin1(c.secondPeriod));
        auto screen = open();
        ASSERT_TRUE(screen);
        // The check saves first, and at Annual that save needs a track.
        screen->daysPage()->option("optSingleTrack")->click();
        prompter.expect(PromptKind::Message);
        check(*screen);
        EXPECT_EQ(prompter.prompts().back().text, c.message);
        EXPECT_FALSE(screen->isDirty()) << "the save stays done";
        const bool passed = c.message == Passed;
        // When the second period holds the check back, the record count is stored but the check
        // date stays Null, so the form still counts as unchecked.
        EXPECT_EQ(status(45, 3, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull(), !passed);
        EXPECT_EQ(status(45, 3, QStringLiteral("NUM_RECORD")).toLong(), 1);
    }
}

TEST_F(frmATT_CS_BG_UTest, PrintingHasNoReportOfItsOwn)
{
    storeSchoolRow(0, rows::EmptyDate);
    storeLine(1, {{"Kinder1", 1.0}});
    auto screen = open();
    ASSERT_TRUE(screen);
    tests::typeInto(*screen, QStringLiteral("Kinder1"), QStringLiteral("2"));
    // An unsaved edit stops the print before the missing report comes up; only after the save does
    // the second message appear.
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(print(*screen), u"");
    EXPECT_EQ(prompter.prompts().back().text, u"Current record not saved and cannot be printed");
    save(*screen);
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(print(*screen), u"");
    EXPECT_EQ(prompter.prompts().back().text, u"No report available");
}

// Tab runs from the first page's last box on to the days page, and neither
// page nor the title shows a text cut; a picture of each page is kept for
// review in the build folder (screenshots/).
TEST_F(frmATT_CS_BG_UTest, TabRunsOnToTheDaysPageAndNothingIsCut)
{
    storeSchoolRow(1, QStringLiteral("08/15/2017"));
    // The long and the negative figure, both with decimals, fill their boxes widely, so a box that
    // is too narrow shows up as cut text.
    storeLine(11, {{"ANumberOfSchDayMT", 170.0}, {"AKADA", 1234567.25}, {"Kinder1", -98765.25}, {"OptionDay", 1}});
    auto screen = open();
    ASSERT_TRUE(screen);
    // The pages are numbered from 1: 1 is the grade-span page and 2 the days page.
    ASSERT_EQ(screen->ctlTabCombo1->CurrentIndex(), 1);
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
    const QString folder = QStringLiteral(VENTRASOL_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(screen->grab().save(folder + QStringLiteral("/frmATT_CS_BG_U-1.png")));

    // The last tab stop is taken from the page's own data, so the test still starts from the right
    // box when boxes are added or reordered.
    const QStringList stops = screens_test::tabStopsFromData(*screen->gradeSpanPage());
    ASSERT_FALSE(stops.isEmpty());
    QWidget* last = screen->gradeSpanPage()->findChild<QWidget*>(stops.last());
    ASSERT_NE(last, nullptr);
    last->setFocus(Qt::TabFocusReason);
    QTest::keyClick(last, Qt::Key_Tab);
    // Lets events still waiting after the key press be handled before the page number is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->ctlTabCombo1->CurrentIndex(), 2);
    EXPECT_TRUE(screen->daysPage()->isVisible());
    EXPECT_FALSE(screen->isDirty()) << "moving on is no edit";
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
    EXPECT_TRUE(screen->grab().save(folder + QStringLiteral("/frmATT_CS_BG_U-2.png")));
}

namespace {

// A separate fixture because these steps go through the main window's lists; GoogleTest requires
// all tests of one suite to share a fixture class.
class frmATT_CS_BG_UFromMainWindow : public tests::MainWindowFixture {};

} // namespace

// No list of the main window offers the screen in this fiscal year; where a
// catalogue offers it, opening it answers that it is under process.
TEST_F(frmATT_CS_BG_UFromMainWindow, IsNotOfferedAndOtherwiseAnswersItIsUnderProcess)
{
    logOnAs(QStringLiteral("Priya Raman"));
    activateLea(QStringLiteral("Quarry Hill Unified School District"));
    EXPECT_FALSE(column(main().dgForms, QStringLiteral("FORM_NAME")).contains(u"ATT_CS_BG_U"));

    execute(QStringLiteral("UPDATE OZR_MULV_FORMS SET FY_2017 = 'Y' WHERE FORM_NAME = 'ATT_CS_BG_U'"));
    // The user logs on again after the catalogue has changed, so that what is offered is worked
    // out from the new value.
    logOnAs(QStringLiteral("Priya Raman"));
    activateLea(QStringLiteral("Quarry Hill Unified School District"));
    prompter.expect(PromptKind::Message);
    openScreen(QStringLiteral("ATT_CS_BG_U"));
    EXPECT_TRUE(lastPrompt().endsWith(u" currently under process")) << lastPrompt().toStdString();
    // The prompt takes the place of the screen, so no window of this kind may be showing.
    EXPECT_EQ(visibleWindow<frmATT_CS_BG_U>(), nullptr);
}

// A No answer clears the lines in memory only: a Yes before any save brings
// their stored days back, and a delete writes the delete alone.
TEST_F(frmATT_CS_BG_UTest, ClearedDaysAreNotWrittenUnlessSaved)
{
    // Each line has days on a different track, A for type 1 and B for type 11, so a loss can be
    // traced to the line it happened on.
    storeSchoolRow(1, rows::EmptyDate);
    storeLine(1, {{"ANumberOfSchDayMT", 150.0}, {"AKADA", 2.5}, {"OptionDay", 1}});
    storeLine(11, {{"BNumberOfSchDayMT", 160.0}, {"BKADA", 4.5}, {"OptionDay", 1}});
    auto screen = open();
    ASSERT_TRUE(screen);
    ctlATT_CS_BG_U_3* days = screen->daysPage();
    ASSERT_TRUE(days->MultiTrack());
    screen->gradeSpanPage()->option("OpDayNo")->click();
    EXPECT_FALSE(days->MultiTrack());
    prompter.expect(PromptKind::Message); // the days reminder
    // The 2.5 of track A comes back although No had taken it off the page, which shows that the
    // stored figures were still there to be read.
    screen->gradeSpanPage()->option("OpDayYes")->click();
    EXPECT_TRUE(days->MultiTrack());
    EXPECT_EQ(days->SelectedTrack(), u"Track A");
    EXPECT_EQ(days->value(QStringLiteral("KADA")), 2.5);
    tests::typeInto(*screen, QStringLiteral("Kinder1"), QStringLiteral("1"));
    save(*screen);
    ASSERT_FALSE(screen->isDirty());
    EXPECT_EQ(lineValue(11, QStringLiteral("BKADA")).toDouble(), 4.5) << "the other line keeps its tracks";
    EXPECT_EQ(lineValue(1, QStringLiteral("AKADA")).toDouble(), 2.5);

    // Cleared again, not saved: the delete leaves the other line as stored.
    screen->gradeSpanPage()->option("OpDayNo")->click();
    screen->cmdCancel->click();
    screen->gradeSpanPage()->option("OpDayNo")->click();
    screen->cmdCancel->click();
    // The school's answer is set to No behind the screen. On reopening, the lines are shown
    // without days while their stored figures remain, and a delete that also wrote the other line
    // would wipe them.
    execute(QStringLiteral("UPDATE ATT_CS_BG_U SET OptionDay = 0 WHERE TYPE = 2"));
    // The old screen is destroyed before the next is built. Assigning the result of open()
    // directly would have both alive at once.
    screen.reset();
    screen = open();
    ASSERT_TRUE(screen);
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(counter(*screen), u"1 of 1");
    EXPECT_EQ(lineValue(11, QStringLiteral("BKADA")).toDouble(), 4.5);
    EXPECT_EQ(lineValue(11, QStringLiteral("BNumberOfSchDayMT")).toDouble(), 160.0);
}

// Opened without lines at Annual the school counts as ceased: its days are required.
TEST_F(frmATT_CS_BG_UTest, AnAnnualScreenWithoutLinesAsksForDaysAndACloseSavesTheNewLine)
{
    usePeriod(3);
    auto screen = open(true);
    ASSERT_TRUE(screen);
    // No one has answered the question here. In period 3 an empty screen starts on Yes, whereas in
    // period 1 it starts on No.
    EXPECT_TRUE(screen->gradeSpanPage()->optionDayYes());
    EXPECT_EQ(core::gDaysOfOperationRequired, -1);
    EXPECT_EQ(core::gCeaseOperationYes, -1);
    addLine(*screen, Resident);
    // The days are already required, so the save on closing needs both a track and a number of
    // days; the 175 typed next satisfies the second.
    screen->daysPage()->option("optSingleTrack")->click();
    tests::typeInto(*screen, QStringLiteral("NumberOfSchDayST"), QStringLiteral("175"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdClose->click();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(prompter.prompts().back().text, u"Do you want to save the data?");
    EXPECT_EQ(lineValue(1, QStringLiteral("NumberOfSchDayST")).toDouble(), 175.0);
    // The Yes that the screen supplied by itself is stored like a chosen one, on the line and on
    // the school's row.
    EXPECT_EQ(lineValue(1, QStringLiteral("OptionDay")).toLong(), 1);
    EXPECT_EQ(lineValue(2, QStringLiteral("OptionDay")).toLong(), 1);
    EXPECT_EQ(status(45, 3, QStringLiteral("NUM_RECORD")).toLong(), 1);
}
