/*
 * Drives the charter funded ADA screen against a database and checks what it loads, saves,
 * refuses, deletes and prints. Each test calls open to set the period, the school and its charter
 * status answers, then openScreen; rows inserted between the two are there when the screen loads.
 * The row helpers share one key built from the constants and the period last given to open.
 * Prompts and print dialog choices are queued before the click that raises them, because that
 * click does not return until they are answered. Results are then read both from the screen and
 * straight from the tables.
 */
#include "screens/charter/ATTCSFUNDADA/frmAttCsFundADA.h"

#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "core/clsMyAdoUtils.h"
#include "exchange/import/ImportGroupKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GTMaskNum.h"
#include "printing/PrintChoiceDialogs.h"
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_1.h"
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_2.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/CharterStatusAnswers.h"
#include "tests/screens/CharterTrackDeletes.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/PdfText.h"
#include "tests/support/TextFits.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <map>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::ctlAttCsFundADA_1;
using screens::charter::ctlAttCsFundADA_2;
using screens::charter::frmAttCsFundADA;
using tests::shownValue;
using tests::typeInto;

constexpr qint32 County = 51;
constexpr qint32 District = 10512;
constexpr qint32 School = 5130021; // the demo's county-operated charter, type 1
constexpr qint32 Year = 2017;
constexpr qint32 FormNo = 512;

using Status = tests::CharterStatusAnswers;

// Keeps the period and the log-on state between calls, so a test can call open again and the row
// helpers follow the new period.
class frmAttCsFundADATest : public tests::ProgramFixture {
protected:
    void open(qint32 period, const Status& status)
    {
        // Logs on at the first call only, which lets a test loop over several cases with open in
        // each pass.
        if (!m_loggedOn)
            logOnAs(QStringLiteral("Rafael Okonkwo"));
        m_loggedOn = true;
        setPeriod(period);
        selectScreen(QStringLiteral("ATTCSFUNDADA"), {County, District, School});
        // Clears the answers of every school and period, not just this one's, so a repeated open
        // leaves exactly one set of answers behind.
        execute(QStringLiteral("DELETE FROM CharterStatus"));
        tests::storeCharterStatus(*this, Year, period, County, District, School, status);
        // The key is built from this member, so a row helper used before open would work on the
        // default period 2.
        m_period = period;
    }

    std::unique_ptr<frmAttCsFundADA> openScreen() { return ProgramFixture::openScreen<frmAttCsFundADA>(); }

    // The order is fiscal year, period, county, district, school. The values are bound by
    // position, so each statement that uses them has to name its columns in the same order.
    std::vector<Value> key() const { return {Year, m_period, County, District, School}; }

    void setCharterType(const Value& type)
    {
        // A null type is stored as SQL NULL, which stands for a school with no type. Call this
        // before the screen is opened, since the tests look at the button it governs right after
        // opening.
        execute(QStringLiteral("UPDATE KIV_LEAS SET CHARTER_TYPE = ? WHERE SCHOOL_ID = ?"), {type, School});
    }

    qint64 rowsOf(const QString& table)
    {
        // Only the key values are bound; the table name becomes part of the SQL text.
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table
                + QStringLiteral(" WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                 "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
            key())
            .toLong();
    }

    // The school's track rows: track number -> its TK/K-3 county community school ADA.
    std::map<qint32, double> trackRows()
    {
        std::map<qint32, double> rows;
        // Starts at 0 although Track A is 1, so that a stray track 0 row shows up in the map and
        // fails a comparison.
        for (qint32 track = 0; track <= 5; ++track) {
            // COALESCE tells two cases apart: a row whose column is NULL gives -1 and enters the
            // map, while a track with no row gives a null value and is left out.
            const Value value = trackValue(track, QStringLiteral("COALESCE(CountyCommunitySchools_GradesTKTO3, -1)"));
            if (!value.isNull())
                rows[track] = value.toDouble();
        }
        return rows;
    }

    Value trackValue(qint32 track, const QString& column)
    {
        // The track number goes last, after the five key values, to match the last placeholder.
        // The column may be an expression, such as the COALESCE that trackRows passes.
        std::vector<Value> params = key();
        params.push_back(track);
        return scalar(QStringLiteral("SELECT ") + column
                + QStringLiteral(" FROM AttCsFundADATrack WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                 "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND TrackNumber = ?"),
            params);
    }

    void insertTrack(qint32 track, double days, double communityTK3 = 0)
    {
        std::vector<Value> params = key();
        params.insert(params.end(), {track, days, communityTK3});
        // Totals and CERT_KEY are left out, so a value found there later was written by the
        // screen's save.
        execute(QStringLiteral("INSERT INTO AttCsFundADATrack (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, TrackNumber, NumberOfSchDayMT, CountyCommunitySchools_GradesTKTO3) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            params);
    }

    void insertAllocation(qint32 residenceDistrict)
    {
        std::vector<Value> params = key();
        params.insert(params.end(), {County, residenceDistrict});
        // Each row gets an ADA of 1, and the tests tell the rows apart only by the district of
        // residence. The county of residence is the school's own.
        execute(QStringLiteral("INSERT INTO AttCsFundADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, "
                               "CountyCommunitySchools_GradesTKTO3) VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
            params);
    }

    static void chooseTrack(frmAttCsFundADA& screen, const QString& track)
    {
        QComboBox* tracks = screen.multiTrackPage()->findChild<QComboBox*>(QStringLiteral("cboTrack"));
        // Goes through the combo as a user's choice would, so the screen may refuse it and callers
        // check the track afterwards. findText gives -1 for an unknown name, which asks for no
        // selection.
        tracks->setCurrentIndex(tracks->findText(track));
    }

    // Types into a box of the multi-track page, whose names the single-track page shares.
    static void typeOnTrackPage(frmAttCsFundADA& screen, const QString& field, const QString& text)
    {
        // A failed ASSERT ends only this helper, so the test itself carries on.
        platform::ui::GTMaskNum* box = screen.multiTrackPage()->box(field);
        ASSERT_NE(box, nullptr) << field.toStdString();
        ASSERT_TRUE(box->isEnabled()) << field.toStdString();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    QString lastPrompt() const
    {
        // The placeholder avoids back() on an empty list and makes a failed comparison readable
        // when no prompt came.
        return prompter.prompts().empty() ? QStringLiteral("<no prompt>") : prompter.prompts().back().text;
    }

    qint32 m_period = 2;
    bool m_loggedOn = false;
};

TEST_F(frmAttCsFundADATest, OpensWithTheCharterStatusAnswersAndNoRowOfItsOwn)
{
    // The answers arrive in this order: 1 sets optionDayYes, 0 sets optionNo, the empty date shows
    // as a blank mask, the next 0 reads "NO", then come the school days and the site type.
    open(2, {1, 0, "", 0, 175, "Independent Study"});
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    ctlAttCsFundADA_1* single = screen->singleTrackPage();
    EXPECT_TRUE(single->optionDayYes());
    EXPECT_TRUE(single->optionNo());
    EXPECT_EQ(single->InstructionCommenceDate(), "__/__/____") << "an empty date is no date";
    EXPECT_EQ(single->Single_Multi(), "NO");
    EXPECT_EQ(single->NumberOfSchDayST(), 175.0);
    EXPECT_EQ(single->Site_IS_Combo(), "Independent Study");
    // The school answered single-track, so no track is chosen on the second page.
    EXPECT_EQ(screen->multiTrackPage()->SelectedTrack(), QString());
    EXPECT_EQ(screen->currentTrack(), QString());
    // Filling the page from the status answers must not count as an edit, or closing an untouched
    // screen would ask to save.
    EXPECT_FALSE(screen->isDirty());
    EXPECT_TRUE(screen->windowTitle().contains(u"Marrowmere Community Charter")) << screen->windowTitle().toStdString();
}

TEST_F(frmAttCsFundADATest, AtItsOwnSizeEveryTextShowsWhole)
{
    open(2, {1, 1, "08/15/2017", 1, 175, "Independent Study"});
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // The allocation button has to be on show here, so that its text is among those checked.
    ASSERT_TRUE(screen->cmdADA->isVisible());
    // Whether a text is cut depends on the window size, so the size is pinned before the texts are
    // measured.
    EXPECT_EQ(screen->size(), QSize(920, 660));
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
}

TEST_F(frmAttCsFundADATest, SaveStoresTheSchoolTotalsTheAnswersAndClearsTheBasicAidCheck)
{
    open(2, {0, 0, "__/__/____", 0, 180, "Combination"});
    // Gives form 50 a check date before the screen opens. The ASSERT that follows proves the date
    // is there, so finding it empty at the end shows that the save cleared it.
    execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = '2017-10-01' WHERE FISCAL_YEAR = ? "
                           "AND PERIOD_ID = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? "
                           "AND FORM_NO = 50"),
        key());
    ASSERT_FALSE(statusValue(50, QStringLiteral("LAST_EDIT_CHECK_DATE")).isEmptyOrNull());
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3"), QStringLiteral("10.5"));
    typeInto(*screen, QStringLiteral("CountyCommunitySchools_Grades4TO6"), QStringLiteral("2"));
    // More than the 10.5 typed as ADA, so the non-classroom-based total is 10.5 - 13 = -2.5. The
    // save stores the negative instead of stopping at zero.
    typeInto(*screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3_CB"), QStringLiteral("13"));
    save(*screen);
    EXPECT_FALSE(screen->isDirty());
    // The total adds the grade spans: 10.5 + 2 = 12.5. The classroom-based 13 has no part in it.
    EXPECT_DOUBLE_EQ(storedValue(QStringLiteral("CountyCommunitySchools_Total")).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(storedValue(QStringLiteral("ADATotal_GradesTKTO3_NCB")).toDouble(), -2.5);
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("CountyCommunitySchools_Total")), 12.5) << "shown after the save";
    EXPECT_EQ(storedValue(QStringLiteral("SiteType")).toString(), "Combination");
    EXPECT_EQ(storedValue(QStringLiteral("IsMulti")).toLong(), 0);
    EXPECT_EQ(storedValue(QStringLiteral("NumberOfSchDayST")).toDouble(), 180.0);
    EXPECT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isEmptyOrNull());
    EXPECT_TRUE(statusValue(50, QStringLiteral("LAST_EDIT_CHECK_DATE")).isEmptyOrNull());
    // One record, the school row alone, as there are no tracks and no allocations.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 1);
}

TEST_F(frmAttCsFundADATest, TracksSwitchOnlyWhenCleanAndTheShownTrackGetsItsRowAndTotals)
{
    open(3, {0, 0, "__/__/____", 1, 0});
    // The only track row has number 2, so the screen must open on Track B and not simply on the
    // first track in the list.
    insertTrack(2, 90, 4);
    // The multi-track tests in period 2 open the screen without queuing this notice.
    prompter.expect(PromptKind::Message); // the track-order notice
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(lastPrompt(), frmAttCsFundADA::TrackOrderNotice);
    ctlAttCsFundADA_2* multi = screen->multiTrackPage();
    EXPECT_EQ(multi->SelectedTrack(), "Track B") << "the lowest numbered track with a row";

    // A switch with unsaved edits is refused.
    typeInto(*screen, QStringLiteral("CountyCommunitySchools_Grades4TO6"), QStringLiteral("3"));
    chooseTrack(*screen, QStringLiteral("Track D"));
    EXPECT_EQ(multi->SelectedTrack(), "Track B");
    EXPECT_EQ(screen->currentTrack(), "Track B");
    // Written straight to the table behind the open screen. The next save has to remove it, which
    // the map comparison below confirms.
    insertTrack(0, 1); // a row no save keeps
    // Saving leaves the screen without edits, which is what allows the switch to Track D that was
    // refused before.
    save(*screen);

    // Clean: a track without a row shows zeros, and the save adds its row.
    chooseTrack(*screen, QStringLiteral("Track D"));
    EXPECT_EQ(screen->currentTrack(), "Track D");
    EXPECT_EQ(multi->value(QStringLiteral("CountyCommunitySchools_GradesTKTO3")), 0.0);
    typeInto(*screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("100"));
    typeOnTrackPage(*screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3"), QStringLiteral("7"));
    typeOnTrackPage(*screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3_CB"), QStringLiteral("2"));
    save(*screen);
    // The map covers tracks 0 to 5, so this also shows that Track B kept its 4 while Track D was
    // saved, and that no other track gained a row.
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{2, 4.0}, {4, 7.0}})) << "track 0 went at the first save";
    // Only TK/K-3 was typed for Track D, so its total is 7 and its classroom-based total 2.
    EXPECT_DOUBLE_EQ(trackValue(4, QStringLiteral("CountyCommunitySchools_Total")).toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(trackValue(4, QStringLiteral("ADATotal_Total_CB")).toDouble(), 2.0);
    // insertTrack gave Track B no certificate key and Track D had no row at all, so both keys come
    // from the saves.
    EXPECT_FALSE(trackValue(4, QStringLiteral("CERT_KEY")).isEmptyOrNull());
    EXPECT_FALSE(trackValue(2, QStringLiteral("CERT_KEY")).isEmptyOrNull());
}

TEST_F(frmAttCsFundADATest, AnsweringSingleTrackDropsEveryTrackRowWhicheverTrackIsShown)
{
    open(2, {0, 0, "__/__/____", 1, 0});
    insertTrack(1, 90, 1);
    insertTrack(3, 90, 3);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Shows the later of the two tracks, so a delete limited to the shown track would leave track
    // 1 behind.
    chooseTrack(*screen, QStringLiteral("Track C"));
    ASSERT_EQ(screen->currentTrack(), "Track C");
    QComboBox* answer = screen->singleTrackPage()->findChild<QComboBox*>(QStringLiteral("cboMulti"));
    // Changes the answer on the first page; the rows go only when the screen is saved.
    answer->setCurrentIndex(answer->findText(QStringLiteral("NO")));
    save(*screen);
    EXPECT_TRUE(trackRows().empty());
    EXPECT_EQ(screen->currentTrack(), QString());
    EXPECT_EQ(storedValue(QStringLiteral("IsMulti")).toLong(), 0);
}

TEST_F(frmAttCsFundADATest, AMultiTrackSchoolWithoutAChosenTrackIsRefused)
{
    // Multi-track, but with no track rows, so the screen has no track to choose by itself when it
    // opens.
    open(2, {1, 0, "__/__/____", 1, 0});
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("CountyCommunitySchools_Grades4TO6"), QStringLiteral("3"));
    prompter.expect(PromptKind::Message);
    // The button is clicked directly because this save is expected to be refused with a message.
    screen->cmdRecalculate->click();
    EXPECT_EQ(lastPrompt(), "Track must be selected");
    // The refusal comes before anything is written, and the typed value stays on the screen for
    // another try.
    EXPECT_EQ(rowsOf(QStringLiteral("AttCsFundADA")), 0);
    EXPECT_TRUE(screen->isDirty());
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("CountyCommunitySchools_Grades4TO6")), 3);
}

TEST_F(frmAttCsFundADATest, TheAllocationButtonIsForCharterTypeOneOnly)
{
    const struct {
        const char* name;
        Value type;
        bool shown;
    } cases[] = {{"type 1", Value(1), true}, {"type 5", Value(5), false}, {"type 7", Value(7), false},
        {"type 0", Value(0), false}, {"no type", Value::null(), false}};
    // The type is set before open and openScreen in each pass, and the screen of one pass is
    // destroyed before the next begins.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setCharterType(c.type);
        open(2, {});
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        // isVisibleTo asks whether the button would show along with its screen, so the result does
        // not depend on the window itself being visible.
        EXPECT_EQ(screen->cmdADA->isVisibleTo(screen.get()), c.shown);
        EXPECT_EQ(screen->cmdADA->text(), "&ADA Allocation");
    }
}

TEST_F(frmAttCsFundADATest, AllocationOpensOnceSavedAndCheckSaveInsistsOnAllocationRows)
{
    open(2, {});
    int opened = 0;
    const auto previous = frmAttCsFundADA::setAllocationScreen([&opened](QWidget*) {
        ++opened;
        // Without this change to the global school, the later checks on SchoolId would pass even
        // if the screen restored nothing.
        core::gGlobalParam.SchoolId = 1; // the allocation screen moved the working context
    });
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    prompter.expect(PromptKind::Message);
    // No school row has been saved yet, so the button gives its message and the counter stays at
    // 0.
    screen->cmdADA->click();
    EXPECT_EQ(lastPrompt(), frmAttCsFundADA::SaveBeforeAllocation);
    EXPECT_EQ(opened, 0);

    // Check/Save without allocation rows writes nothing.
    typeInto(*screen, QStringLiteral("CountyCommunitySchools_Grades4TO6"), QStringLiteral("3"));
    prompter.expect(PromptKind::Message);
    // The allocation rows are looked for before the save, so the refusal leaves the table empty
    // and the edit pending.
    screen->cmdEditCheck->click();
    EXPECT_EQ(lastPrompt(), frmAttCsFundADA::AllocationMissing);
    EXPECT_EQ(rowsOf(QStringLiteral("AttCsFundADA")), 0);
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_TRUE(screen->isDirty());

    // Save saves; then the allocation screen opens and the context comes back.
    save(*screen);
    EXPECT_EQ(rowsOf(QStringLiteral("AttCsFundADA")), 1);
    typeInto(*screen, QStringLiteral("CountyCommunitySchools_Grades4TO6"), QStringLiteral("4"));
    // The school row now exists, so the allocation screen opens without a prompt even though the
    // new 4 is unsaved.
    screen->cmdADA->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(screen->GParam.SchoolId, School);
    EXPECT_EQ(core::gGlobalParam.SchoolId, School);
    EXPECT_TRUE(screen->isDirty()) << "the edits stay on the screen";
    // Restores the previous opener for the tests that run after this one.
    frmAttCsFundADA::setAllocationScreen(previous);
}

TEST_F(frmAttCsFundADATest, DeleteRemovesTheThreeTablesAndResetsTheStatus)
{
    open(2, {1, 0, "__/__/____", 1, 0});
    insertTrack(1, 90, 1);
    insertTrack(3, 90, 3);
    insertAllocation(61010);
    insertAllocation(61020);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Only the tracks and allocations were inserted by hand; this save adds the school row, so all
    // three tables hold something to delete.
    save(*screen);
    ASSERT_EQ(rowsOf(QStringLiteral("AttCsFundADA")), 1);

    // Answering No must leave the rows alone; the same button is then answered with Yes.
    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdDelete->click();
    EXPECT_EQ(rowsOf(QStringLiteral("AttCsFundADA")), 1);

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(rowsOf(QStringLiteral("AttCsFundADA")), 0);
    EXPECT_EQ(rowsOf(QStringLiteral("AttCsFundADATrack")), 0);
    EXPECT_EQ(rowsOf(QStringLiteral("AttCsFundADAAllocation")), 0);
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).isEmptyOrNull());
    // The delete also resets this global, which outlives the screen.
    EXPECT_EQ(core::gMultiTrackInUse, 0);
    EXPECT_FALSE(screen->isDirty());

    // Nothing left: the message, and the remembered tracks are forgotten.
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(lastPrompt(), "No record(s) to delete");
    EXPECT_EQ(screen->currentTrack(), QString());
    // The page keeps its own note of the last track beside the screen's currentTrack, and both
    // have to be cleared.
    EXPECT_EQ(screen->multiTrackPage()->strTmpTrack, QString());
}

// The note goes last in the delete's transaction: when its deletion is
// refused every row stays, and the screen keeps showing them.
TEST_F(frmAttCsFundADATest, ADeleteRolledBackLeavesTheScreenOnTheStoredRowsAndTheNextSaveKeepsThem)
{
    open(3, {0, 0, "__/__/____", 1, 0});
    insertTrack(1, 90, 4);
    prompter.expect(PromptKind::Message); // the track-order notice
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Stores the school row first, so that the delete has a school row and a track row to roll
    // back.
    save(*screen);
    ASSERT_EQ(trackRows(), (std::map<qint32, double>{{1, 4.0}}));
    // The note's key puts the period last, unlike key(), so the values are listed here instead of
    // reusing it.
    tests::deleteWithTheNoteRefused(
        *this, *screen, QStringLiteral("ATTCSFUNDADA"), {Year, County, District, School, m_period}, prompter, errors);
    EXPECT_EQ(rowsOf(QStringLiteral("AttCsFundADA")), 1);
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{1, 4.0}}));
    ctlAttCsFundADA_2* multi = screen->multiTrackPage();
    // The page and the screen each hold the chosen track, so both are checked after the rollback,
    // along with the values in the boxes.
    EXPECT_EQ(multi->SelectedTrack(), "Track A");
    EXPECT_EQ(screen->currentTrack(), "Track A");
    EXPECT_EQ(multi->value(QStringLiteral("CountyCommunitySchools_GradesTKTO3")), 4.0);
    EXPECT_EQ(multi->NumberOfSchDayMT(), 90.0);

    save(*screen);
    EXPECT_FALSE(screen->isDirty());
    // The count is taken after the save, so a save that ran into an error of its own would raise
    // it above 1.
    EXPECT_EQ(errors.reports().size(), 1u) << "the refused note only";
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{1, 4.0}}));
}

// Nothing to delete: no track stays chosen, every track is still offered,
// and choosing the track shown before takes it again, for the save to write.
TEST_F(frmAttCsFundADATest, DeleteWithNothingSavedLeavesNoTrackChosenAndEveryTrackOffered)
{
    open(2, {0, 0, "__/__/____", 1, 0});
    // The track has a row with 150 days and an ADA of 0, but the school row was never saved.
    insertTrack(2, 150);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    tests::deleteNothingAndChooseTrackBAgain(*screen, prompter);
    // The 0.0 means a row that holds zero; a NULL column would read -1, and a missing row would
    // leave the map empty.
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{2, 0.0}}));
}

TEST_F(frmAttCsFundADATest, ThePrintDialogKnowsTheScreenOnlyWhileItIsOpen)
{
    open(2, {});
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    save(*screen);
    QString nameWhileOpen;
    bool allocationOffered = false;
    // Runs inside the dialog's event loop. Capturing by reference works because trigger returns
    // only after the dialog has closed, while the locals still exist.
    QTimer::singleShot(0, [&] {
        nameWhileOpen = core::gCharterPrintFormName;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = dynamic_cast<printing::frmCharterPrint*>(window)) {
                for (QRadioButton* option : dialog->findChildren<QRadioButton*>())
                    if (option->text().contains(u"Allocation"))
                        allocationOffered = option->isVisible();
                // Ends the dialog without a choice; left open, it would keep trigger from
                // returning.
                dialog->reject();
            }
        }
    });
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(nameWhileOpen, "FRMATTCSFUNDADA");
    EXPECT_TRUE(allocationOffered);
    // Checked once trigger has returned, so the name must be cleared even when the dialog is
    // cancelled.
    EXPECT_TRUE(core::gCharterPrintFormName.isEmpty());
}

TEST_F(frmAttCsFundADATest, TheGroupNumberIsTheCertifiedImportsForTheSameRows)
{
    open(2, {1, 0, "__/__/____", 1, 0});
    insertTrack(1, 90, 1);
    insertAllocation(61010);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("CountyCommunitySchools_Grades4TO6"), QStringLiteral("3"));
    save(*screen);
    // The school row, one track and one allocation make 3.
    ASSERT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 3);

    auto rows = core::gAdoUtils->Conn().query(
        QStringLiteral("SELECT * FROM AttCsFundADA WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                       "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        key());
    qint32 count = 0;
    // The import's function works out the group number from the stored rows and reports through
    // count how many it covered. Both must agree with what the screen's save wrote to the status
    // row, or the same data would carry two different numbers.
    const qint32 imported = exchange::getAttCsFundGroupCertKey(screen->GParam, *rows, count);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), imported);
    EXPECT_EQ(count, 3);
}

// Chooses an option of the charter print dialog (0: closes it unchosen).
void chooseReport(int option)
{
    // Queue this before triggering the print, since the timer has to fire while the modal dialog
    // is running. The option is captured by value because the function returns first.
    QTimer::singleShot(0, [option] {
        auto* dialog = dynamic_cast<printing::frmCharterPrint*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        QRadioButton* options[] = {dialog->optReportOne, dialog->optReportTwo, dialog->optReportThree};
        // For 0 no option is clicked, so the dialog closes unchosen and nothing is printed.
        // Options 1 to 3 map to array places 0 to 2.
        if (option > 0)
            options[option - 1]->click();
        dialog->cmdClose->click();
    });
}

TEST_F(frmAttCsFundADATest, PrintsTheSchoolTrackAndAllocationReportsOfSavedDataOnly)
{
    const QString pdf = tests::reportSampleFolder() + QStringLiteral("/frmAttCsFundADA-print.pdf");
    // The path is the same on each run, so a file left from an earlier one would break the later
    // check that nothing was printed.
    QFile::remove(pdf);
    printToPdf(pdf);
    open(2, {0, 0, "__/__/____", 1, 0});
    // 1234.5 would show a thousands separator and padded decimals if a format were applied, and
    // the -2 on Track C would show brackets.
    insertTrack(1, 160, 1234.5);
    insertTrack(3, 150, -2);
    auto screen = openScreen();
    ASSERT_TRUE(screen);

    // Never saved: nothing to print.
    chooseReport(1);
    // The dialog comes first and the message only after a report is chosen, so both are queued.
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(lastPrompt(), u"No records to print");
    // Typed, not saved: refused before the choice.
    typeInto(*screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3"), QStringLiteral("2.5"));
    typeInto(*screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3_CB"), QStringLiteral("5"));
    prompter.expect(PromptKind::Message);
    // No choice is queued, because the refusal has to come before the dialog opens.
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(lastPrompt(), u"Current record not saved and cannot be printed");

    save(*screen);
    chooseReport(0);
    screen->mnuFile_Print->trigger();
    // Covers both refusals above as well as the dialog closed without a choice: none of them may
    // create the file.
    EXPECT_FALSE(QFile::exists(pdf));
    // The school and its tracks are saved by now, but there are no allocation rows, so this report
    // alone has nothing to print.
    chooseReport(3);
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(lastPrompt(), u"No records to print") << "no allocation rows";

    chooseReport(1);
    screen->mnuFile_Print->trigger();
    const QString school = tests::pdfText(pdf);
    // The boxes show the stored values as they stand, without a display format.
    EXPECT_TRUE(school.contains(u"-2.5")) << "a negative non-classroom-based total";
    // The brackets and two decimals belong to the screen's boxes: 2.5 - 5 prints as -2.5.
    EXPECT_FALSE(school.contains(u"(2.50)"));
    EXPECT_TRUE(school.contains(u"Did the charter school cease operation during the current fiscal year?"));
    EXPECT_TRUE(school.contains(u"Course Based Independent Study ADA not eligible")) << "B-4 on a continued page";
    EXPECT_TRUE(school.contains(u"Page 2 of")) << school.toStdString();

    chooseReport(2);
    screen->mnuFile_Print->trigger();
    // The tracks report has replaced the school report at the same path, so the school's text had
    // to be read before this print.
    const QString tracks = tests::pdfText(pdf);
    EXPECT_TRUE(tracks.contains(u"Track A")) << tracks.toStdString();
    EXPECT_TRUE(tracks.contains(u"Track C"));
    EXPECT_TRUE(tracks.contains(u"1234.5")) << tracks.toStdString();
    EXPECT_FALSE(tracks.contains(u"1,234.50"));
    // The value must stand between white space or at an end of the text, so a -2 inside "-2.5" or
    // a line label such as "C-2" does not count.
    EXPECT_TRUE(tracks.contains(QRegularExpression(QStringLiteral("(^|\\s)-2(\\s|$)"))));
    EXPECT_TRUE(tracks.contains(u"C-14"));
}

} // namespace
