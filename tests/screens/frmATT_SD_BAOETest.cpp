/*
 * Drives the basic aid open enrollment screen through its own boxes, buttons and menu items, and
 * checks what it shows against what it leaves in the database. The fixture logs on and highlights
 * the reporting district; a test then opens the screen, adds records for districts of residence,
 * types figures and saves with cmdRecalculate. A prompt is scripted before the action that raises
 * it, and the prompter keeps what was asked. The answer to the second-year question, stored as
 * OptYes, governs which boxes open, which commands work and where the focus goes. A test that
 * opens the screen again first sets core::gEntryFormActivated back to false.
 */
#include "screens/district/ATT_SD_BAOE/frmATT_SD_BAOE.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/RecordsetGrid.h"
#include "platform/ui/RecordsetModel.h"
#include "screens/district/ATT_SD_BAOE/ctlATT_SD_BAOE_1.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/FocusMoves.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/PdfText.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <ostream>
#include <string>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;
using screens::district::frmATT_SD_BAOE;
using tests::boxOf;
using tests::shownValue;
using tests::typeInto;

const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
// addRecord compares this whole text with the last prompt, so a change of wording in the screen
// fails each test that adds a record.
const QString SecondYearQuestion = QStringLiteral(
    "Pursuant to EC sections 48350 through 48361, a district may report ADA in this entry screen beginning in the "
    "second consecutive year of the student's enrollment. All other ADA should be reported in the Attendance "
    "School District entry screen. Continue?");
// The new record dialog is answered with these names, while the stored rows are looked up by id:
// Alder Creek is 61010 and Quarry Hill is 61040.
const QString AlderCreek = QStringLiteral("Alder Creek Elementary School District");
const QString QuarryHill = QStringLiteral("Quarry Hill Unified School District");

const QStringList spanColumns{"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"};
const QStringList lines{"RegularADA", "ExtYearSpEd", "SpEd_56366", "ExtYearSpEd_56366", "CommDaySchool"};

// Builds 23 names: five lines by four spans, such as RegularADA_GradesTKTO3, then three single
// figures. The total boxes are left out because they stay closed whatever the answer. The order
// matters, since openEntryBoxes walks this list and its result is compared with it element by
// element.
QStringList entryFields()
{
    QStringList fields;
    for (const QString& line : lines)
        for (const QString& span : spanColumns)
            fields << line + u'_' + span;
    return fields + QStringList{"ADA_TransK", "ADA_Continuation", "ADA_Opportunity"};
}

// The entry boxes that are open, by field.
QStringList openEntryBoxes(const frmATT_SD_BAOE& screen)
{
    QStringList open;
    for (const QString& field : entryFields()) {
        if (boxOf(screen, field)->isEnabled())
            open << field;
    }
    return open;
}

// Brightwater Elementary, a basic aid open enrollment district, reports at P-2.
class frmATT_SD_BAOETest : public tests::ProgramFixture {
protected:
    // The base fixture comes first, then the logon that yields the main window. The menu click has
    // to precede highlightLea, which needs the district list to be there to search.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        app::frmMain& window = logOnAs(QStringLiteral("Dana Whitfield"));
        window.mnuLEA_SD_Click();
        setPeriod(2, QStringLiteral("2"));
        highlightLea(window, 61020);
        selectScreen(QStringLiteral("ATT_SD_BAOE"), {51, 61020, 0});
    }

    // The screen keys its rows by the district highlighted in the main
    // window's list, as the user opens it.
    static void highlightLea(app::frmMain& window, qint32 district)
    {
        // ASSERT and FAIL return without a value, so they need a void function like this one. The
        // helpers that return a screen use EXPECT and hand back a null pointer for the test to
        // assert on.
        const platform::ui::RecordsetModel* model = window.dgLEA->recordsetModel();
        ASSERT_NE(model, nullptr);
        const int column = model->columnOf(QStringLiteral("district_id"));
        // The comparison is on displayed text, so the id 61020 is matched as "61020". The row
        // number is the visible one, which is what setCurrentVisibleRow takes; the model's current
        // row must then have followed.
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->displayText(row, column) == QString::number(district)) {
                window.dgLEA->setCurrentVisibleRow(row);
                ASSERT_EQ(model->currentRow(), row);
                return;
            }
        }
        FAIL() << "no district " << district << " in the list";
    }

    // Suits only a table without rows for the district: the message is scripted because a screen
    // with nothing to show asks for the first record. With a stored record, call openScreen
    // directly.
    std::unique_ptr<frmATT_SD_BAOE> openEmpty()
    {
        prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmATT_SD_BAOE>();
        EXPECT_EQ(tests::messagesOf(prompter).value(prompter.prompts().size() - 1), AddNewPrompt);
        return screen;
    }

    // Add New for a district of residence, the second-year question answered.
    void addRecord(frmATT_SD_BAOE& screen, const QString& district, Answer answer)
    {
        // Both answers are arranged before the click, because the click sets off the dialog and
        // the question. The window is then activated and waited for, so the question is checked,
        // and the caller goes on typing, only once the screen is active again.
        tests::answerNewRecordDialog(QStringLiteral("Marrowmere"), district);
        prompter.expect(PromptKind::YesNo, answer);
        screen.cmdAddNew->click();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
        EXPECT_EQ(prompter.prompts().back().text, SecondYearQuestion);
    }

    // Changes the reporting district's own grade span, not that of a district of residence. The
    // gating test calls this while the screen stays open, so the new span has to take effect at
    // the next Add New.
    void setSpan(qint32 low, qint32 high)
    {
        execute(QStringLiteral("UPDATE KIV_LEAS SET LOWEST_GRADE = ?, HIGHEST_GRADE = ? WHERE COUNTY_ID = 51 AND "
                               "SCHOOL_DISTRICT_ID = 61020 AND SCHOOL_ID = 0"),
            {low, high});
    }

    // Counts the whole table without a key, so a result of 0 also shows that nothing was written
    // under some other district or period.
    qint64 records() { return scalar(QStringLiteral("SELECT COUNT(*) FROM ATT_SD_BAOE")).toLong(); }

    // The column is put into the SQL as text, which lets a caller pass an expression such as
    // COUNT(*); only the residence id is bound. The row is found by residence alone, so a test
    // should keep one row for each district of residence.
    Value stored(qint32 residence, const QString& column)
    {
        return scalar(
            QStringLiteral("SELECT %1 FROM ATT_SD_BAOE WHERE RES_SCHOOL_DISTRICT_ID = ?").arg(column), {residence});
    }

    // Both districts of residence added, answered yes, typed and saved; the second shown.
    std::unique_ptr<frmATT_SD_BAOE> openWithTwoRecords()
    {
        auto screen = openEmpty();
        if (!screen)
            return nullptr;
        // The figures are picked so that each sum can be told apart: RegularADA gives 1.25 + 2.5 +
        // 10 = 13.75, ExtYearSpEd gives 1234.5, and together they make 1248.25.
        addRecord(*screen, AlderCreek, Answer::Yes);
        typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("1.25"));
        typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("2.5"));
        typeInto(*screen, QStringLiteral("RegularADA_Grades9TO12"), QStringLiteral("10"));
        typeInto(*screen, QStringLiteral("ExtYearSpEd_Grades7TO8"), QStringLiteral("1234.5"));
        // Saving comes before the second addRecord because cmdAddNew is disabled while a new
        // record is still unsaved.
        screen->cmdRecalculate->click();
        addRecord(*screen, QuarryHill, Answer::Yes);
        for (const QString& span : spanColumns)
            typeInto(*screen, QStringLiteral("CommDaySchool_") + span, QStringLiteral("1"));
        // This figure lies outside the five lines. The record's grand total therefore stays at 4,
        // one for each CommDaySchool span, and does not become 4.5.
        typeInto(*screen, QStringLiteral("ADA_TransK"), QStringLiteral("0.5"));
        screen->cmdRecalculate->click();
        return screen;
    }
};

} // namespace

// Runs every case on one open screen. Each pass changes the span, adds a record, checks it and
// cancels it, so the next pass starts again from an empty screen. The span matters only when it
// holds no grade: 0-6 and 10-10 both open all 23 boxes, including those for grades outside the
// span.
TEST_F(frmATT_SD_BAOETest, TheAnswerAtAddNewAndTheGradeSpanDecideTheOpenBoxesButtonsAndMenuItems)
{
    const struct {
        qint32 low;
        qint32 high;
        Answer answer;
        bool entryOpen;
    } cases[] = {
        {0, 6, Answer::Yes, true},
        {9, 12, Answer::Yes, true},
        {10, 10, Answer::Yes, true},
        {8, 5, Answer::Yes, false}, // a span without a grade opens nothing
        {0, 6, Answer::No, false},
        {9, 12, Answer::No, false},
    };
    // Copied before the screen opens, so that a change made by the opening itself would show up in
    // the comparison at the end as well.
    const qint16 sharedLow = core::gGlobalParam.GradeEditLow;
    const qint16 sharedHigh = core::gGlobalParam.GradeEditHigh;
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << "-" << c.high << (c.answer == Answer::Yes ? " yes" : " no"));
        setSpan(c.low, c.high);
        addRecord(*screen, QuarryHill, c.answer); // teaches every grade: offered for each span
        const platform::ui::Prompt& question = prompter.prompts().back();
        EXPECT_EQ(question.title, QString::fromLatin1(core::kAppTitle));
        EXPECT_EQ(question.icon, PromptIcon::None);
        EXPECT_EQ(openEntryBoxes(*screen), c.entryOpen ? entryFields() : QStringList());
        EXPECT_FALSE(boxOf(*screen, QStringLiteral("ADATotal_Total"))->isEnabled());
        EXPECT_FALSE(boxOf(*screen, QStringLiteral("CommDaySchool_Total"))->isEnabled());
        // Follows the answer alone, not the boxes. The span 8-5 answered yes has no open box, yet
        // its save commands are enabled.
        const bool saveable = c.answer == Answer::Yes;
        EXPECT_EQ(screen->cmdRecalculate->isEnabled(), saveable);
        EXPECT_EQ(screen->cmdEditCheck->isEnabled(), saveable);
        EXPECT_EQ(screen->mnuFile_Save->isEnabled(), saveable);
        EXPECT_EQ(screen->mnuFile_SaveAndCheck->isEnabled(), saveable);
        // Cancel has to stay enabled after "No" too, since it is how the user drops a record that
        // can't be saved.
        EXPECT_TRUE(screen->cmdCancel->isEnabled());
        EXPECT_FALSE(screen->cmdAddNew->isEnabled());
        EXPECT_FALSE(screen->cmdDelete->isEnabled());
        EXPECT_EQ(screen->Text2->text(), u"1 of 1");
        EXPECT_EQ(screen->enrollmentPage()->OptYes(), saveable ? u"1" : u"0");

        // Cancelling the only record leaves the screen empty, which brings the Add New message
        // back, so it needs its own script entry in each pass. The count of 0 shows that Add New
        // alone writes no row.
        prompter.expect(PromptKind::Message);
        screen->cmdCancel->click();
        EXPECT_EQ(prompter.prompts().back().text, AddNewPrompt);
        EXPECT_EQ(records(), 0);
    }
    // The gating never leaks into the program's shared working context.
    EXPECT_EQ(core::gGlobalParam.GradeEditLow, sharedLow);
    EXPECT_EQ(core::gGlobalParam.GradeEditHigh, sharedHigh);
}

TEST_F(frmATT_SD_BAOETest, WithoutARecordEveryBoxIsDrawnClosed)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    int boxes = 0;
    for (entry::FieldGridControl* page : screen->pages()) {
        for (platform::ui::GTMaskNum* box : page->findChildren<platform::ui::GTMaskNum*>()) {
            // Boxes hidden within their page are skipped; isVisibleTo asks about the page, so
            // boxes on a page that isn't the one in front are still checked.
            if (!box->isVisibleTo(page))
                continue;
            ++boxes;
            EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
            // Being enabled and being drawn are checked separately. The sampled point is a quarter
            // across and halfway down, for example (20, 10) in a box of 80 by 20, which keeps it
            // off the border.
            const QImage shown = box->grab().toImage();
            EXPECT_EQ(shown.pixelColor(shown.width() / 4, shown.height() / 2), platform::ui::disabledBackColor())
                << box->objectName().toStdString();
        }
    }
    // Without this the test would pass if no box were found at all.
    EXPECT_GT(boxes, 0);
}

TEST_F(frmATT_SD_BAOETest, AnsweredNoNothingCanBeTypedOrSavedAndClosingAsksNothingAndWritesNothing)
{
    // Taken before the screen opens, so a status row written by opening, adding or closing would
    // show as a difference.
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, QuarryHill, Answer::No);
    EXPECT_TRUE(openEntryBoxes(*screen).isEmpty());
    platform::ui::GTMaskNum* box = boxOf(*screen, QStringLiteral("RegularADA_GradesTKTO3"));
    QTest::keyClicks(box, QStringLiteral("7"));
    EXPECT_EQ(box->value(), 0.0);
    // The shortcut of a disabled menu item does nothing either.
    screen->mnuFile_Save->trigger();
    EXPECT_EQ(records(), 0);

    EXPECT_TRUE(screen->close()); // no question scripted: none may come
    EXPECT_EQ(records(), 0);
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
    // Adding a record leaves the chosen district of residence in this program-wide variable; after
    // closing it must be back at 0 so that it can't carry over to the next screen.
    EXPECT_EQ(core::gNewRecResDistrictID, 0);
    EXPECT_TRUE(prompter.scriptDone());
}

// Saves a record answered yes, then rewrites its OptYes in the table and reopens the screen for
// each stored answer. Null and 0 must look the same to the user: shown as "0", boxes closed.
TEST_F(frmATT_SD_BAOETest, AnsweredYesASaveStoresTheAnswerAndTheStoredRecordBringsItBack)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, AlderCreek, Answer::Yes);
    typeInto(*screen, QStringLiteral("ADA_Opportunity"), QStringLiteral("2"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(stored(61010, QStringLiteral("OptYes")).toLong(), 1);
    EXPECT_EQ(stored(61010, QStringLiteral("ADA_Opportunity")).toDouble(), 2.0);
    EXPECT_FALSE(screen->isDirty());
    EXPECT_TRUE(screen->close());

    // A stored record opens its boxes by its own answer; one never answered
    // (written elsewhere, OptYes Null) or answered no keeps them closed.
    const struct {
        Value answer;
        const char* shown;
        bool entryOpen;
    } cases[] = {{Value(1), "1", true}, {Value(0), "0", false}, {Value::null(), "0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // No WHERE is needed, since the test has saved just one row.
        execute(QStringLiteral("UPDATE ATT_SD_BAOE SET OptYes = ?"), {c.answer});
        core::gEntryFormActivated = false;
        screen = openScreen<frmATT_SD_BAOE>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->enrollmentPage()->OptYes(), QString::fromLatin1(c.shown));
        EXPECT_EQ(openEntryBoxes(*screen), c.entryOpen ? entryFields() : QStringList());
        // Closed boxes still show what is stored; the answer limits typing, not display.
        EXPECT_EQ(shownValue(*screen, QStringLiteral("ADA_Opportunity")), 2.0);
        // Showing Null as "0" must not count as a change, or the close below would meet a question
        // that nobody scripted.
        EXPECT_FALSE(screen->isDirty());
        EXPECT_TRUE(screen->close());
    }
}

TEST_F(frmATT_SD_BAOETest, AddsDistrictsOfResidenceSavesTheirSumsAndShowsValuesInTheDisplayFormat)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(),
        u"Attendance Basic Aid Open Enrollment \\ FY 2017-18 \\ P-2 \\ Marrowmere \\ "
        u"Brightwater Elementary School District");
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    EXPECT_EQ(stored(61010, QStringLiteral("RES_SCHOOL_DISTRICT_NAME")).toString(), AlderCreek);
    EXPECT_EQ(stored(61010, QStringLiteral("RegularADA_Total")).toDouble(), 13.75);
    EXPECT_EQ(stored(61010, QStringLiteral("ExtYearSpEd_Total")).toDouble(), 1234.5);
    EXPECT_EQ(stored(61010, QStringLiteral("ADATotal_Grades9TO12")).toDouble(), 10.0);
    // 13.75 from RegularADA plus 1234.5 from ExtYearSpEd. The 9-12 column total above is 10
    // because only RegularADA has a figure in that span.
    EXPECT_EQ(stored(61010, QStringLiteral("ADATotal_Total")).toDouble(), 1248.25);
    EXPECT_EQ(stored(61040, QStringLiteral("CommDaySchool_Total")).toDouble(), 4.0);
    EXPECT_EQ(stored(61040, QStringLiteral("ADATotal_Total")).toDouble(), 4.0);
    EXPECT_EQ(stored(61040, QStringLiteral("ADA_TransK")).toDouble(), 0.5);
    EXPECT_EQ(stored(61040, QStringLiteral("OptYes")).toLong(), 1);
    // Each saved row must have received a CERT_KEY, the one added first as well as the one shown
    // last.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ATT_SD_BAOE WHERE CERT_KEY IS NULL")).toLong(), 0);
    EXPECT_EQ(statusValue(519, QStringLiteral("NUM_RECORD")).toLong(), 2);

    screen->cmdMoveFirst->click();
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("LBLRESSCHOOLDISTID")), u"61010");
    // The display format adds a thousands separator and two decimals, while the stored value stays
    // the plain number 1234.5.
    EXPECT_EQ(boxOf(*screen, QStringLiteral("ExtYearSpEd_Total"))->text(), u"1,234.50");
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ADATotal_Total")), 1248.25);
    EXPECT_TRUE(screen->close());

    // A span left empty elsewhere empties the sums it enters, in the record
    // not shown; a stored negative shows in brackets and reads back as a number.
    execute(QStringLiteral("UPDATE ATT_SD_BAOE SET CommDaySchool_Grades7TO8 = NULL, ADA_Continuation = -2.5 "
                           "WHERE RES_SCHOOL_DISTRICT_ID = 61010"));
    core::gEntryFormActivated = false;
    screen = openScreen<frmATT_SD_BAOE>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(boxOf(*screen, QStringLiteral("ADA_Continuation"))->text(), u"(2.50)");
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ADA_Continuation")), -2.5);
    screen->cmdMoveLast->click();
    // The change is made in 61040, but the save must also work out the sums of 61010 again, which
    // is where the Null was put.
    typeInto(*screen, QStringLiteral("ADA_Opportunity"), QStringLiteral("1"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    // The Null in CommDaySchool_Grades7TO8 empties its line total, its column total and the grand
    // total. The TK to 3 column doesn't include it and keeps 1.25.
    EXPECT_TRUE(stored(61010, QStringLiteral("CommDaySchool_Total")).isNull());
    EXPECT_TRUE(stored(61010, QStringLiteral("ADATotal_Grades7TO8")).isNull());
    EXPECT_TRUE(stored(61010, QStringLiteral("ADATotal_Total")).isNull());
    EXPECT_EQ(stored(61010, QStringLiteral("ADATotal_GradesTKTO3")).toDouble(), 1.25);
    EXPECT_EQ(stored(61040, QStringLiteral("ADA_Opportunity")).toDouble(), 1.0);
}

TEST_F(frmATT_SD_BAOETest, CheckSaveRecordsAFailingSectionBRuleAndPassesWhenMended)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    screen->cmdMoveFirst->click();
    // Continuation ADA above line A-1's 9-12 figure fails its rule.
    typeInto(*screen, QStringLiteral("ADA_Continuation"), QStringLiteral("25"));
    // The first record has 10 in RegularADA_Grades9TO12, so a continuation figure of 25 breaks the
    // rule and 5 keeps it. A failure comes as an error report, not as a prompt, so nothing is
    // scripted for this first check.
    screen->cmdEditCheck->click();
    ASSERT_EQ(shownErrorReports.size(), 1u);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log")).toLong(), 1);
    EXPECT_EQ(statusValue(519, QStringLiteral("NUM_ERROR")).toLong(), 1);
    // The check saves before it judges: the failing 25 is stored all the same.
    EXPECT_EQ(stored(61010, QStringLiteral("ADA_Continuation")).toDouble(), 25.0);

    typeInto(*screen, QStringLiteral("ADA_Continuation"), QStringLiteral("5"));
    prompter.expect(PromptKind::Message);
    screen->cmdEditCheck->click();
    EXPECT_EQ(prompter.prompts().back().text, u"The data has passed the edit check process");
    // The error count has to fall back to 0 once the record passes, not merely stop rising.
    EXPECT_EQ(statusValue(519, QStringLiteral("NUM_ERROR")).toLong(), 0);
}

TEST_F(frmATT_SD_BAOETest, PrintsOneBlockPerDistrictOfResidence)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    const QString text = print(*screen);
    EXPECT_EQ(text.count(QStringLiteral("District of Residence")), 2) << text.toStdString();
    // The texts must turn up in this order, and an empty result means that none was missing. Alder
    // Creek's sums have to come before "Page 1 of 2", and Quarry Hill's 4.00 and 0.50 between that
    // and "Page 2 of 2", which ties each figure to its own block.
    const QString missing = tests::firstMissingInOrder(text,
        {QStringLiteral("Basic Aid School District Report of Open Enrollment ADA"), QStringLiteral("CDS CODE 51 61020"),
            QStringLiteral("County of Residence"), AlderCreek,
            QStringLiteral("TK/K-3"), QStringLiteral("Grades 9-12"), QStringLiteral("A-1"), QStringLiteral("1.25"),
            QStringLiteral("13.75"), QStringLiteral("1,234.50"), QStringLiteral("A-6"), QStringLiteral("1,248.25"),
            QStringLiteral("Other"), QStringLiteral("B-1"), QStringLiteral("B-2"), QStringLiteral("B-3"),
            QStringLiteral("Page 1 of 2"), QuarryHill, QStringLiteral("4.00"), QStringLiteral("0.50"),
            QStringLiteral("Page 2 of 2")});
    EXPECT_EQ(missing, QString()) << text.toStdString();
}

// openWithTwoRecords leaves the second record on show, so the delete removes Quarry Hill and Alder
// Creek must be the one that remains. The later typing and the save on closing then go to 61010.
TEST_F(frmATT_SD_BAOETest, DeletesTheRecordShownAndAsksBeforeClosingWithChanges)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, u"Do you really want to delete?");
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(stored(61010, QStringLiteral("COUNT(*)")).toLong(), 1);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_EQ(statusValue(519, QStringLiteral("NUM_RECORD")).toLong(), 1);

    typeInto(*screen, QStringLiteral("ADA_Opportunity"), QStringLiteral("2"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(prompter.prompts().back().text, u"Do you want to save the data?");
    EXPECT_EQ(stored(61010, QStringLiteral("ADA_Opportunity")).toDouble(), 2.0);
}

TEST_F(frmATT_SD_BAOETest, WhileTheAnswerIsNoAChangeSwitchesSaveOffClosingDropsItAndNoNoteOpens)
{
    execute(QStringLiteral("INSERT INTO ATT_SD_BAOE (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, OptYes, ADA_TransK) VALUES (2017, 2, 51, 61020, 0, 51, "
                           "61010, 0, 1)"));
    // Taken after the insert and before the screen opens, so the comparison after closing covers
    // whatever the screen did in between.
    const QStringList rowsBefore = dump(QStringLiteral("ATT_SD_BAOE"));
    // The dialog Add Note opens, closed at once; its class, or empty when none opened.
    const auto noteDialog = [](frmATT_SD_BAOE& screen) {
        QString shown;
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, &closer, [&shown] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && !qobject_cast<frmATT_SD_BAOE*>(dialog)) {
                shown = QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
        });
        closer.start();
        screen.mnuNote_Add->trigger();
        return shown;
    };

    auto screen = openScreen<frmATT_SD_BAOE>();
    ASSERT_TRUE(screen);
    // A stored record answered "No" opens with cmdRecalculate enabled, unlike a new one. Setting
    // ADA_TransK from 1 to 3 switches it off along with Add New, while cmdEditCheck and the Save
    // menu item stay on.
    EXPECT_TRUE(screen->cmdRecalculate->isEnabled());
    // A change that reaches the page other than through the answer (its
    // boxes are closed to the user) marks the record changed.
    boxOf(*screen, QStringLiteral("ADA_TransK"))->setValue(3);
    EXPECT_TRUE(screen->isDirty());
    EXPECT_FALSE(screen->cmdRecalculate->isEnabled());
    EXPECT_TRUE(screen->cmdEditCheck->isEnabled());
    EXPECT_TRUE(screen->mnuFile_Save->isEnabled());
    EXPECT_FALSE(screen->cmdAddNew->isEnabled());

    EXPECT_EQ(noteDialog(*screen), QString());
    EXPECT_TRUE(screen->close()); // no question scripted: none may come
    EXPECT_EQ(dump(QStringLiteral("ATT_SD_BAOE")), rowsBefore);

    // Answered yes, the note opens.
    execute(QStringLiteral("DELETE FROM ATT_SD_BAOE"));
    core::gEntryFormActivated = false;
    // The table was emptied just before because openEmpty expects the message that comes when
    // there is no record.
    screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, AlderCreek, Answer::Yes);
    EXPECT_EQ(noteDialog(*screen), u"app::frmFormNote");
}

namespace {

// How the screen comes to show a record answered "No", and the control the
// focus rests on once the page has handed it on: the first enabled one after
// the page.
enum class Way { AddNew, OpenedOnIt, MovedToIt, LeftByDelete };

// One case of the parameterized test: name becomes part of the test's name, way picks the route in
// showAnsweredNo, and focusedAfter is the object name of the control expected to hold the focus.
struct AnsweredNo {
    const char* name;
    Way way;
    const char* focusedAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// AnsweredNo. Without it a failure would print the struct as raw bytes.
void PrintTo(const AnsweredNo& c, std::ostream* out) { *out << c.name; }

class frmATT_SD_BAOEAnsweredNo : public frmATT_SD_BAOETest, public ::testing::WithParamInterface<AnsweredNo> {
protected:
    // A stored record of a district of residence with its answer.
    void store(qint32 residence, int answer)
    {
        execute(QStringLiteral("INSERT INTO ATT_SD_BAOE (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, OptYes) VALUES (2017, 2, 51, 61020, "
                               "0, 51, ?, ?)"),
            {residence, answer});
    }

    // Brings a record answered "No" on show by one of four routes. For the last two, 61010 is
    // stored with yes and 61040 with no; the screen opens on 61010, so moving on or deleting it
    // both arrive at 61040.
    std::unique_ptr<frmATT_SD_BAOE> showAnsweredNo(Way way)
    {
        if (way == Way::AddNew) {
            auto screen = openEmpty();
            if (screen)
                addRecord(*screen, AlderCreek, Answer::No);
            return screen;
        }
        if (way == Way::OpenedOnIt) {
            store(61010, 0);
            return openScreen<frmATT_SD_BAOE>();
        }
        store(61010, 1);
        store(61040, 0);
        auto screen = openScreen<frmATT_SD_BAOE>();
        if (!screen)
            return screen;
        if (way == Way::MovedToIt) {
            // A simulated mouse click sends press and release events to the button, so the focus
            // behaves as it does for a user, which matters to the test below; click() would skip
            // those events.
            QTest::mouseClick(screen->cmdMoveNext, Qt::LeftButton);
        } else {
            prompter.expect(PromptKind::YesNo, Answer::Yes); // Do you really want to delete?
            QTest::mouseClick(screen->cmdDelete, Qt::LeftButton);
        }
        return screen;
    }
};

} // namespace

// Every box closed, the page takes the focus once and hands it to the bar,
// both when it is shown and when Tab from Clos&e goes round to it; the
// screen answers at once.
TEST_P(frmATT_SD_BAOEAnsweredNo, ThePageTakesTheFocusOnceAndCloseCloses)
{
    auto screen = showAnsweredNo(GetParam().way);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->enrollmentPage()->OptYes(), u"0");
    // Counts focus changes over a short while. With no open box to rest on, page and bar could
    // pass the focus back and forth without end, and the upper limit catches that.
    EXPECT_LE(tests::focusMovesInHalfASecond(), tests::MostFocusMovesOfAClosedPage);
    tests::expectFocusBeyondThePages(*screen);

    // Starts from the last stop of the bar, so a single Tab has to go round through the closed
    // page and come out at the first enabled control after it.
    screen->cmdClose->setFocus(Qt::TabFocusReason);
    QTest::keyClick(screen->cmdClose, Qt::Key_Tab);
    EXPECT_LE(tests::focusMovesInHalfASecond(), tests::MostFocusMovesOfAClosedPage);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(GetParam().focusedAfter));
    tests::expectCloseCloses(*screen);
    EXPECT_TRUE(prompter.scriptDone());
}

// The expected control depends on what each route leaves enabled. An unsaved new record has Add
// New disabled, so Cancel is first; a lone stored record gives cmdAddNew; on the second of two
// records cmdMoveFirst comes before it. The lambda puts the name into the test name, so names must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Ways, frmATT_SD_BAOEAnsweredNo,
    ::testing::Values(AnsweredNo{"AddNew", Way::AddNew, "cmdCancel"},
        AnsweredNo{"OpenedOnIt", Way::OpenedOnIt, "cmdAddNew"},
        AnsweredNo{"MovedToIt", Way::MovedToIt, "cmdMoveFirst"},
        AnsweredNo{"LeftByDelete", Way::LeftByDelete, "cmdAddNew"}),
    [](const ::testing::TestParamInfo<AnsweredNo>& info) { return std::string(info.param.name); });

// After "No" the commands answer at once: Cancel drops the record, and Add
// New answered "Yes" takes the user to the first open box, from whose last
// open box Tab comes back round to it without showing the page again.
TEST_F(frmATT_SD_BAOETest, AfterNoCancelAndAddNewAnsweredYesLandInTheFirstOpenBox)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, AlderCreek, Answer::No);
    prompter.expect(PromptKind::Message);
    QTest::mouseClick(screen->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(prompter.prompts().back().text, AddNewPrompt);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");

    addRecord(*screen, AlderCreek, Answer::Yes);
    // Lets events still waiting in the queue run, so that the focus has settled before it is read.
    QCoreApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"txtRegularADA_GradesTKTO3");
    EXPECT_LE(tests::focusMovesInHalfASecond(), tests::MostFocusMovesOfAClosedPage);

    // Set up only after the first landing, so it counts page changes caused by the Tab below and
    // not those of Add New.
    QSignalSpy shown(screen->ctlTabCombo1, &core::ctlTabCombo::TabClick);
    // ADA_Opportunity is the last open box, so one Tab from it must wrap round to
    // RegularADA_GradesTKTO3, the first.
    boxOf(*screen, QStringLiteral("ADA_Opportunity"))->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tests::focusAfterEachTab(1), QStringList{"txtRegularADA_GradesTKTO3"});
    EXPECT_EQ(shown.count(), 0);
    EXPECT_TRUE(prompter.scriptDone());
}
