/*
 * Drives the charter attendance screen frmAttCoeCs the way a user would, by clicking, typing and
 * choosing tracks, and compares the prompts, the page contents and the stored rows with what is
 * expected. A test first calls open, which sets the period and stores the school's charter status,
 * then seeds track rows with insertTrack if it needs them, and then builds the screen with
 * openScreen. Prompts are announced with prompter.expect before the action that raises them. The
 * row helpers share one key made from the constants and the period last opened, so they look at
 * the same school and period as the screen. Two table-driven suites cover the answer rules and the
 * checks before a save, and the remaining tests cover track switching, saving, deleting, closing,
 * tabbing and printing.
 */
#include "screens/charter/ATTCOECS/frmAttCoeCs.h"

#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsMyAdoUtils.h"
#include "core/clsGlobalParam.h"
#include "core/ctlTabCombo.h"
#include "entry/MultiTableGroupKeys.h"
#include "platform/db/Recordset.h"
#include "printing/PrintChoiceDialogs.h"
#include "screens/charter/ATTCOECS/ctlAttCoeCs_1.h"
#include "screens/charter/ATTCOECS/ctlAttCoeCs_2.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/CharterStatusAnswers.h"
#include "tests/screens/CharterTrackDeletes.h"
#include "tests/screens/PageWalk.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/PdfText.h"
#include "tests/support/TextFits.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>

#include <map>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::ctlAttCoeCs_1;
using screens::charter::ctlAttCoeCs_2;
using screens::charter::frmAttCoeCs;
using tests::shownValue;
using tests::typeInto;

constexpr qint32 County = 51;
constexpr qint32 District = 10512;
constexpr qint32 School = 5130021; // the demo's county-operated charter, type 1
// The fiscal year is named by its first calendar year: 2017 runs from 07/01/2017 to 06/30/2018,
// which the date cases below rely on.
constexpr qint32 Year = 2017;
// The two triggers in the rollback test spell this number out in their SQL, so a change here must
// be made there too.
constexpr qint32 FormNo = 511;

using Status = tests::CharterStatusAnswers;

// Base of the plain tests and of both parameterised suites. The helpers that read or write rows
// use m_period, so call open before insertTrack, trackRows or trackValue.
class frmAttCoeCsTest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        skipPauses();
    }

    // May be called several times in one test, as the looping tests do; they empty CharterStatus
    // first so that the status of the previous round does not linger. The log-on happens on the
    // first call only.
    void open(qint32 period, const Status& status, const QString& mode = QString())
    {
        if (!m_loggedOn)
            logOnAs(QStringLiteral("Dana Whitfield"));
        m_loggedOn = true;
        setPeriod(period, mode);
        selectScreen(QStringLiteral("ATTCOECS"), {County, District, School});
        tests::storeCharterStatus(*this, Year, period, County, District, School, status);
        m_period = period;
    }

    std::unique_ptr<frmAttCoeCs> openScreen() { return ProgramFixture::openScreen<frmAttCoeCs>(); }

    // The order of these five values must match the placeholders in the queries that use it: year,
    // period, county, district, school. Some other statements in these tests list the same columns
    // in a different order and build their own list.
    std::vector<Value> key() const { return {Year, m_period, County, District, School}; }

    // The school's track rows: track number -> days of operation.
    std::map<qint32, double> trackRows()
    {
        std::map<qint32, double> rows;
        // The range is wider than the tracks a single-track answer or a delete is tested on, so
        // that rows which must survive, such as 6 and 7, show up in the result too.
        for (qint32 track = 0; track <= 7; ++track) {
            std::vector<Value> params = key();
            params.push_back(track);
            // COALESCE tells two cases apart: a row without days comes back as -1 and enters the
            // map, while a null result means there is no such row and the track is left out.
            const Value days = scalar(QStringLiteral("SELECT COALESCE(NumberOfSchDayMT, -1) FROM AttCoeCsTrack "
                                                     "WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                                     "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND TrackNumber = ?"),
                params);
            if (!days.isNull())
                rows[track] = days.toDouble();
        }
        return rows;
    }

    // The column name is joined into the SQL because a name cannot be a bound parameter. A null
    // result can mean an empty column or a missing row, so the tests pair it with trackRows where
    // that matters.
    Value trackValue(qint32 track, const QString& column)
    {
        std::vector<Value> params = key();
        params.push_back(track);
        return scalar(QStringLiteral("SELECT ") + column
                + QStringLiteral(" FROM AttCoeCsTrack WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                 "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND TrackNumber = ?"),
            params);
    }

    // Fills just the key, the days and one elementary amount. Totals and CERT_KEY are left out on
    // purpose: the save test later tells from them which rows the save has touched.
    void insertTrack(qint32 track, double days, double groupHomeE = 0)
    {
        std::vector<Value> params = key();
        params.insert(params.end(), {track, days, groupHomeE});
        execute(QStringLiteral("INSERT INTO AttCoeCsTrack (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, TrackNumber, NumberOfSchDayMT, CtyGrpHomeE) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            params);
    }

    // Finds a list by its object name and gives null when the page has no child of that name and
    // type.
    static QComboBox* list(const entry::FieldGridControl& page, const char* name)
    {
        return page.findChild<QComboBox*>(QString::fromLatin1(name));
    }

    // Chooses a track on the track page as the user's pick in the list would.
    static void chooseTrack(frmAttCoeCs& screen, const QString& track)
    {
        QComboBox* tracks = list(*screen.multiTrackPage(), "cboTrack");
        // findText gives -1 for a text that is not in the list, and setting index -1 clears the
        // choice, so a misspelt track name here empties the list instead of failing. Setting the
        // index that is already current raises no change signal.
        tracks->setCurrentIndex(tracks->findText(track));
    }

    QString lastPrompt() const
    {
        // The fallback text avoids calling back() on an empty list and makes a failed comparison
        // readable.
        return prompter.prompts().empty() ? QStringLiteral("<no prompt>") : prompter.prompts().back().text;
    }

    // Set by open and read by key, so the row helpers follow the period opened last.
    qint32 m_period = 2;
    bool m_loggedOn = false;
};

// --- the answer rules ------------------------------------------------------

enum class Days { Closed, Kept };
// Closed means the boxes are disabled, their amounts zeroed and the track choice cleared. Open and
// Kept are checked alike, because the test opens the lines before the event; Kept records that an
// empty answer leaves them as they were.
enum class Lines { Closed, Open, Kept };

struct RuleCase {
    // Becomes part of the GoogleTest name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* name;
    qint32 period;
    const char* multi; // "" for no answer
    const char* ceased; // "Yes", "No" or "" for none
    // Kept expects the 180 days put on the page to survive the event, Closed expects 0.
    Days singleDays;
    Lines trackLines;
    // Same meaning for the days of the chosen track, which start at 100; here the box must also be
    // enabled or disabled to match.
    Days trackDays;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class frmAttCoeCsRulesTest : public frmAttCoeCsTest, public ::testing::WithParamInterface<RuleCase> {};

// The answers are put on the page with the page's events held back, the
// pages put into a known state, and then one answer event runs the rules.
TEST_P(frmAttCoeCsRulesTest, TheAnswersAndThePeriodOpenAndCloseTheDaysAndTracks)
{
    const RuleCase& c = GetParam();
    // The stored status is the same for each case: ceased, several tracks, 180 days. At P-1 a
    // school still operating would open with its days zeroed and the track list closed, which
    // would hide what the event does.
    open(c.period, {1, 0, "__/__/____", 1, 180});
    if (c.period == 3)
        prompter.expect(PromptKind::Message); // the track-order notice
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    ctlAttCoeCs_1* single = screen->singleTrackPage();
    ctlAttCoeCs_2* multi = screen->multiTrackPage();
    core::clsGlobalParam context;
    {
        // Holds back the page's own signals while the answers are half set, so the rules do not
        // run on a mixture of stored and new answers. The inner block ends the hold; without that
        // the emit below would reach nobody.
        const QSignalBlocker quiet(single);
        // Wrapping in QByteArray compares the characters; two plain char pointers would compare
        // addresses. An empty string sets neither option.
        single->setOptionDayYes(QByteArray(c.ceased) == "Yes");
        single->setOptionDayNo(QByteArray(c.ceased) == "No");
        // An empty string stands for no answer, which the list shows as index -1.
        if (*c.multi)
            single->setSingle_Multi(QString::fromLatin1(c.multi));
        else
            list(*single, "cboMulti")->setCurrentIndex(-1);
        single->setNumberOfSchDayST(180);
    }
    // Opens the lines and the days and then fills them, so that either outcome is visible: the 5
    // and the 100 survive, or the event turns them into 0. The boxes must be open before the
    // event, otherwise a Closed result would prove nothing.
    multi->SetControlEnable(context);
    multi->SetControlDaysEnable(context);
    chooseTrack(*screen, QStringLiteral("Track B"));
    multi->setNumberOfSchDayMT(100);
    multi->setValue(QStringLiteral("CtyGrpHomeE"), 5);

    // The one event under test. The changes above are already in place, so the rules see the
    // complete set of answers in a single run.
    emit single->TrackSelection();

    EXPECT_EQ(single->NumberOfSchDayST(), c.singleDays == Days::Closed ? 0.0 : 180.0);
    const bool linesOpen = c.trackLines != Lines::Closed;
    EXPECT_EQ(multi->box(QStringLiteral("CtyGrpHomeE"))->isEnabled(), linesOpen);
    EXPECT_EQ(multi->value(QStringLiteral("CtyGrpHomeE")), linesOpen ? 5.0 : 0.0);
    EXPECT_EQ(list(*multi, "cboTrack")->isEnabled(), linesOpen);
    // Closing the lines also drops the chosen track, so no track name is left behind for a save to
    // use.
    EXPECT_EQ(multi->SelectedTrack(), linesOpen ? QStringLiteral("Track B") : QString());
    // The total box is calculated, not typed, and stays disabled even when its lines are open.
    EXPECT_FALSE(multi->box(QStringLiteral("CtyGrpHomeT"))->isEnabled());
    EXPECT_EQ(multi->box(QStringLiteral("NumberOfSchDayMT"))->isEnabled(), c.trackDays == Days::Kept);
    EXPECT_EQ(multi->NumberOfSchDayMT(), c.trackDays == Days::Kept ? 100.0 : 0.0);
    EXPECT_FALSE(single->box(QStringLiteral("NumberOfSchDayST"))->isEnabled()) << "nothing opens the page's days";
    // Whatever the answers, the global must be back at 0 once the event has run.
    EXPECT_EQ(core::gMultiTrackInUse, 0);
}

// Two rules produce this table. Days survive at Annual (period 3) or when ceased is Yes, and then
// only on the side the tracks answer leaves open: YES closes the single days, NO closes the track
// days, no answer closes neither. The track lines follow the tracks answer alone. For example,
// p2_yes_ceased keeps the track's 100 days and zeroes the single 180, while p2_yes_operating
// zeroes both but leaves the lines open.
INSTANTIATE_TEST_SUITE_P(Cases, frmAttCoeCsRulesTest,
    ::testing::Values(RuleCase{"p1_yes_none", 1, "YES", "", Days::Closed, Lines::Closed, Days::Closed},
        RuleCase{"p2_no_none", 2, "NO", "", Days::Closed, Lines::Closed, Days::Closed},
        RuleCase{"p2_yes_ceased", 2, "YES", "Yes", Days::Closed, Lines::Open, Days::Kept},
        RuleCase{"p1_no_ceased", 1, "NO", "Yes", Days::Kept, Lines::Closed, Days::Closed},
        RuleCase{"p2_yes_operating", 2, "YES", "No", Days::Closed, Lines::Open, Days::Closed},
        RuleCase{"p1_no_operating", 1, "NO", "No", Days::Closed, Lines::Closed, Days::Closed},
        RuleCase{"p2_empty_none", 2, "", "", Days::Closed, Lines::Kept, Days::Closed},
        RuleCase{"p1_empty_operating", 1, "", "No", Days::Closed, Lines::Kept, Days::Closed},
        RuleCase{"p2_empty_ceased", 2, "", "Yes", Days::Kept, Lines::Kept, Days::Kept},
        RuleCase{"annual_no_ceased", 3, "NO", "Yes", Days::Kept, Lines::Closed, Days::Closed},
        RuleCase{"annual_no_none", 3, "NO", "", Days::Kept, Lines::Closed, Days::Closed},
        RuleCase{"annual_yes_operating", 3, "YES", "No", Days::Closed, Lines::Open, Days::Kept},
        RuleCase{"annual_yes_none", 3, "YES", "", Days::Closed, Lines::Open, Days::Kept},
        RuleCase{"annual_empty_operating", 3, "", "No", Days::Kept, Lines::Kept, Days::Kept}),
    [](const auto& info) { return std::string(info.param.name); });

struct OpeningCase {
    const char* name;
    qint32 period;
    int ceased;
    // True when opening alone must zero the days and disable the track list.
    bool closed;
};

TEST_F(frmAttCoeCsTest, AtP1ASchoolThatDidNotCeaseOpensWithTheDaysAndTracksClosed)
{
    const OpeningCase cases[] = {
        {"p1 operating", 1, 0, true}, {"p1 ceased", 1, 1, false}, {"p2 operating", 2, 0, false}};
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round stores its own status, so the row of the round before has to go first.
        execute(QStringLiteral("DELETE FROM CharterStatus"));
        open(c.period, {c.ceased, 0, "__/__/____", 1, 180});
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        ctlAttCoeCs_1* single = screen->singleTrackPage();
        ctlAttCoeCs_2* multi = screen->multiTrackPage();
        EXPECT_TRUE(single->optionDayYes() == (c.ceased == 1));
        EXPECT_EQ(single->Single_Multi(), "YES");
        // No site type is passed to open here, so this is the value a status gets by default.
        EXPECT_EQ(single->Site_IS_Combo(), "Site-based");
        EXPECT_EQ(single->InstructionCommenceDate(), "__/__/____") << "an empty date shows the mask";
        EXPECT_EQ(single->NumberOfSchDayST(), c.closed ? 0.0 : 180.0);
        EXPECT_EQ(list(*multi, "cboTrack")->isEnabled(), !c.closed || c.ceased);
        // Zeroing the days while opening is not an edit by the user, so it must not lead to a
        // question about saving on close.
        EXPECT_FALSE(screen->isDirty());
        screen.reset();
    }
}

// --- the checks before a save ----------------------------------------------

enum class Command { Save, CheckSave, Close };

struct CheckCase {
    const char* name;
    qint32 period;
    // Given in the order ceased, first year, commencement date, several tracks, single-track days.
    // Fields left out take the defaults of the status type.
    Status status;
    // What the user does before saving: "" nothing, "A" chooses Track A,
    // "A0" chooses it and types 0 days, "A366" 366 days, "-" empties the
    // multiple-tracks answer, "A10-" chooses Track A, types 10 days and then
    // empties the answer.
    const char* tracks;
    Command command;
    const char* message; // empty: the save goes through
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class frmAttCoeCsChecksTest : public frmAttCoeCsTest, public ::testing::WithParamInterface<CheckCase> {};

// One body serves refused and accepted cases. It applies the edits, takes a copy of both tables,
// runs the command, and then either finds the tables unchanged and the screen still dirty, or
// finds the typed value stored.
TEST_P(frmAttCoeCsChecksTest, ARefusedCheckWritesNothingAndKeepsTheEdits)
{
    const CheckCase& c = GetParam();
    open(c.period, c.status);
    if (c.period == 3 && c.status.multi)
        prompter.expect(PromptKind::Message); // the track-order notice
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Counted after opening, so the track-order notice is not mistaken for a prompt raised by the
    // save.
    const size_t shownBefore = prompter.prompts().size();
    const QString tracks = QString::fromLatin1(c.tracks);
    if (tracks.startsWith(u'A'))
        chooseTrack(*screen, QStringLiteral("Track A"));
    // Leaves only the number of days: "A366" gives "366", "A10-" gives "10", and "A", "-" and ""
    // give nothing, so nothing is typed for them.
    const QString days = tracks.mid(1).remove(u'-');
    if (!days.isEmpty())
        typeInto(*screen, QStringLiteral("NumberOfSchDayMT"), days);
    // Comes after the typing, so that in "A10-" the 10 days are already on the page when the
    // answer disappears.
    if (tracks.endsWith(u'-'))
        list(*screen->singleTrackPage(), "cboMulti")->setCurrentIndex(-1);
    // Makes the screen dirty in each case, also when the tracks text is empty, and gives the save
    // a value that can be looked up afterwards.
    typeInto(*screen, QStringLiteral("ProbationElementary"), QStringLiteral("3"));
    // Copied after the edits and before the command, so any difference found later comes from the
    // command itself.
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    const QStringList tracksBefore = dump(QStringLiteral("AttCoeCsTrack"));

    const bool refused = *c.message != 0;
    // Closing a dirty screen first asks whether to save. Yes leads into the same checks, so a
    // refusal message comes second and must be announced second.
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
        EXPECT_EQ(lastPrompt(), QString::fromLatin1(c.message));
        EXPECT_TRUE(storedValue(QStringLiteral("ProbationElementary")).isNull());
        EXPECT_EQ(dump(QStringLiteral("AttCoeCsTrack")), tracksBefore);
        EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
        EXPECT_TRUE(screen->isDirty());
        // The screen must be usable again after a refusal, so that the user can correct the entry.
        EXPECT_TRUE(screen->isEnabled());
        EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("ProbationElementary")), 3);
    } else {
        // A save that goes through is silent. Check-and-save is left out of the count because a
        // passed edit check shows a message of its own.
        if (c.command != Command::CheckSave) {
            EXPECT_EQ(prompter.prompts().size(), shownBefore) << lastPrompt().toStdString();
        }
        EXPECT_EQ(storedValue(QStringLiteral("ProbationElementary")).toDouble(), 3);
    }
}

// These texts are compared with the whole prompt, so they have to match the screen's wording to
// the letter.
const char* const outsideYear = "Date Range must be between July 1st and June 30th of the current fiscal year.";
// Raised for a YES without a chosen track and also, in NoAnswerP2, when the tracks answer itself
// has been emptied.
const char* const trackMissing = "Track must be selected";
const char* const tooManyDays = "Number of school days cannot exceed the number of days in a year";
const char* const zeroDays = "Number of school days cannot equal zero";

// The boundaries come in pairs. 07/01/2017 and 06/30/2018 pass, the day before and the day after
// are refused; 365 days pass, 365.5 and 366 are refused. The date is checked only in a first year,
// and before the tracks: DateBeforeTracks has both mistakes and reports the date. Zero days are
// refused at Annual or when the school has ceased, but pass for an operating school at P-1. Days
// entered without a tracks answer get their own message for the single and the multiple side.
INSTANTIATE_TEST_SUITE_P(Cases, frmAttCoeCsChecksTest,
    ::testing::Values(CheckCase{"FirstDay", 2, {0, 1, "07/01/2017"}, "", Command::Save, ""},
        CheckCase{"LastDay", 2, {0, 1, "06/30/2018"}, "", Command::Save, ""},
        CheckCase{"DayBefore", 2, {0, 1, "06/30/2017"}, "", Command::Save, outsideYear},
        CheckCase{"DayAfter", 2, {0, 1, "07/01/2018"}, "", Command::Save, outsideYear},
        CheckCase{"MonthThirteen", 2, {0, 1, "13/01/2018"}, "", Command::Save, "Invalid Date!"},
        CheckCase{"EmptyDate", 2, {0, 1, "__/__/____"}, "", Command::Save, "Invalid Date!"},
        CheckCase{"EmptyDateOnClose", 2, {0, 1, "__/__/____"}, "", Command::Close, "Invalid Date!"},
        CheckCase{"NotFirstYear", 2, {0, 0, "13/01/2018"}, "", Command::Save, ""},
        CheckCase{"DateBeforeTracks", 3, {0, 1, "13/01/2018", 1}, "", Command::Save, "Invalid Date!"},
        CheckCase{"NoAnswerP2", 2, {}, "-", Command::Save, trackMissing},
        CheckCase{"YesNoTrackAnnual", 3, {0, 0, "__/__/____", 1}, "", Command::Save, trackMissing},
        CheckCase{"YesNoTrackAnnualCheckSave", 3, {0, 0, "__/__/____", 1}, "", Command::CheckSave, trackMissing},
        CheckCase{"StatusMultiCeasedNoTrackP1", 1, {1, 0, "__/__/____", 1}, "", Command::Save, trackMissing},
        CheckCase{"CeasedSingleZeroP1", 1, {1, 0, "__/__/____", 0, 0}, "", Command::Save,
            "Single Track cannot be zero if ceased operation"},
        CheckCase{"OperatingSingleZeroP1", 1, {0, 0, "__/__/____", 0, 0}, "", Command::Save, ""},
        CheckCase{"CeasedTrackZeroP2", 2, {1, 0, "__/__/____", 1}, "A0", Command::Save,
            "Multi Track cannot be zero if ceased operation"},
        CheckCase{"SingleZeroAnnual", 3, {0, 0, "__/__/____", 0, 0}, "", Command::Save, zeroDays},
        CheckCase{"TrackZeroAnnual", 3, {0, 0, "__/__/____", 1}, "A0", Command::Save, zeroDays},
        CheckCase{"Single365", 3, {0, 0, "__/__/____", 0, 365}, "", Command::Save, ""},
        CheckCase{"Single365Half", 3, {0, 0, "__/__/____", 0, 365.5}, "", Command::Save, tooManyDays},
        CheckCase{"SingleNegative", 3, {0, 0, "__/__/____", 0, -4}, "", Command::Save, ""},
        CheckCase{"Track366Annual", 3, {0, 0, "__/__/____", 1}, "A366", Command::Save, tooManyDays},
        CheckCase{"Track365Annual", 3, {0, 0, "__/__/____", 1}, "A365", Command::Save, ""},
        CheckCase{"SingleDaysNoAnswerP1", 1, {1, 0, "__/__/____", 0, 10}, "-", Command::Save,
            "Single Track should be selected before entering days of operation"},
        CheckCase{"TrackDaysNoAnswerP1", 1, {1, 0, "__/__/____", 1, 0}, "A10-", Command::Save,
            "Multi Track should be selected before entering days of operation"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- tracks and the save -----------------------------------------------------

TEST_F(frmAttCoeCsTest, TracksSwitchOnlyWhenCleanAndTheSaveWritesTheShownTrackWithItsTotals)
{
    open(3, {0, 0, "__/__/____", 1});
    // Track numbers map to letters from 1: 1 is Track A, 3 is Track C, 4 is Track D. Track C has
    // no row yet, and row 7 shows that a save leaves a higher number alone.
    insertTrack(1, 160, 2.5);
    insertTrack(4, 150, 7);
    insertTrack(7, 90, 1);
    prompter.expect(PromptKind::Message); // the track-order notice at Annual
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    ASSERT_EQ(lastPrompt(), frmAttCoeCs::TrackOrderNotice);
    ctlAttCoeCs_2* page = screen->multiTrackPage();
    EXPECT_EQ(page->SelectedTrack(), "Track A") << "the lowest track opens";
    EXPECT_EQ(page->value(QStringLiteral("CtyGrpHomeE")), 2.5);

    // Clean: a track without a row shows zeros and leaves the screen clean.
    chooseTrack(*screen, QStringLiteral("Track C"));
    EXPECT_EQ(screen->currentTrack(), "Track C");
    EXPECT_EQ(page->NumberOfSchDayMT(), 0.0);
    EXPECT_EQ(page->value(QStringLiteral("CtyGrpHomeE")), 0.0);
    EXPECT_FALSE(screen->isDirty());
    typeInto(*screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("170"));
    typeInto(*screen, QStringLiteral("CommSchlProbationE"), QStringLiteral("10.5"));
    typeInto(*screen, QStringLiteral("CommSchlProbationH"), QStringLiteral("2.25"));
    typeInto(*screen, QStringLiteral("ProbationElementary"), QStringLiteral("10.5"));
    typeInto(*screen, QStringLiteral("ProbationHigh"), QStringLiteral("-2"));

    // Dirty: refused without a word; the typing stays on the track shown.
    core::gTrackChangeRefused = 0;
    chooseTrack(*screen, QStringLiteral("Track D"));
    EXPECT_EQ(page->SelectedTrack(), "Track C");
    EXPECT_EQ(core::gTrackChangeRefused, -1);
    EXPECT_EQ(page->value(QStringLiteral("CommSchlProbationE")), 10.5);
    // The one prompt is the notice from opening; the refusal itself stays silent.
    EXPECT_EQ(prompter.prompts().size(), 1u);

    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    // Row 3 is new with the typed 170 days, and the three seeded rows keep theirs.
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{1, 160}, {3, 170}, {4, 150}, {7, 90}}));
    // 10.5 elementary plus 2.25 high school.
    EXPECT_DOUBLE_EQ(trackValue(3, QStringLiteral("CommSchlProbationT")).toDouble(), 12.75);
    // Nothing was typed on this line, yet the shown track's total is written as 0 rather than left
    // null.
    EXPECT_DOUBLE_EQ(trackValue(3, QStringLiteral("CtyGrpHomeT")).toDouble(), 0);
    EXPECT_TRUE(trackValue(3, QStringLiteral("CtySchlTutFundT")).isNull()) << "no box, no value";
    EXPECT_TRUE(trackValue(4, QStringLiteral("CtyGrpHomeT")).isNull()) << "only the shown track is summed";
    EXPECT_DOUBLE_EQ(trackValue(4, QStringLiteral("CtyGrpHomeE")).toDouble(), 7);
    // The seeded row had no certificate key, so the save stamps the other tracks as well, although
    // it does not recalculate their totals.
    EXPECT_FALSE(trackValue(4, QStringLiteral("CERT_KEY")).isNull());
    // The main row: its totals by the calculation, in two slices.
    EXPECT_DOUBLE_EQ(storedValue(QStringLiteral("ProbationTotal")).toDouble(), 8.5);
    EXPECT_DOUBLE_EQ(storedValue(QStringLiteral("TotalADAElementary")).toDouble(), 10.5);
    // Compared with zero so that any nonzero stored value counts as YES.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ismulti <> 0 FROM AttCoeCs")).toLong(), 1);
    EXPECT_EQ(storedValue(QStringLiteral("CeaseOperationYN")).toLong(), 0);
    EXPECT_EQ(storedValue(QStringLiteral("SiteType")).toString(), "Site-based");
    EXPECT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isNull());
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 5) << "the main row and four track rows";
    {
        core::clsGlobalParam context = screen->GParam;
        auto rows = core::clsDataAccess().GetRecordset(
            QStringLiteral("SELECT * FROM AttCoeCs WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                           "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
            key(), core::gConnectionString, &core::gAdoUtils->Conn());
        // The number in the status row must equal the group key worked out again from the stored
        // main row; this ties the status to the data it certifies.
        EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(),
            entry::modCOE::getAttCoeCsGroupCertKey(context, *rows));
    }
    // The save reloads the page, so Track C has to be chosen again before its saved values can be
    // read.
    EXPECT_EQ(page->SelectedTrack(), "Track A") << "after a save the lowest track is shown";
    EXPECT_TRUE(prompter.prompts().size() == 1u);

    // Clean again: the saved track comes back with its total.
    chooseTrack(*screen, QStringLiteral("Track C"));
    EXPECT_EQ(page->value(QStringLiteral("CommSchlProbationT")), 12.75);
    EXPECT_EQ(page->NumberOfSchDayMT(), 170.0);
}

TEST_F(frmAttCoeCsTest, AnsweringASingleTrackRemovesTheNumberedTracksAlsoAfterASwitchToATrackWithoutARow)
{
    open(3, {0, 0, "__/__/____", 1});
    // The rows sit on both sides of the limit: 0, 2 and 5 are expected to go, 6 is expected to
    // stay.
    insertTrack(0, 10);
    insertTrack(2, 160);
    insertTrack(5, 150);
    insertTrack(6, 90);
    prompter.expect(PromptKind::Message); // the track-order notice at Annual
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // The shown track has no row of its own, so the removal must work over the whole range and not
    // just on the current track.
    chooseTrack(*screen, QStringLiteral("Track C")); // a track without a row
    ctlAttCoeCs_1* single = screen->singleTrackPage();
    // No signal is held back here, so the answer rules run at once and close the track page before
    // the save.
    single->setSingle_Multi(QStringLiteral("NO"));
    typeInto(*screen, QStringLiteral("ProbationElementary"), QStringLiteral("1"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(prompter.prompts().size(), 1u) << lastPrompt().toStdString();
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{6, 90}})) << "track 0 and tracks 1 to 5 go, 6 stays";
    EXPECT_EQ(storedValue(QStringLiteral("ismulti")).toLong(), 0);
    // The remembered track must be empty too, or a later save could bring a removed track back.
    EXPECT_EQ(screen->multiTrackPage()->strTmpTrack, QString());
    EXPECT_EQ(core::gMultiTrackInUse, 0);
}

TEST_F(frmAttCoeCsTest, ASaveRolledBackLeavesBothTablesAndTheStatusRowAndTheNextSaveWritesTheTrack)
{
    open(3, {0, 0, "__/__/____", 1});
    insertTrack(1, 160);
    prompter.expect(PromptKind::Message); // the track-order notice at Annual
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    chooseTrack(*screen, QStringLiteral("Track B"));
    typeInto(*screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("180"));
    typeInto(*screen, QStringLiteral("CtyGrpHomeE"), QStringLiteral("4"));
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    const QStringList tracksBefore = dump(QStringLiteral("AttCoeCsTrack"));
    // Both an update and an insert of the status row are refused, so the save fails whichever of
    // the two it uses. SQLite does not allow bound parameters inside a trigger, hence the form
    // number written as a literal.
    execute(QStringLiteral("CREATE TRIGGER refuse_status BEFORE UPDATE ON LEA_FORMS_STATUS WHEN NEW.FORM_NO = 511 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    execute(QStringLiteral("CREATE TRIGGER refuse_status_insert BEFORE INSERT ON LEA_FORMS_STATUS "
                           "WHEN NEW.FORM_NO = 511 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // The database error is reported first and ignored, then the screen shows its own message;
    // both must be announced before the click.
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    screen->cmdRecalculate->click();
    EXPECT_EQ(lastPrompt(), u"The data could not be saved. The screen keeps what you entered.");
    EXPECT_EQ(dump(QStringLiteral("AttCoeCsTrack")), tracksBefore);
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
    // No main row existed before, so the table must still be empty: the rows written ahead of the
    // refused status row were taken back with it.
    EXPECT_EQ(dump(QStringLiteral("AttCoeCs")), QStringList());
    EXPECT_TRUE(screen->isDirty());

    execute(QStringLiteral("DROP TRIGGER refuse_status"));
    execute(QStringLiteral("DROP TRIGGER refuse_status_insert"));
    // Nothing is typed again, so this save succeeding with the 180 days proves that the screen
    // kept the edits and the chosen track.
    screen->cmdRecalculate->click();
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{1, 160}, {2, 180}}));
    EXPECT_DOUBLE_EQ(trackValue(2, QStringLiteral("CtyGrpHomeT")).toDouble(), 4);
    EXPECT_FALSE(screen->isDirty());
}

TEST_F(frmAttCoeCsTest, CheckSaveRunsTheRulesOverTheSavedTracks)
{
    open(3, {0, 0, "__/__/____", 1});
    prompter.expect(PromptKind::Message); // the track-order notice at Annual
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    chooseTrack(*screen, QStringLiteral("Track A"));
    typeInto(*screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("180"));
    typeInto(*screen, QStringLiteral("CtyGrpHomeE"), QStringLiteral("4"));
    typeInto(*screen, QStringLiteral("ClassCtyGrpHomeE"), QStringLiteral("6")); // above C-3
    typeInto(*screen, QStringLiteral("CountyGroupHomeInstitutionPupilsElementary"), QStringLiteral("4"));
    // 6 against the 4 above breaks the second rule, just as the 6 against 4 on the track page
    // breaks the first.
    typeInto(*screen, QStringLiteral("CountyGroupHomeInstitutionPupilsElementary_CB"), QStringLiteral("6"));
    // Saves before it checks, which is why the screen is clean afterwards although the check finds
    // errors. The errors do not undo the save.
    screen->cmdEditCheck->click();
    EXPECT_FALSE(screen->isDirty());
    // Asserted rather than expected, because back() on an empty list would be undefined.
    ASSERT_FALSE(shownErrorReports.empty());
    const QString report = shownErrorReports.back().join(u'\n');
    EXPECT_TRUE(report.contains(u"Line C-4 (ELEMENTARY) must be less than or equal to line C-3 (ELEMENTARY)"))
        << report.toStdString();
    EXPECT_TRUE(report.contains(u"Line A-2 (ELEMENTARY) must be less than or equal to line A-1 (ELEMENTARY)"));
    // At least two, since other rules may also report on these few amounts.
    EXPECT_GE(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 2) << report.toStdString();
    EXPECT_FALSE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());

    // Track A is the only stored track, so it is shown again after the save and can be edited
    // without choosing it. With 3 against 4 both rules now hold.
    typeInto(*screen, QStringLiteral("ClassCtyGrpHomeE"), QStringLiteral("3"));
    typeInto(*screen, QStringLiteral("CountyGroupHomeInstitutionPupilsElementary_CB"), QStringLiteral("3"));
    prompter.expect(PromptKind::Message);
    screen->cmdEditCheck->click();
    EXPECT_EQ(lastPrompt(), u"The data has passed the edit check process");
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 0);
}

// --- delete, close and print -------------------------------------------------

TEST_F(frmAttCoeCsTest, DeleteRemovesTheMainRowAndTheNumberedTracksAndResetsTheStatus)
{
    open(3, {0, 0, "__/__/____", 1});
    insertTrack(1, 160);
    insertTrack(3, 150);
    // Track 0 is included because the delete has to remove it along with the tracks that have a
    // letter.
    insertTrack(0, 10);
    prompter.expect(PromptKind::Message); // the track-order notice at Annual
    auto screen = openScreen();
    ASSERT_TRUE(screen);

    // Only track rows stored: nothing to delete, the tracks stay.
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(lastPrompt(), u"No record(s) to delete");
    EXPECT_EQ(trackRows().size(), 3u);
    // Even a delete that finds nothing clears the chosen track, so one must be chosen before the
    // save below; at Annual a YES without a track is refused.
    EXPECT_EQ(screen->currentTrack(), QString());
    EXPECT_EQ(screen->multiTrackPage()->strTmpTrack, QString());

    chooseTrack(*screen, QStringLiteral("Track A"));
    typeInto(*screen, QStringLiteral("ProbationHigh"), QStringLiteral("2"));
    screen->cmdRecalculate->click();
    // Makes sure that a main row exists now, otherwise the second delete would end in the same
    // message as the first.
    ASSERT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isNull());
    // The values follow this statement's own column order, with county first and year and period
    // last, so key() cannot be used here.
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (county_id, school_district_id, school_id, fiscal_year, "
                           "period_id, form_name, form_note) VALUES (?, ?, ?, ?, ?, 'AttCoeCs', 'a note')"),
        {County, District, School, Year, m_period});
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    // The question is still the last prompt, so a delete that succeeds adds no message of its own.
    EXPECT_EQ(lastPrompt(), u"Do you really want to delete?");
    EXPECT_EQ(dump(QStringLiteral("AttCoeCs")), QStringList());
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 0);
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(screen->multiTrackPage()->SelectedTrack(), QString());
    // The choice is empty but the list stays enabled, so a new track can be entered straight away.
    EXPECT_TRUE(list(*screen->multiTrackPage(), "cboTrack")->isEnabled());
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("ProbationHigh")), 0);
}

// The note goes last in the delete's transaction: when its deletion is
// refused every row stays, and the screen keeps showing them.
TEST_F(frmAttCoeCsTest, ADeleteRolledBackLeavesTheScreenOnTheStoredRowsAndTheNextSaveKeepsThem)
{
    open(2, {0, 0, "__/__/____", 1});
    insertTrack(1, 160, 4);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Nothing was edited, yet the click stores the main row that the delete needs.
    screen->cmdRecalculate->click();
    ASSERT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isNull());
    tests::deleteWithTheNoteRefused(
        *this, *screen, QStringLiteral("ATTCOECS"), {Year, County, District, School, m_period}, prompter, errors);
    EXPECT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isNull());
    // The track row is removed in the same transaction as the note, so it must be back after the
    // rollback, and the page must show its values instead of the blanks left by a delete.
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{1, 160}}));
    ctlAttCoeCs_2* page = screen->multiTrackPage();
    EXPECT_EQ(page->SelectedTrack(), "Track A");
    EXPECT_EQ(screen->currentTrack(), "Track A");
    EXPECT_EQ(page->NumberOfSchDayMT(), 160.0);
    EXPECT_EQ(page->value(QStringLiteral("CtyGrpHomeE")), 4.0);

    // Saving again proves that the screen still has its track: with the choice lost, the save
    // could not write Track A with its 4.
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(errors.reports().size(), 1u) << "the refused note only";
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{1, 160}}));
    EXPECT_DOUBLE_EQ(trackValue(1, QStringLiteral("CtyGrpHomeE")).toDouble(), 4);
}

// Nothing to delete: no track stays chosen, every track is still offered,
// and choosing the track shown before takes it again, for the save to write.
TEST_F(frmAttCoeCsTest, DeleteWithNothingSavedLeavesNoTrackChosenAndEveryTrackOffered)
{
    open(2, {0, 0, "__/__/____", 1});
    // Row 2 is Track B, the lowest stored track and so the one shown on opening. Its 150 days have
    // to survive the delete that finds nothing.
    insertTrack(2, 150);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    tests::deleteNothingAndChooseTrackBAgain(*screen, prompter);
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{2, 150}}));
}

// Tab past the end of the first page moves on to the track page; past the
// last C-8 box of the track page it stays there.
TEST_F(frmAttCoeCsTest, TabPastTheTrackPagesEndStaysOnTheTrackPage)
{
    open(2, {0, 0, "__/__/____", 1});
    insertTrack(1, 160);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // The focus and key events need a window that is really on the screen, so the test waits for
    // it to be exposed.
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    // The order matters: Tab on the first page opens the track page, which the second round needs
    // to be in front. The casts give both pages one common type for the list.
    for (entry::FieldGridControl* page : {static_cast<entry::FieldGridControl*>(screen->singleTrackPage()),
             static_cast<entry::FieldGridControl*>(screen->multiTrackPage())}) {
        SCOPED_TRACE(page->objectName().toStdString());
        if (page == screen->multiTrackPage()) {
            ASSERT_EQ(screen->ctlTabCombo1->CurrentIndex(), 2);
        }
        const QStringList stops = screens_test::tabStopsFromData(*page);
        ASSERT_FALSE(stops.isEmpty());
        QWidget* last = page->findChild<QWidget*>(stops.last());
        ASSERT_NE(last, nullptr);
        last->setFocus(Qt::TabFocusReason);
        // Sent from the last tab stop, so there is no further box on the page to receive the
        // focus.
        QTest::keyClick(last, Qt::Key_Tab);
        QCoreApplication::processEvents();
        // Index 2 is the track page, and both rounds must end there: the first by moving on, the
        // second by staying.
        EXPECT_EQ(screen->ctlTabCombo1->CurrentIndex(), 2);
        EXPECT_TRUE(screen->multiTrackPage()->isVisible());
    }
    EXPECT_EQ(screens_test::tabStopsFromData(*screen->multiTrackPage()).last(), u"txtClassCommSchlProbationH");
}

TEST_F(frmAttCoeCsTest, ClosingWithUnsavedChangesAsksAndSavesOrDrops)
{
    // No comes first because it must leave the table empty; after Yes, the stored 2 would still be
    // there and the No round would find it.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        execute(QStringLiteral("DELETE FROM CharterStatus"));
        open(2, {});
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        typeInto(*screen, QStringLiteral("ProbationHigh"), QStringLiteral("2"));
        prompter.expect(PromptKind::YesNo, answer);
        screen->cmdClose->click();
        EXPECT_EQ(lastPrompt(), u"Do you want to save the data?");
        screen.reset();
        // The value is missing exactly when the answer was No.
        EXPECT_EQ(storedValue(QStringLiteral("ProbationHigh")).isNull(), answer == Answer::No);
    }
}

// Answers the report choice with an option (1 to 3; 0 closes it unchosen).
void chooseReport(int option)
{
    // Must be called before the print action is triggered. The modal dialog blocks the caller in
    // its own event loop, and this timer fires inside that loop. The option is captured by value
    // because chooseReport has returned by then.
    QTimer::singleShot(0, [option] {
        auto* dialog = dynamic_cast<printing::frmCharterPrint*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        QRadioButton* options[] = {dialog->optReportOne, dialog->optReportTwo, dialog->optReportThree};
        // A hidden option is not clicked, so asking for a report that is not offered ends like
        // closing the dialog without a choice.
        if (option > 0 && options[option - 1]->isVisible())
            options[option - 1]->click();
        // Ends the dialog's loop in each case; without it the print action would never return.
        dialog->cmdClose->click();
    });
}

TEST_F(frmAttCoeCsTest, PrintsTheMainAndTrackReportsOfSavedDataOnly)
{
    const QString pdf = tests::reportSampleFolder() + QStringLiteral("/frmAttCoeCs-print.pdf");
    // Removes the result of an earlier run, otherwise the check that nothing was printed could
    // fail on an old file.
    QFile::remove(pdf);
    printToPdf(pdf);
    open(2, {1, 1, "08/15/2017", 0, 175, "Combination"});
    auto screen = openScreen();
    ASSERT_TRUE(screen);

    // Never saved: nothing to print.
    chooseReport(1);
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(lastPrompt(), u"No records to print");
    typeInto(*screen, QStringLiteral("ProbationHigh"), QStringLiteral("-3.25"));
    prompter.expect(PromptKind::Message);
    // No report is chosen in advance here: unsaved changes are refused before the dialog opens.
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(lastPrompt(), u"Current record not saved and cannot be printed");
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty()) << lastPrompt().toStdString();

    chooseReport(0);
    screen->mnuFile_Print->trigger();
    EXPECT_FALSE(QFile::exists(pdf)) << "the dialog closed prints nothing";
    chooseReport(2);
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(lastPrompt(), u"No records to print") << "no track rows";

    chooseReport(1);
    screen->mnuFile_Print->trigger();
    const QString main = tests::pdfText(pdf);
    // Negative amounts are printed in parentheses, so the typed -3.25 appears as (3.25).
    EXPECT_TRUE(main.contains(u"(3.25)")) << main.toStdString();
    EXPECT_TRUE(main.contains(u"Yes"));
    EXPECT_TRUE(main.contains(u"No"));
    EXPECT_TRUE(main.contains(u"08/15/2017"));
    EXPECT_TRUE(main.contains(u"Combination"));
    EXPECT_TRUE(main.contains(u"High School"));
    EXPECT_TRUE(main.contains(u"B-4"));

    // Written straight into the table, so the screen stays clean and printing is allowed. The
    // track report reads the stored rows, even though this school answered a single track.
    insertTrack(1, 160, 1234.5);
    chooseReport(2);
    screen->mnuFile_Print->trigger();
    const QString tracks = tests::pdfText(pdf);
    EXPECT_TRUE(tracks.contains(u"Track A")) << tracks.toStdString();
    // 1234.5 is printed with a thousands separator and two decimals.
    EXPECT_TRUE(tracks.contains(u"1,234.50"));
    EXPECT_TRUE(tracks.contains(u"Number of School Days"));
    EXPECT_TRUE(tracks.contains(u"C-8"));
}

// --- the notice --------------------------------------------------------------

struct NoticeCase {
    const char* name;
    qint32 period;
    // The correction mode passed to open; with "PY_P2" the notice appears at period 2, where the
    // plain period stays silent.
    const char* mode;
    int multi;
    bool shown;
};

TEST_F(frmAttCoeCsTest, TheTrackOrderNoticeShowsOncePerOpeningForAMultiTrackSchoolAfterP2)
{
    const NoticeCase cases[] = {
        {"annual multi", 3, "", 1, true},
        {"corrected P-2 multi", 2, "PY_P2", 1, true},
        {"corrected annual multi", 3, "PY_ANNUAL", 1, true},
        {"P-2 multi", 2, "", 1, false},
        {"P-1 multi", 1, "", 1, false},
        {"annual single", 3, "", 0, false},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("DELETE FROM CharterStatus"));
        open(c.period, {0, 0, "__/__/____", c.multi}, QString::fromLatin1(c.mode));
        // Announced just for the cases that show the notice; in the others the prompt count below
        // has to stay the same.
        if (c.shown)
            prompter.expect(PromptKind::Message);
        const size_t before = prompter.prompts().size();
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        EXPECT_EQ(prompter.prompts().size(), before + (c.shown ? 1u : 0u));
        if (c.shown) {
            EXPECT_EQ(lastPrompt(), frmAttCoeCs::TrackOrderNotice);
        }
        // Hiding and activating the same screen again must not repeat the notice. The next round
        // builds a new screen, where it may appear again.
        screen->hide();
        ASSERT_TRUE(showActive(*screen));
        EXPECT_EQ(prompter.prompts().size(), before + (c.shown ? 1u : 0u)) << "once per opening";
        screen->cmdClose->click();
        screen.reset();
    }
}

TEST_F(frmAttCoeCsTest, AtItsOwnSizeEveryTextShowsWhole)
{
    open(2, {1, 1, "08/15/2017", 1, 175, "Independent Study"});
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // The texts are measured at this size, so a change of the screen's size has to be made here as
    // well.
    EXPECT_EQ(screen->size(), QSize(920, 660));
    // Comparing with an empty list makes a failure print the texts that are cut off.
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
}

} // namespace
