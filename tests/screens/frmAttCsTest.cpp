/*
 * Drives the ATTCS charter attendance screen as a user would and compares three things: the values
 * shown, the rows stored and the prompts raised. A test first calls open(), which logs on, sets
 * period and school and stores the charter status answers; it may then insert rows directly, and
 * only after that builds the screen with openScreen(). The row helpers take their key from the
 * charter and period that open() remembered. Expected prompts are queued before the click that
 * raises them. Two parameterised suites cover totals and the checks before a save; single tests
 * cover tracks, delete, allocation, printing and corrections. Several of them also set or read
 * process-wide values in core.
 */
#include "screens/charter/ATTCS/frmAttCs.h"

#include "app/CorrectionReasonDialog.h"
#include "app/modValidationCalculation.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "exchange/import/ImportGroupKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "printing/PrintChoiceDialogs.h"
#include "screens/charter/ATTCS/ctlAttCs_1.h"
#include "screens/charter/ATTCS/ctlAttCs_2.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/CharterStatusAnswers.h"
#include "tests/screens/CharterTrackDeletes.h"
#include "tests/support/TextFits.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/PdfText.h"

#include <QApplication>
#include <QLabel>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <map>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::ctlAttCs_1;
using screens::charter::ctlAttCs_2;
using screens::charter::frmAttCs;
using tests::shownValue;
using tests::typeInto;

// County and Year go into the key of the rows these tests write and read. Year 2017 means the
// fiscal year from 07/01/2017 to 06/30/2018, as the date cases further down show.
constexpr qint32 County = 51;
constexpr qint32 Year = 2017;

// A demo charter school: its district, school code and contact.
struct Charter {
    qint32 district;
    qint32 school;
};
constexpr Charter Discovery{61040, 5130031}; // charter type 4
// Used where the allocation button has to be there or an allocation has to be missing; for
// Discovery's type the button is hidden.
constexpr Charter ArtsCharter{61010, 5130041}; // charter type 5

// The school's charter status answers, as the charter status screen stores them.
using Status = tests::CharterStatusAnswers;

// Holds the key of the school under test, so the helpers and the screen look at the same rows.
// Before open() the key is Discovery in period 2, so rows inserted too early for another school or
// period would land under the wrong key.
class frmAttCsTest : public tests::ProgramFixture {
protected:
    // Prepares the database and the program's context but builds no screen. That leaves room for a
    // test to insert track rows or change the status row first, so that the screen meets them
    // while loading.
    void open(qint32 period, const Status& status, Charter charter = Discovery)
    {
        m_charter = charter;
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(period);
        selectScreen(QStringLiteral("ATTCS"), {County, charter.district, charter.school});
        tests::storeCharterStatus(*this, Year, period, County, charter.district, charter.school, status);
        m_period = period;
    }

    // Fixes the screen type for these tests. The call has to be qualified, because this method's
    // name hides the base class template of the same name.
    std::unique_ptr<frmAttCs> openScreen()
    {
        auto screen = ProgramFixture::openScreen<frmAttCs>();
        return screen;
    }

    // The school's track rows: track number -> days of operation.
    std::map<qint32, double> trackRows()
    {
        // Asks for one track number at a time, from 0 to 6, and leaves a track out when the answer
        // is null. A row with zero days therefore stays in the map as 0, while a row whose days
        // are null looks the same as no row. Comparing the whole map proves both that the wanted
        // rows exist and that no others do in this range.
        std::map<qint32, double> rows;
        for (qint32 track = 0; track <= 6; ++track) {
            const Value days = scalar(QStringLiteral("SELECT NumberOfSchDayMT FROM AttCsTrack WHERE FISCAL_YEAR = ? "
                                                     "AND PERIOD_ID = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                                                     "AND SCHOOL_ID = ? AND TrackNumber = ?"),
                {Year, m_period, County, m_charter.district, m_charter.school, track});
            if (!days.isNull())
                rows[track] = days.toDouble();
        }
        return rows;
    }

    // The column name is joined into the SQL text because a placeholder can stand only for a
    // value. Pass literal column names; the key values are bound in the order of the question
    // marks.
    Value trackValue(qint32 track, const QString& column)
    {
        return scalar(QStringLiteral("SELECT ") + column
                + QStringLiteral(" FROM AttCsTrack WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                 "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND TrackNumber = ?"),
            {Year, m_period, County, m_charter.district, m_charter.school, track});
    }

    // Writes a row behind the screen's back, so call it after open() and before openScreen(). The
    // last argument goes into RegularADA_GradesTKTO3_Track; the columns not named here, CERT_KEY
    // among them, are left to the table's defaults.
    void insertTrack(qint32 track, double days, double regularTk = 0)
    {
        execute(QStringLiteral("INSERT INTO AttCsTrack (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, TrackNumber, NumberOfSchDayMT, RegularADA_GradesTKTO3_Track) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {Year, m_period, County, m_charter.district, m_charter.school, track, days, regularTk});
    }

    // Chooses a track on the multi-track page as the user's pick in the list would.
    static void chooseTrack(frmAttCs& screen, const QString& track)
    {
        // The assertion returns only from this helper and not from the test, and it compiles here
        // because the helper returns void.
        auto* list = screen.multiTrackPage()->findChild<QComboBox*>(QStringLiteral("cboTrack"));
        ASSERT_TRUE(list);
        // findText gives -1 for a text that is not in the list, and that index clears the
        // selection, so the text must match an entry exactly, such as "Track B".
        list->setCurrentIndex(list->findText(track));
    }

    // The placeholder keeps back() off an empty list and makes a failed comparison say plainly
    // that no prompt came.
    QString lastPrompt() const
    {
        return prompter.prompts().empty() ? QStringLiteral("<no prompt>") : prompter.prompts().back().text;
    }

    Charter m_charter = Discovery;
    // In these tests 2 is P-2 and 3 is Annual. Opening a multi-track school at 3 raises the
    // track-order notice, which has to be queued; at 2 no such prompt is expected.
    qint32 m_period = 2;
};

// --- Totals -------------------------------------------------------------

struct TotalsCase {
    // The suite's name function turns this into the test's suffix, so it must be unique within the
    // suite and hold only letters, digits or underscores.
    const char* name;
    // Column and text pairs, typed in the order given. Columns left out keep what the newly opened
    // screen holds, which the expected sums count as zero.
    std::vector<std::pair<const char*, const char*>> typed;
    // Each value is looked for twice, in the stored row and on the screen.
    std::vector<std::pair<const char*, double>> expected;
};

class frmAttCsTotalsTest : public frmAttCsTest, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(frmAttCsTotalsTest, SaveComputesAndStoresTheSchoolTotals)
{
    open(2, {});
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // NO answers the multi-track question, so the save does not wait for a track to be chosen.
    screen->singleTrackPage()->setSingle_Multi(QStringLiteral("NO"));
    for (const auto& [column, text] : GetParam().typed)
        typeInto(*screen, QString::fromLatin1(column), QString::fromLatin1(text));
    // This one click both computes the totals and stores them; no total is typed.
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    for (const auto& [column, value] : GetParam().expected) {
        // Checking the row and the screen separately catches a total that is stored but not shown
        // again, or shown but not stored. The tolerance leaves room for binary rounding in the
        // sums.
        EXPECT_NEAR(storedValue(QString::fromLatin1(column)).toDouble(), value, 1e-9) << column;
        EXPECT_NEAR(shownValue(*screen, QString::fromLatin1(column)), value, 1e-9) << column;
    }
}

// The expected numbers follow two rules. A line's total adds its grade spans: 10.5 + 2 + 3 + 4 =
// 19.5, and on the CB side 12 + 1 = 13. ADATotal adds the four lines within one span: 1 + 2 + 4 +
// 8 = 15 for grades 7 to 8. NCB is the plain amount less CB and may go negative: 10.5 - 12 = -1.5,
// and 0 - 5 = -5 where only CB was typed. The second case's grand NCB is 15 - (3 + 5) = 7.
INSTANTIATE_TEST_SUITE_P(Lines, frmAttCsTotalsTest,
    ::testing::Values(
        TotalsCase{"RegularLines",
            {{"RegularADA_GradesTKTO3", "10.5"}, {"RegularADA_Grades4TO6", "2"}, {"RegularADA_Grades7TO8", "3"},
                {"RegularADA_Grades9TO12", "4"}, {"RegularADA_GradesTKTO3_CB", "12"},
                {"RegularADA_Grades4TO6_CB", "1"}},
            {{"RegularADA_Total", 19.5}, {"RegularADA_Total_CB", 13}, {"ADATotal_GradesTKTO3", 10.5},
                {"ADATotal_GradesTKTO3_CB", 12}, {"ADATotal_GradesTKTO3_NCB", -1.5}, {"ADATotal_Grades4TO6_NCB", 1},
                {"ADATotal_Total", 19.5}, {"ADATotal_Total_CB", 13}, {"ADATotal_Total_NCB", 6.5}}},
        TotalsCase{"AllFourLinesMeetInTheSpanTotals",
            {{"RegularADA_Grades7TO8", "1"}, {"ExtYearSpEd_Grades7TO8", "2"}, {"SpEd_56366_Grades7TO8", "4"},
                {"ExtYearSpEd_56366_Grades7TO8", "8"}, {"ExtYearSpEd_56366_Grades7TO8_CB", "3"},
                {"SpEd_56366_Grades9TO12_CB", "5"}},
            {{"ExtYearSpEd_Total", 2}, {"SpEd_56366_Total", 4}, {"ExtYearSpEd_56366_Total", 8},
                {"ExtYearSpEd_56366_Total_CB", 3}, {"SpEd_56366_Total_CB", 5}, {"ADATotal_Grades7TO8", 15},
                {"ADATotal_Grades7TO8_CB", 3}, {"ADATotal_Grades9TO12_NCB", -5}, {"ADATotal_Total_NCB", 7}}},
        TotalsCase{"TransitionalKindergartenIsItsFirstSpanOnly",
            {{"ADA_TransK_GradesTKTO3", "5"}},
            {{"ADA_TransK_Total", 5}}},
        TotalsCase{"OtherLines",
            {{"NCBAdaTKTO3", "1"}, {"NCBAdaGrades9TO12", "2.25"}, {"CourseBasedIndStudy_Grades4TO6", "3"},
                {"CourseBasedIndStudy_Grades9TO12", "1"}, {"CourseBasedIndStudyNotElig_GradesTKTO3", "0.5"}},
            {{"NCBAdaTotal", 3.25}, {"CourseBasedIndStudy_Total", 4}, {"CourseBasedIndStudyNotElig_Total", 0.5}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmAttCsTest, AtItsOwnSizeEveryTextAndTheTotalColumnShowWhole)
{
    open(2, {});
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
    // Every column heading of the pages lies inside the page's viewport at the
    // screen's own window size: the Total column needs no scrolling.
    for (entry::FieldGridControl* page : screen->pages()) {
        page->show(); // as its tab shows it
        // This rectangle is in the viewport's own coordinates, so each label's corner is mapped
        // into the same system below before the two are compared.
        const QRect shown = page->viewport()->contentsRect();
        for (QLabel* label : page->canvas()->findChildren<QLabel*>()) {
            // isVisibleTo(page) asks about visibility relative to the page, so a page whose tab is
            // not in front is still measured. Labels with other texts are passed over.
            if (label->text() != u"Total" || !label->isVisibleTo(page))
                continue;
            const QRect at(label->mapTo(page->viewport(), QPoint(0, 0)), label->size());
            EXPECT_TRUE(shown.contains(at)) << page->objectName().toStdString() << ": " << at.x() << "+" << at.width()
                                            << " of " << shown.width();
        }
    }
}

TEST_F(frmAttCsTest, SaveStoresTheAnswersCountsTheRowsAndAsksForANewBasicAidCheck)
{
    // The answers are positional: ceased, first year, commencement date, multi-track, days, site
    // type. The assertions below read them back from the school's row in nearly the same order.
    open(2, {0, 1, QStringLiteral("08/15/2017"), 0, 175, QStringLiteral("Combination")});
    // Puts a date in place first, so that the null read at the end means the save cleared it. The
    // update has no school filter and touches all rows of form 50; the last query reads only this
    // school's row for period 2.
    execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = '2017-10-01' WHERE FORM_NO = 50"));
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("7"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(storedValue(QStringLiteral("CeaseOperationYN")).toLong(), 0);
    // Compared with zero and not with one, so a true value stored as 1 or as -1 passes.
    EXPECT_NE(storedValue(QStringLiteral("FirstYearOfOperationYN")).toLong(), 0);
    EXPECT_EQ(storedValue(QStringLiteral("IsMulti")).toLong(), 0);
    EXPECT_EQ(storedValue(QStringLiteral("SiteType")).toString(), u"Combination");
    EXPECT_EQ(storedValue(QStringLiteral("NumberOfSchDayST")).toDouble(), 175);
    EXPECT_EQ(storedValue(QStringLiteral("InstructionCommenceDate")).toString(), u"08/15/2017");
    EXPECT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isNull());
    // The count covers the school's row plus its track rows. With a single track there is just the
    // school's row, hence 1; one saved track would make it 2.
    EXPECT_EQ(statusValue(507, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_FALSE(statusValue(507, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_FALSE(statusValue(507, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT LAST_EDIT_CHECK_DATE FROM LEA_FORMS_STATUS WHERE FORM_NO = 50 "
                                      "AND SCHOOL_ID = ? AND PERIOD_ID = 2"),
        {Discovery.school})
                    .isNull());
}

} // namespace

namespace {

// --- Checks before a save -----------------------------------------------

enum class Command { Save, CheckSave, Close };

// One attempt to save. The period, answers and charter set the scene, the command picks the
// button, and the message decides which half of the test's assertions runs.
struct CheckCase {
    const char* name;
    // The day limits of 0 and 366 are tried at 3, the date and track checks at 2.
    qint32 period;
    Status status;
    Command command;
    const char* message; // empty: the save goes through
    // Last and with a default, so that a case names a charter only when it needs one other than
    // Discovery.
    Charter charter = Discovery;
};

class frmAttCsChecksTest : public frmAttCsTest, public ::testing::WithParamInterface<CheckCase> {};

// One body serves both outcomes. A refusal must leave the database as it was and the typed 3 on
// the screen; an accepted save must store that 3, clear the dirty state and raise no prompt.
TEST_P(frmAttCsChecksTest, ARefusedCheckWritesNothingAndKeepsTheEdits)
{
    const CheckCase& c = GetParam();
    open(c.period, c.status, c.charter);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Taken after the screen is open, so that whatever opening itself does to the status table is
    // not counted against the refused save.
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("3"));
    const bool refused = QByteArray(c.message).size() > 0;
    // Closing with unsaved typing first asks whether to save, and the check runs only after Yes.
    // The question therefore has to be queued ahead of the refusal message.
    if (c.command == Command::Close)
        prompter.expect(PromptKind::YesNo, Answer::Yes);
    if (refused)
        prompter.expect(PromptKind::Message);
    switch (c.command) {
    case Command::Save:
        screen->cmdRecalculate->click();
        break;
    case Command::CheckSave:
        screen->cmdEditCheck->click();
        break;
    case Command::Close:
        screen->cmdClose->click();
        break;
    }
    if (refused) {
        // The whole text is compared, so the trailing space in the zero-days message counts.
        EXPECT_EQ(lastPrompt(), QString::fromLatin1(c.message));
        EXPECT_EQ(prompter.prompts().back().title, u"TQ Gatherix");
        EXPECT_TRUE(screen->isDirty());
        EXPECT_TRUE(screen->isVisible());
        EXPECT_TRUE(screen->isEnabled());
        // A null in the table beside a 3 on the screen shows that the typing lives only on the
        // screen. An unchanged status table shows that the refusal came before the save touched
        // the form's status.
        EXPECT_TRUE(storedValue(QStringLiteral("RegularADA_GradesTKTO3")).isNull());
        EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
        EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("RegularADA_GradesTKTO3")), 3);
    } else {
        // The accepted cases all use Save. An accepted Close would leave its own question in the
        // prompt list and would not fit this branch.
        EXPECT_TRUE(prompter.prompts().empty()) << lastPrompt().toStdString();
        EXPECT_FALSE(screen->isDirty());
        EXPECT_EQ(storedValue(QStringLiteral("RegularADA_GradesTKTO3")).toDouble(), 3);
    }
}

// Sets only days and ceased; the other answers keep the defaults of the status type.
Status singleTrack(double days, int ceased = 0)
{
    Status status;
    status.days = days;
    status.ceased = ceased;
    return status;
}

// The date goes through as given, valid or not, because the impossible and the empty date must
// reach the screen's own check.
Status firstYear(const char* date)
{
    Status status;
    status.firstYear = 1;
    status.commenceDate = QString::fromLatin1(date);
    return status;
}

// Answers multi-track but supplies no track row. A screen opened on this alone has no track
// selected, and a save is refused until one is chosen.
Status multiTrack()
{
    Status status;
    status.multi = 1;
    return status;
}

// Shared by the two cases with 366 days, which reach the same check by Save and by Close.
const char* const tooManyDays = "Number of school days cannot exceed the number of days in a year";

// The cases sit on both sides of each limit. 365 days pass and 366 do not; 07/01/2017 and
// 06/30/2018 pass, while the day before and the day after are refused. 02/30/2018 fails as a date
// before any range matters, and so does the untouched mask. The last two cases share one setup and
// differ only in the button: Check/Save demands an allocation, plain Save does not.
INSTANTIATE_TEST_SUITE_P(Cases, frmAttCsChecksTest,
    ::testing::Values(CheckCase{"AnnualZeroDays", 3, singleTrack(0), Command::Save,
                          "Number of school days cannot equal zero "},
        CheckCase{"Annual365Days", 3, singleTrack(365), Command::Save, ""},
        CheckCase{"Annual366Days", 3, singleTrack(366), Command::Save, tooManyDays},
        CheckCase{"Annual366DaysOnClose", 3, singleTrack(366), Command::Close, tooManyDays},
        CheckCase{"NoTrackChosenUnderYes", 2, multiTrack(), Command::Save, "Track must be selected"},
        CheckCase{"CeasedWithZeroSingleTrackDays", 2, singleTrack(0, 1), Command::Save,
            "Single Track cannot be zero if ceased operation"},
        CheckCase{"FirstYearFirstDay", 2, firstYear("07/01/2017"), Command::Save, ""},
        CheckCase{"FirstYearLastDay", 2, firstYear("06/30/2018"), Command::Save, ""},
        CheckCase{"FirstYearDayBefore", 2, firstYear("06/30/2017"), Command::Save,
            "Date Range must be between July 1st and June 30th of the current fiscal year."},
        CheckCase{"FirstYearDayAfter", 2, firstYear("07/01/2018"), Command::Save,
            "Date Range must be between July 1st and June 30th of the current fiscal year."},
        CheckCase{"ImpossibleDate", 2, firstYear("02/30/2018"), Command::Save, "Invalid Date!"},
        CheckCase{"EmptyDate", 2, firstYear("__/__/____"), Command::Save, "Invalid Date!"},
        CheckCase{"NoAllocationOnCheckSave", 2, singleTrack(180), Command::CheckSave, "Allocation must be entered",
            ArtsCharter},
        CheckCase{"NoAllocationNeededForSave", 2, singleTrack(180), Command::Save, "", ArtsCharter}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// --- Tracks --------------------------------------------------------------

TEST_F(frmAttCsTest, TracksSwitchOnlyWhenCleanAndTheChosenTrackGetsItsRow)
{
    open(3, multiTrack());
    prompter.expect(PromptKind::Message); // the track-order notice at Annual
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    ASSERT_EQ(lastPrompt(), frmAttCs::TrackOrderNotice);
    ctlAttCs_2* page = screen->multiTrackPage();
    // No track row is stored yet, so opening has no lowest track to show and leaves the choice
    // empty.
    EXPECT_EQ(page->SelectedTrack(), QString());

    // Clean: the change is taken; a track without a row shows zeros.
    chooseTrack(*screen, QStringLiteral("Track B"));
    EXPECT_EQ(screen->currentTrack(), u"Track B");
    EXPECT_FALSE(screen->isDirty());
    typeInto(*screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("180"));
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_Track"), QStringLiteral("2"));
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6_Track"), QStringLiteral("3.5"));
    // A negative amount, to show that the sign survives into the CB total checked below.
    typeInto(*screen, QStringLiteral("SpEd_56366_Grades9TO12_CB_Track"), QStringLiteral("-1"));

    // Dirty: refused without a word; the typing stays on the track shown.
    core::gTrackChangeRefused = 0;
    chooseTrack(*screen, QStringLiteral("Track C"));
    // The refusal also puts the list back; otherwise the 180 days of Track B would stand under the
    // heading of Track C.
    EXPECT_EQ(page->SelectedTrack(), u"Track B");
    EXPECT_EQ(core::gTrackChangeRefused, -1);
    EXPECT_TRUE(screen->isDirty());
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("NumberOfSchDayMT")), 180);
    // The single prompt is the notice from opening, so the refused switch raised none.
    EXPECT_EQ(prompter.prompts().size(), 1u);

    screen->cmdRecalculate->click();
    // Track letters map to numbers from A = 1, so Track B is row 2. Track C must have no row,
    // since the refused switch may not create one.
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{2, 180}}));
    // The save totals each track's own line: 2 + 3.5 = 5.5.
    EXPECT_DOUBLE_EQ(trackValue(2, QStringLiteral("RegularADA_Total_Track")).toDouble(), 5.5);
    EXPECT_DOUBLE_EQ(trackValue(2, QStringLiteral("SpEd_56366_Total_CB_Track")).toDouble(), -1);
    EXPECT_FALSE(trackValue(2, QStringLiteral("CERT_KEY")).isNull());
    // The school's row and the one track row make 2.
    EXPECT_EQ(statusValue(507, QStringLiteral("NUM_RECORD")).toLong(), 2);
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("RegularADA_Total_Track")), 5.5);

    // Clean again: another track is shown, with zeros while it has no row,
    // and the saved one comes back whole.
    chooseTrack(*screen, QStringLiteral("Track C"));
    EXPECT_EQ(page->SelectedTrack(), u"Track C");
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("NumberOfSchDayMT")), 0);
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades4TO6_Track")), 0);
    chooseTrack(*screen, QStringLiteral("Track B"));
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("NumberOfSchDayMT")), 180);
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades4TO6_Track")), 3.5);
    EXPECT_FALSE(screen->isDirty());
}

TEST_F(frmAttCsTest, ATrackRowOfASaveThatFailedIsWrittenByTheNextSave)
{
    open(3, multiTrack());
    prompter.expect(PromptKind::Message); // the track-order notice at Annual
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    chooseTrack(*screen, QStringLiteral("Track B"));
    typeInto(*screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("180"));
    // The status row is written after the track rows: refusing it rolls the whole save back.
    execute(QStringLiteral("CREATE TRIGGER refuse_status BEFORE INSERT ON LEA_FORMS_STATUS WHEN NEW.FORM_NO = 507 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // The refused insert is reported as an error and then shown as a message, so both have to be
    // expected before the click.
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    screen->cmdRecalculate->click();
    EXPECT_EQ(prompter.prompts().back().text, u"The data could not be saved. The screen keeps what you entered.");
    // The track row had been written when the status insert failed, so an empty map shows that the
    // rollback reached it.
    EXPECT_TRUE(trackRows().empty());
    // The screen stays dirty, which is why the second click below can save without any retyping.
    EXPECT_TRUE(screen->isDirty());

    execute(QStringLiteral("DROP TRIGGER refuse_status"));
    screen->cmdRecalculate->click();
    // The row has to be inserted afresh. Had the failed attempt left it marked as already stored,
    // the second save could report success with no row behind it.
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{2, 180}}));
    EXPECT_FALSE(screen->isDirty());
}

TEST_F(frmAttCsTest, DeleteWithNothingSavedForgetsTheRememberedTracks)
{
    open(3, multiTrack());
    prompter.expect(PromptKind::Message); // the track-order notice at Annual
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    chooseTrack(*screen, QStringLiteral("Track B"));
    ASSERT_EQ(screen->currentTrack(), u"Track B");
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, u"No record(s) to delete");
    EXPECT_EQ(screen->currentTrack(), QString());
    // The remembered name has to go along with the current track. Left behind, it would satisfy
    // the check for a chosen track on the next save although none is chosen.
    EXPECT_EQ(screen->multiTrackPage()->strTmpTrack, QString());
}

// Nothing to delete: no track stays chosen, every track is still offered,
// and choosing the track shown before takes it again, for the save to write.
TEST_F(frmAttCsTest, DeleteWithNothingSavedLeavesNoTrackChosenAndEveryTrackOffered)
{
    open(2, multiTrack());
    // Only a track row is put in place, with no school row, and the delete still has to answer
    // that there is nothing to delete.
    insertTrack(2, 150);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    tests::deleteNothingAndChooseTrackBAgain(*screen, prompter);
    // The stored track must come through the delete, the renewed choice and the save with its 150
    // days unchanged.
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{2, 150}}));
}

TEST_F(frmAttCsTest, OpeningShowsTheLowestTrackAndANullShowsAsZero)
{
    open(2, multiTrack());
    // Track 3 goes in before track 1, so that showing the first inserted row would be noticed; the
    // screen has to pick by track number.
    insertTrack(3, 170, 4);
    insertTrack(1, 160);
    // Without a WHERE clause this empties the column in both rows, so the null is met on opening
    // and again after the switch to Track C.
    execute(QStringLiteral("UPDATE AttCsTrack SET RegularADA_Grades4TO6_Track = NULL"));
    // Has to be zero before the screen is built, because the assertion below is about what loading
    // does.
    core::gTrackChangeRefused = 0;
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Loading is no edit: showing the lowest track is taken, not refused.
    EXPECT_EQ(core::gTrackChangeRefused, 0);
    EXPECT_EQ(screen->multiTrackPage()->SelectedTrack(), u"Track A");
    EXPECT_EQ(screen->currentTrack(), u"Track A");
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("NumberOfSchDayMT")), 160);
    EXPECT_FALSE(screen->isDirty());
    chooseTrack(*screen, QStringLiteral("Track C"));
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("RegularADA_GradesTKTO3_Track")), 4);
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades4TO6_Track")), 0);
}

TEST_F(frmAttCsTest, AnsweringSingleTrackDropsEveryTrackRowWhicheverTrackIsShown)
{
    open(2, multiTrack());
    insertTrack(1, 160);
    insertTrack(3, 170);
    // trackRows() looks from 0 upwards, so this row too has to be gone before the map can be
    // empty.
    insertTrack(0, 1);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // The switch leaves the rows filtered to a track that has none.
    chooseTrack(*screen, QStringLiteral("Track B"));
    // The answer alone deletes nothing here; the rows are expected to be gone after the save that
    // follows.
    screen->singleTrackPage()->setSingle_Multi(QStringLiteral("NO"));
    screen->cmdRecalculate->click();
    EXPECT_TRUE(trackRows().empty());
    EXPECT_EQ(storedValue(QStringLiteral("IsMulti")).toLong(), 0);
    EXPECT_EQ(screen->currentTrack(), QString());
    // The current track, the remembered name and the list's choice are three separate states. All
    // have to be cleared, or the page would still point to a row that was just deleted.
    EXPECT_EQ(screen->multiTrackPage()->strTmpTrack, QString());
    EXPECT_EQ(screen->multiTrackPage()->SelectedTrack(), QString());
    // With the three track rows gone, only the school's row is counted.
    EXPECT_EQ(statusValue(507, QStringLiteral("NUM_RECORD")).toLong(), 1);
}

TEST_F(frmAttCsTest, AfterASaveTheLowestTrackIsShownWithItsOwnValues)
{
    open(2, multiTrack());
    insertTrack(1, 160, 1);
    insertTrack(2, 150, 2);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    chooseTrack(*screen, QStringLiteral("Track B"));
    // Changes track 2 from 2 to 5 while track 1 keeps 1. The three distinct numbers tell which
    // track's values are on the page after the save.
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_Track"), QStringLiteral("5"));
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(screen->multiTrackPage()->SelectedTrack(), u"Track A");
    EXPECT_EQ(screen->currentTrack(), u"Track A");
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("NumberOfSchDayMT")), 160);
    // A 5 here would mean that the page had moved to Track A by name but still showed the values
    // of Track B.
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("RegularADA_GradesTKTO3_Track")), 1);

    // A save without an edit writes each track's values into its own row.
    screen->cmdRecalculate->click();
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{1, 160}, {2, 150}}));
    // If the page's values and the current track had come apart during the first save, this second
    // one would write 5 into track 1.
    EXPECT_DOUBLE_EQ(trackValue(1, QStringLiteral("RegularADA_GradesTKTO3_Track")).toDouble(), 1);
    EXPECT_DOUBLE_EQ(trackValue(2, QStringLiteral("RegularADA_GradesTKTO3_Track")).toDouble(), 5);
}

TEST_F(frmAttCsTest, CancelPutsTheShownTrackBackAndCancelOrCloseForgetARefusedSwitch)
{
    open(3, multiTrack());
    insertTrack(1, 160, 1);
    insertTrack(2, 150, 2);
    prompter.expect(PromptKind::Message); // the track-order notice at Annual
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("170"));
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_Track"), QStringLiteral("9"));
    // Refused because of the typing above, and the refusal leaves its mark in the global value
    // that Cancel has to clear.
    chooseTrack(*screen, QStringLiteral("Track B"));
    ASSERT_EQ(core::gTrackChangeRefused, -1);

    screen->cmdCancel->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(core::gTrackChangeRefused, 0);
    EXPECT_EQ(screen->multiTrackPage()->SelectedTrack(), u"Track A");
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("NumberOfSchDayMT")), 160);
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("RegularADA_GradesTKTO3_Track")), 1);
    // Saving straight after Cancel shows that the rows held by the screen were restored and not
    // just the display. Otherwise 170 and 9 would be stored now.
    screen->cmdRecalculate->click();
    EXPECT_DOUBLE_EQ(trackValue(1, QStringLiteral("NumberOfSchDayMT")).toDouble(), 160);
    EXPECT_DOUBLE_EQ(trackValue(1, QStringLiteral("RegularADA_GradesTKTO3_Track")).toDouble(), 1);

    // A track without a row goes back to zeros.
    chooseTrack(*screen, QStringLiteral("Track C"));
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6_Track"), QStringLiteral("4"));
    screen->cmdCancel->click();
    EXPECT_EQ(screen->multiTrackPage()->SelectedTrack(), u"Track C");
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades4TO6_Track")), 0);

    // Typing again makes the screen dirty for the next refused switch, this time to be forgotten
    // by Close and not by Cancel.
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6_Track"), QStringLiteral("4"));
    chooseTrack(*screen, QStringLiteral("Track B"));
    ASSERT_EQ(core::gTrackChangeRefused, -1);
    // No drops the typing, so closing goes ahead without a save.
    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdClose->click();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(core::gTrackChangeRefused, 0);
    // Track 3 is absent: showing a track and typing into it leaves no row unless a save follows.
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{1, 160}, {2, 150}}));
}

TEST_F(frmAttCsTest, NoChosenTrackCopiesThePageNowhere)
{
    open(2, multiTrack());
    // A stale multi-track flag, while this school has no track row and no choice. The save may not
    // take the flag as a reason to copy the page into a row.
    core::gMultiTrackInUse = -1; // left set by another charter screen
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Set by hand to separate two conditions. The check before the save looks at this remembered
    // name and passes, but there is still no current track to receive the page's values.
    screen->multiTrackPage()->strTmpTrack = QStringLiteral("Track A"); // passes the track check
    screen->cmdRecalculate->click();
    EXPECT_TRUE(trackRows().empty());
    // The school's own row is saved all the same, as its certificate key shows.
    EXPECT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isNull());
}

} // namespace

namespace {

// --- Delete --------------------------------------------------------------

TEST_F(frmAttCsTest, DeleteRemovesTheThreeTablesResetsTheStatusAndTheNote)
{
    // This charter is of the type that may hold allocation rows, so all three tables can be filled
    // and then checked.
    open(2, multiTrack(), ArtsCharter);
    insertTrack(1, 160);
    insertTrack(4, 150);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // The save creates the school's row; up to here only the two track rows exist, and a delete
    // would answer that it found nothing.
    screen->cmdRecalculate->click();
    ASSERT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isNull());
    // The values stand in the order of the question marks below. The insert writes its last two
    // columns as literals, so the same five values serve both the insert and the three counts.
    const std::vector<Value> key{Year, 2, County, ArtsCharter.district, ArtsCharter.school};
    execute(QStringLiteral("INSERT INTO AttCsADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                           "SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID) VALUES (?, ?, ?, ?, ?, 51, 61040)"),
        key);
    // Typing that is not saved is dropped with the rows.
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("9"));

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(lastPrompt(), u"Do you really want to delete?");
    const QString where = QStringLiteral(" WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                         "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?");
    for (const char* table : {"AttCs", "AttCsTrack", "AttCsADAAllocation"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table) + where, key).toLong(), 0)
            << table;
    // The delete takes back the date and the certificate number that the save had put into the
    // form's status.
    EXPECT_TRUE(statusValue(507, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_TRUE(statusValue(507, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    // Reset so that a charter screen opened later does not start with this school's multi-track
    // state.
    EXPECT_EQ(core::gMultiTrackInUse, 0);
    EXPECT_FALSE(screen->isDirty());
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("RegularADA_GradesTKTO3")), 0);
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("NumberOfSchDayMT")), 0);

    // Nothing left: a second delete says so.
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(lastPrompt(), u"No record(s) to delete");
}

// The note goes last in the delete's transaction: when its deletion is
// refused every row stays, and the screen keeps showing them.
TEST_F(frmAttCsTest, ADeleteRolledBackLeavesTheScreenOnTheStoredRowsAndTheNextSaveKeepsThem)
{
    open(2, multiTrack());
    insertTrack(1, 160, 4);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    screen->cmdRecalculate->click();
    ASSERT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isNull());
    // The note's key lists the period last, unlike the attendance tables, where it follows the
    // year. Keep this order when changing the call.
    tests::deleteWithTheNoteRefused(*this, *screen, QStringLiteral("ATTCS"),
        {Year, County, Discovery.district, Discovery.school, 2}, prompter, errors);
    EXPECT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isNull());
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{1, 160}}));
    // The screen may not run ahead of the database. Since the rows are still stored, Track A and
    // its values have to remain on display.
    EXPECT_EQ(screen->multiTrackPage()->SelectedTrack(), u"Track A");
    EXPECT_EQ(screen->currentTrack(), u"Track A");
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("NumberOfSchDayMT")), 160);
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("RegularADA_GradesTKTO3_Track")), 4);

    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    // One report means that the save just made caused no further error, so the screen's rows still
    // match the stored ones after the rollback.
    EXPECT_EQ(errors.reports().size(), 1u) << "the refused note only";
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{1, 160}}));
    EXPECT_DOUBLE_EQ(trackValue(1, QStringLiteral("RegularADA_GradesTKTO3_Track")).toDouble(), 4);
}

// The screen totals its rows itself: neither Save nor Check/Save creates the
// calculation component, so a missing one goes unnoticed.
TEST_F(frmAttCsTest, SaveAndCheckSaveRunNoCalculationComponent)
{
    open(2, {});
    execute(QStringLiteral("UPDATE ComponentConfiguration SET ComponentName = 'Nothere' WHERE ComponentTypeID IN "
                           "(SELECT ComponentTypeID FROM ComponentType WHERE ComponentTypeName = 'Calculate')"));
    prompter.expect(PromptKind::Message); // the component check names what is missing
    // Proves that the setup works: with the renamed component the program's own check does fail.
    // Without this the test could pass while the component was still found.
    ASSERT_FALSE(app::modValidationCalculation::ComponentStatus(Year, m_period));
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // The component check has already raised its message, so the later comparisons use this count
    // and not zero.
    const size_t before = prompter.prompts().size();
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("7"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(prompter.prompts().size(), before) << lastPrompt().toStdString();
    EXPECT_DOUBLE_EQ(storedValue(QStringLiteral("RegularADA_Total")).toDouble(), 7);
    EXPECT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isNull());

    // A new value gives Check/Save something to store; finding 8 in the total shows that it
    // recomputed and did not keep the 7.
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("8"));
    screen->cmdEditCheck->click();
    EXPECT_EQ(prompter.prompts().size(), before) << lastPrompt().toStdString();
    // Check/Save records its run in the status row, which confirms that the check itself went
    // through without the component.
    EXPECT_FALSE(statusValue(507, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    EXPECT_DOUBLE_EQ(storedValue(QStringLiteral("RegularADA_Total")).toDouble(), 8);
    EXPECT_FALSE(screen->isDirty());
}

// A school without its row opens with the charter status row's date, even
// an empty one; a stored row opens with the date saved in it.
TEST_F(frmAttCsTest, OpeningShowsTheStatusRowsCommencementDateUntilTheSchoolsRowHoldsItsOwn)
{
    // Four passes: an empty and a filled status date, each without and with a stored school row.
    // The trace names the pass that fails.
    for (const char* statusDate : {"", "09/01/2017"}) {
        for (const bool stored : {false, true}) {
            SCOPED_TRACE(std::string(statusDate) + (stored ? " stored" : " new"));
            // The passes share one database, so the rows of the previous pass are removed before
            // open() stores the new answers.
            execute(QStringLiteral("DELETE FROM CharterStatus"));
            execute(QStringLiteral("DELETE FROM AttCs"));
            Status status;
            status.firstYear = 1; // a first-year school shows its date
            status.commenceDate = QString::fromLatin1(statusDate);
            open(2, status);
            // The row's date, 08/15/2017, differs from both status dates, so the value shown tells
            // which source it came from.
            if (stored)
                execute(QStringLiteral("INSERT INTO AttCs (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                       "SCHOOL_ID, FirstYearOfOperationYN, InstructionCommenceDate) "
                                       "VALUES (?, 2, ?, ?, ?, 1, '08/15/2017')"),
                    {Year, County, Discovery.district, Discovery.school});
            auto screen = openScreen();
            ASSERT_TRUE(screen);
            // An empty date appears as the bare input mask, so the expected text is the mask and
            // not an empty string.
            const QString statusShown = *statusDate ? QString::fromLatin1(statusDate) : QStringLiteral("__/__/____");
            EXPECT_EQ(screen->singleTrackPage()->InstructionCommenceDate(),
                stored ? QStringLiteral("08/15/2017") : statusShown);
        }
    }
}

// --- The allocation button ----------------------------------------------

TEST_F(frmAttCsTest, AllocationOpensOnlyForTypesFiveAndSevenOnceSaved)
{
    open(2, singleTrack(180), ArtsCharter);
    int opened = 0;
    // Replaces the real allocation screen with a counter and returns the opener that was there.
    // The lambda holds a reference to a local variable, so the former opener is put back before
    // the test ends.
    const auto previous = frmAttCs::setAllocationScreen([&opened](QWidget*) {
        ++opened;
        core::gGlobalParam.SchoolId = 1; // the allocation screen moved the working context
    });
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->cmdADA->isVisibleTo(screen.get()));
    prompter.expect(PromptKind::Message);
    screen->cmdADA->click();
    EXPECT_EQ(lastPrompt(), frmAttCs::SaveBeforeAllocation);
    // The count shows that the refusal came before the allocation screen was called, not after it.
    EXPECT_EQ(opened, 0);
    screen->cmdRecalculate->click();
    screen->cmdADA->click();
    EXPECT_EQ(opened, 1);
    // Both the screen's own copy and the global context have to name the school again, since the
    // lambda changed the global one to 1.
    EXPECT_EQ(screen->GParam.SchoolId, ArtsCharter.school);
    EXPECT_EQ(core::gGlobalParam.SchoolId, ArtsCharter.school);
    frmAttCs::setAllocationScreen(previous);
}

TEST_F(frmAttCsTest, AfterTheAllocationScreenTheStatusRowsNumberCountAndDatesHold)
{
    open(2, singleTrack(180), ArtsCharter);
    const auto previous = frmAttCs::setAllocationScreen([this](QWidget*) {
        // The allocation screen's save renumbers the school's group; the
        // main window's context holds another row's count and date.
        execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 4242, NUM_RECORD = 3, "
                               "LAST_MODIFIED_DATE = '2017-11-02 10:00:00' WHERE FORM_NO = 507"));
        // These decoys differ from the status row on purpose: a count of 99 or a date in 2001 on
        // the screen would mean that it copied the global context and did not read the row again.
        core::gGlobalParam.NumRecord = 99;
        core::gGlobalParam.LastModifiedDate = QDateTime(QDate(2001, 1, 1), QTime(0, 0));
    });
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    screen->cmdRecalculate->click();
    screen->cmdADA->click();
    // 4242 and 3 come from the update in the lambda, which runs after the save, so numbers kept
    // from that save would fail here.
    EXPECT_EQ(screen->GParam.CertKey, 4242);
    EXPECT_EQ(screen->GParam.NumRecord, 3);
    EXPECT_EQ(screen->GParam.LastModifiedDate, statusValue(507, QStringLiteral("LAST_MODIFIED_DATE")).toDateTime());
    EXPECT_EQ(screen->GParam.LastModifiedDate.date(), QDate(2017, 11, 2));
    frmAttCs::setAllocationScreen(previous);
}

TEST_F(frmAttCsTest, AllocationIsHiddenForOtherCharterTypes)
{
    open(2, singleTrack(180));
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Asked relative to the screen, so the answer is about the button's own state.
    EXPECT_FALSE(screen->cmdADA->isVisibleTo(screen.get()));
}

} // namespace

namespace {

// --- Printing ------------------------------------------------------------

// Answers the report choice with an option (1 to 3; 0 closes it unchosen).
void chooseReport(int option)
{
    // A zero timer fires once an event loop runs, which is the loop of the modal dialog. Call this
    // before triggering the print; afterwards the dialog would already be waiting with nobody to
    // answer it.
    QTimer::singleShot(0, [option] {
        auto* dialog = dynamic_cast<printing::frmCharterPrint*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        // Options count from 1 and the array from 0, so option 3 clicks the last button. Zero
        // skips the click and just closes the dialog.
        QRadioButton* options[] = {dialog->optReportOne, dialog->optReportTwo, dialog->optReportThree};
        if (option > 0)
            options[option - 1]->click();
        dialog->cmdClose->click();
    });
}

TEST_F(frmAttCsTest, PrintsTheSchoolAndTrackReportsOfSavedDataOnly)
{
    const QString pdf = tests::reportSampleFolder() + QStringLiteral("/frmAttCs-print.pdf");
    // A file left by an earlier run would spoil the checks that no report was written.
    QFile::remove(pdf);
    printToPdf(pdf);
    open(2, multiTrack());
    // The amounts are picked for their printed form: 1234.5 has to appear as 1,234.50 and -2 as
    // (2.00).
    insertTrack(1, 160, 1234.5);
    insertTrack(2, 150, -2);
    auto screen = openScreen();
    ASSERT_TRUE(screen);

    // Never saved: nothing to print, whichever report.
    chooseReport(1);
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(lastPrompt(), u"No records to print");
    // Typed, not saved: refused before the choice.
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("-3.25"));
    prompter.expect(PromptKind::Message);
    // No report choice is queued here, because the refusal comes before the dialog. A queued
    // choice would fire with no dialog to find and would fail the test.
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(lastPrompt(), u"Current record not saved and cannot be printed");
    EXPECT_FALSE(QFile::exists(pdf));

    screen->cmdRecalculate->click();
    // No choice: nothing, silently.
    chooseReport(0);
    screen->mnuFile_Print->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
    // No allocation rows: nothing to print.
    chooseReport(3);
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(lastPrompt(), u"No records to print");

    chooseReport(1);
    screen->mnuFile_Print->trigger();
    // Read at once, because the next report is printed to the same path. The typed -3.25 appears
    // in parentheses, with no minus sign.
    const QString school = tests::pdfText(pdf);
    EXPECT_TRUE(school.contains(u"(3.25)")) << school.toStdString();
    EXPECT_TRUE(school.contains(u"Did the charter school cease operation during the current fiscal year?"));
    EXPECT_TRUE(school.contains(u"A-11"));

    chooseReport(2);
    screen->mnuFile_Print->trigger();
    const QString tracks = tests::pdfText(pdf);
    EXPECT_TRUE(tracks.contains(u"Track A")) << tracks.toStdString();
    EXPECT_TRUE(tracks.contains(u"Track B"));
    EXPECT_TRUE(tracks.contains(u"1,234.50"));
    EXPECT_TRUE(tracks.contains(u"(2.00)"));
    EXPECT_TRUE(tracks.contains(u"Number of School Days"));
    // The three prompts are the two for no records and the one for unsaved typing; the abandoned
    // choice and the two finished reports add none.
    EXPECT_EQ(prompter.prompts().size(), 3u);
}

} // namespace

namespace {

// Ties two separate paths together: the number that a save on the screen puts into the status row,
// and the one that the import code computes from the stored rows. If one changes its way of
// computing, this test notices.
TEST_F(frmAttCsTest, TheGroupNumberIsTheCertifiedImportsForTheSameRows)
{
    open(3, multiTrack());
    insertTrack(1, 160, 3);
    prompter.expect(PromptKind::Message); // the track-order notice at Annual
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("4"));
    screen->cmdRecalculate->click();
    // Makes sure that the save covered the school's row and the track row before the two numbers
    // are compared.
    ASSERT_EQ(statusValue(507, QStringLiteral("NUM_RECORD")).toLong(), 2);

    auto rows = core::gAdoUtils->Conn().query(
        QStringLiteral("SELECT * FROM AttCs WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                       "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {Year, 3, County, Discovery.district, Discovery.school});
    // Filled by the call below; it has to agree with the 2 records that the screen counted for
    // itself.
    qint32 count = 0;
    const qint32 imported = exchange::getAttCsALLGroupCertKey(screen->GParam, *rows, count);
    EXPECT_EQ(statusValue(507, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), imported);
    EXPECT_EQ(count, 2);
}

} // namespace

namespace {

// --- Corrections ---------------------------------------------------------

// In the corrected P-2 mode, counting the correction reason dialogs.
class frmAttCsCorrectionTest : public frmAttCsTest {
protected:
    void TearDown() override
    {
        // The installed opener refers to this test object, so it is taken out before the fixture's
        // own teardown and before the object goes away.
        app::setCorrectionReasonDialogOpener(m_previous);
        frmAttCsTest::TearDown();
    }

    std::unique_ptr<frmAttCs> openCorrecting(Charter charter = Discovery)
    {
        // open() sets the plain period; the second setPeriod call then switches the same period to
        // its corrected mode, and the screen is built after that.
        open(2, singleTrack(180), charter);
        setPeriod(2, QStringLiteral("PY_P2"));
        // Installed once the program runs: its start installs the real dialog.
        m_previous = app::setCorrectionReasonDialogOpener([this] { ++reasons; });
        prompter.expect(PromptKind::Message); // the corrected-report notice
        return openScreen();
    }

    // Counts how often the program asked for a correction reason; the opener installed above does
    // nothing else.
    int reasons = 0;

private:
    app::CorrectionReasonDialogOpener m_previous;
};

TEST_F(frmAttCsCorrectionTest, AScreenOpenedFromThisOneKeepsItsCorrectionPending)
{
    const auto previous = frmAttCs::setAllocationScreen([](QWidget*) {
        frmAttCs other;
        ASSERT_TRUE(other.Form_Load());
        other.close();
    });
    auto screen = openCorrecting(ArtsCharter);
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("3"));
    screen->cmdRecalculate->click();
    screen->cmdADA->click();
    screen->cmdClose->click();
    // Exactly one question, raised by the outer screen's close. Zero would mean that the inner
    // screen had lost the pending correction, two that both had asked.
    EXPECT_EQ(reasons, 1);
    EXPECT_FALSE(core::gPYCorrectionMode);
    frmAttCs::setAllocationScreen(previous);
}

TEST_F(frmAttCsCorrectionTest, OnlyASaveOfThisScreenIsRecordedAsACorrection)
{
    auto screen = openCorrecting();
    ASSERT_TRUE(screen);
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    // Set after opening and with nothing saved here, so the flag alone is the only hint of a
    // correction. Closing has to rely on this screen's own save and not on the flag.
    core::gPYCorrectionMode = true; // left by another screen
    screen->cmdClose->click();
    EXPECT_EQ(reasons, 0);
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
}

TEST_F(frmAttCsCorrectionTest, ASaveThatADeleteUndidIsNotWrittenBackOnClosing)
{
    auto screen = openCorrecting();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("3"));
    // This save makes a correction pending; the delete that follows has to withdraw it again.
    screen->cmdRecalculate->click();
    ASSERT_FALSE(statusValue(507, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    screen->cmdClose->click();
    EXPECT_EQ(reasons, 0);
    // Closing with the correction still pending could write the number and the count back into a
    // status row that the delete has just cleared.
    EXPECT_TRUE(statusValue(507, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_TRUE(statusValue(507, QStringLiteral("NUM_RECORD")).isNull());
}

} // namespace
