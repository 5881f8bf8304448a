/*
 * Drives the charter attendance screen as its user does and then compares three places: the
 * database rows, the values in the boxes, and the prompts shown. A test first stores a charter
 * status, and sometimes main or track rows. It then opens the screen, types or sets figures,
 * clicks a command and reads back AttCsACD, AttCsACDTrack and the form's status row. The fixture
 * remembers the period and whether a notice is due at opening, so open must run before openScreen
 * and before the track row helpers, unless a test sets the period itself. Messages and questions
 * have to be announced to the prompter before the action that raises them. Several tests loop over
 * cases within one database, so they clear the rows they leave behind before the next round.
 */
#include "screens/charter/ATTCSACD/frmAttCsACD.h"

#include "printing/PrintChoiceDialogs.h"
#include "screens/charter/CHARTERSTATUS/ctlCharterStatus_1.h"
#include "screens/charter/CHARTERSTATUS/frmCharterStatus.h"
#include "tests/support/PdfText.h"
#include "tests/support/TextFits.h"

#include "app/GetSortOrder.h"
#include "app/modValidationCalculation.h"
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsMyAdoUtils.h"
#include "core/ctlTabCombo.h"
#include "entry/CertificateKeys.h"
#include "entry/SharedConnection.h"
#include "exchange/import/ImportGroupKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"
#include "screens/charter/ATTCSACD/AttCsACDTotals.h"
#include "screens/charter/ATTCSACD/ctlAttCsACD_1.h"
#include "screens/charter/ATTCSACD/ctlAttCsACD_2.h"
#include "screens/charter/common/TotalsRunner.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/CharterStatusAnswers.h"
#include "tests/screens/CharterTrackDeletes.h"
#include "tests/screens/ScreenDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <QTest>
#include <QPushButton>

#include <map>
#include <optional>
#include <set>

namespace {

using platform::Value;
using platform::ui::PromptKind;
using screens::charter::frmAttCsACD;
using tests::shownValue;
using tests::typeInto;

// These keys are repeated as literals (51, 2017, 61050, 5130061) in several SQL statements below.
// Changing one here means changing those statements too, or rows will be inserted for one school
// and looked up for another.
constexpr qint32 County = 51;
constexpr qint32 Year = 2017;
// The demo's all-charter-district charter school (charter type 6).
constexpr qint32 District = 61050;
constexpr qint32 School = 5130061;
// The same number appears as a literal in the trigger on LEA_FORMS_STATUS and in the Error_Log
// count, so the three have to stay equal.
constexpr qint32 FormNo = 41;

// Compared word for word with the last prompt after a refused write, so a change of wording on the
// screen has to be made here too.
const QString NotSaved = QStringLiteral("The data could not be saved. The screen keeps what you entered.");

// Holds the state that open leaves for the helpers: the track helpers query with m_period, and
// openScreen decides by m_notice whether to announce a message. A test that skips open has to look
// after both itself.
class frmAttCsACDTest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        skipPauses();
    }

    // Short form for tests that care only about the period, the track answer and the days. The
    // default of 180 days matters at period 3, where a single-track school with zero days is
    // refused a save.
    void open(qint32 period, int multi = 0, double days = 180)
    {
        Status status;
        status.multi = multi;
        status.days = days;
        open(period, status);
    }

    // The school's charter status answers, as the charter status screen stores them.
    using Status = tests::CharterStatusAnswers;

    // Puts everything in place that the screen reads when it opens: user, period, selected school
    // and charter status. It opens nothing itself, so a test can still insert main and track rows
    // between this call and openScreen.
    void open(qint32 period, const Status& status, const QString& mode = QString())
    {
        logOnAs(QStringLiteral("Ines Halvorsen"));
        setPeriod(period, mode);
        selectScreen(QStringLiteral("ATTCSACD"), {County, District, School});
        tests::storeCharterStatus(*this, Year, period, County, District, School, status);
        m_period = period;
        m_multi = status.multi != 0;
        // The notice is due for a multi-track school at period 3, or in any period whose mode
        // starts with PY. Period 2 with mode PY_P2 and several tracks gives true, while period 2
        // with no mode gives false.
        m_notice = status.multi != 0 && (period == 3 || mode.startsWith(u"PY"));
    }

    // Opens the screen; a multi-track school at Annual is told first that the
    // order of its tracks must match.
    std::unique_ptr<frmAttCsACD> openScreen()
    {
        // The message appears while the screen is opening, so it has to be expected before the
        // call below and can be compared only after it.
        if (m_notice)
            prompter.expect(PromptKind::Message);
        // The qualified name is needed because this class declares its own openScreen, which hides
        // the inherited template.
        auto screen = ProgramFixture::openScreen<frmAttCsACD>();
        if (m_notice) {
            EXPECT_EQ(prompter.prompts().back().text, frmAttCsACD::TrackOrderNotice);
        }
        return screen;
    }

    // The school's track rows: track number -> days of operation.
    std::map<qint32, double> trackRows()
    {
        // Keyed by track number, so a test can compare the complete set of rows in one step: a row
        // too many fails as surely as one missing. Track 0, the single-track row, is included when
        // it exists.
        std::map<qint32, double> rows;
        const auto found = core::gAdoUtils->Conn().query(
            QStringLiteral("SELECT TrackNumber, NumberOfSchDayMT FROM AttCsACDTrack WHERE FISCAL_YEAR = ? "
                           "AND PERIOD_ID = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
            {Year, m_period, County, District, School});
        for (; !found->eof(); found->moveNext())
            rows[found->value(0).toLong()] = found->value(1).toDouble();
        return rows;
    }

    // The column name is joined into the statement because SQL cannot bind an identifier as a
    // parameter. The callers pass literal column names, and the keys and the track number are
    // bound as values.
    Value trackValue(qint32 track, const QString& column)
    {
        return scalar(QStringLiteral("SELECT ") + column
                + QStringLiteral(" FROM AttCsACDTrack WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                 "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND TrackNumber = ?"),
            {Year, m_period, County, District, School, track});
    }

    // Leaves the totals and CERT_KEY out of the insert. Tests build on that: a row that still has
    // no CERT_KEY after a save was not written by the save. The days and the first grade span are
    // stored as given, even when the screen would refuse them.
    void insertTrack(qint32 track, double days, double regularTk = 0)
    {
        execute(QStringLiteral("INSERT INTO AttCsACDTrack (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, TrackNumber, NumberOfSchDayMT, RegularADA_GradesTKTO3_Res) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {Year, m_period, County, District, School, track, days, regularTk});
    }

    // Changes the list by code, which still emits the index change signal when the index differs,
    // so the screen reacts as to a user's choice. A label that is not in the list gives index -1
    // and clears the choice instead of failing here.
    static void chooseTrack(frmAttCsACD& screen, const QString& track)
    {
        auto* list = screen.multiTrackPage()->findChild<QComboBox*>(QStringLiteral("cboTrack"));
        ASSERT_TRUE(list);
        list->setCurrentIndex(list->findText(track));
    }

    // A value written into a box by code, as a stored value would be: on
    // the single-track page, or on the track page (both pages name many of
    // their boxes alike).
    static void setShown(frmAttCsACD& screen, const QString& field, double value)
    {
        // A failed ASSERT returns from this helper only; the test goes on and is reported as
        // failed. The streamed field name shows which column of a case has no box.
        ASSERT_TRUE(screen.singleTrackPage()->box(field)) << field.toStdString();
        screen.singleTrackPage()->setValue(field, value);
    }
    static void setTrackShown(frmAttCsACD& screen, const QString& field, double value)
    {
        // Works on closed boxes as well, since no key event is involved. That lets a case put days
        // into a box the user could not reach, which typeIntoTrack would reject.
        ASSERT_TRUE(screen.multiTrackPage()->box(field)) << field.toStdString();
        screen.multiTrackPage()->setValue(field, value);
    }
    static double trackShown(const frmAttCsACD& screen, const QString& field)
    {
        // A missing box gives -999, a figure no test here expects, so a wrong field name fails the
        // comparison instead of dereferencing null.
        const platform::ui::GTMaskNum* box = screen.multiTrackPage()->box(field);
        return box ? box->value() : -999.0;
    }
    // Types into a box of the track page as the user does.
    static void typeIntoTrack(frmAttCsACD& screen, const QString& field, const QString& text)
    {
        // Looks the box up on the track page itself, because a search by name over the whole
        // screen could find the single-track page's box of the same name.
        platform::ui::GTMaskNum* box = screen.multiTrackPage()->box(field);
        ASSERT_TRUE(box) << field.toStdString();
        ASSERT_TRUE(box->isEnabled()) << field.toStdString();
        // The key events go straight to the box, so it can be filled while its page is hidden.
        // Focus is given only to a visible box.
        if (box->isVisible())
            box->setFocus();
        // Selecting everything first makes the typed text replace the old figure instead of being
        // added to it: typing 4 over 0 has to give 4.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        // Taking the focus away again lets the box see the end of the entry, as when a user moves
        // on to another control.
        if (box->hasFocus())
            box->clearFocus();
    }

    // Set by open and bound in each track query. A test that prepares its period without open has
    // to assign it by hand, or the queries look at period 2.
    qint32 m_period = 2;
    bool m_multi = false;
    // True while the next openScreen must expect the track order message. It follows the status
    // stored last, so looped cases get it recomputed with each open.
    bool m_notice = false;
};

// Names the computed columns of a formula table in table order. Tests take their list of totals
// from here, so a formula added to the table is checked without being listed by hand.
QStringList targetsOf(const formulas::FormulaTable& table)
{
    QStringList targets;
    for (const formulas::FormulaStep& step : table)
        targets << step.target;
    return targets;
}

// --- Main-row totals -----------------------------------------------------

struct MainTotalsCase {
    const char* name;
    // Columns set on the page before the save. A computed total may be among them, as
    // RegularADA_Total_Res is with 5, to prove that the save replaces it.
    std::vector<std::pair<const char*, double>> entered;
    // The totals that are not zero. A computed column left out of this list is expected to be
    // exactly 0, not ignored.
    std::vector<std::pair<const char*, double>> expected;
};

class frmAttCsACDMainTotalsTest : public frmAttCsACDTest, public ::testing::WithParamInterface<MainTotalsCase> {};

// Runs a case through the real save and reads each total twice, from the stored row and from its
// box. A formula that stores the right sum but leaves an old figure on the page fails as well.
TEST_P(frmAttCsACDMainTotalsTest, SaveStoresAndShowsTheComputedTotals)
{
    // The period 3 save checks that a single-track school has days of operation. The 180 days from
    // the default argument satisfy that check, so the cases need to name attendance figures only.
    open(3);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    screen->singleTrackPage()->setSingle_Multi(QStringLiteral("NO"));
    // Written by code because some cases fill total boxes, which stand for stale totals in a
    // stored row.
    for (const auto& [column, value] : GetParam().entered)
        setShown(*screen, QString::fromLatin1(column), value);
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    // Starts from zero for each computed column and lays the case's figures over that, so the loop
    // below also catches a total that took in a span it should not add.
    std::map<QString, double> expected;
    for (const QString& target : targetsOf(screens::charter::attCsACDMainTotals()))
        expected[target] = 0;
    for (const auto& [column, value] : GetParam().expected)
        expected[QString::fromLatin1(column)] = value;
    for (const auto& [column, value] : expected) {
        EXPECT_NEAR(storedValue(column).toDouble(), value, 1e-12) << column.toStdString();
        EXPECT_NEAR(shownValue(*screen, column), value, 1e-12) << column.toStdString();
    }
    // The entered spans stay as they were entered.
    for (const auto& [column, value] : GetParam().entered) {
        // An entered column that is also a total is left out here, because the save was meant to
        // change it: in the second case the 5 entered becomes 1 + 2 = 3.
        if (!expected.count(QString::fromLatin1(column))) {
            EXPECT_NEAR(shownValue(*screen, QString::fromLatin1(column)), value, 1e-12) << column;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, frmAttCsACDMainTotalsTest,
    ::testing::Values(MainTotalsCase{"AllSpansZero", {}, {}},
        MainTotalsCase{"ATotalIsReplacedByItsSpans",
            {{"RegularADA_Total_Res", 5}, {"RegularADA_GradesTKTO3_Res", 1}, {"RegularADA_Grades9TO12_Res", 2},
                {"ADATotal_Total_NRes", 9}},
            {{"RegularADA_Total_Res", 3}, {"ADATotal_GradesTKTO3_Res", 1}, {"ADATotal_Grades9TO12_Res", 2},
                {"ADATotal_Total_Res", 3}, {"ADATotal_GradesTKTO3_NCB_Res", 1}, {"ADATotal_Grades9TO12_NCB_Res", 2},
                {"ADATotal_Total_NCB_Res", 3}}},
        MainTotalsCase{"CommunityDaySchoolAlone",
            {{"CdsTKTO3_NRes", 1}, {"Cds4TO6_NRes", 2}, {"Cds7TO8_NRes", 3}, {"Cds9TO12_NRes", 4},
                {"Cds4TO6_CB_NRes", 0.5}},
            {{"Cds_Total_NRes", 10}, {"Cds_Total_CB_NRes", 0.5}, {"ADATotal_GradesTKTO3_NRes", 1},
                {"ADATotal_Grades4TO6_NRes", 2}, {"ADATotal_Grades7TO8_NRes", 3}, {"ADATotal_Grades9TO12_NRes", 4},
                {"ADATotal_Total_NRes", 10}, {"ADATotal_Grades4TO6_CB_NRes", 0.5}, {"ADATotal_Total_CB_NRes", 0.5},
                {"ADATotal_GradesTKTO3_NCB_NRes", 1}, {"ADATotal_Grades4TO6_NCB_NRes", 1.5},
                {"ADATotal_Grades7TO8_NCB_NRes", 3}, {"ADATotal_Grades9TO12_NCB_NRes", 4},
                {"ADATotal_Total_NCB_NRes", 9.5}}},
        MainTotalsCase{"AClassroomBasedSpanAboveItsLine",
            {{"ExtYearSpEd_Grades7TO8_Res", 1}, {"ExtYearSpEd_Grades7TO8_CB_Res", 2.5}},
            {{"ExtYearSpEd_Total_Res", 1}, {"ExtYearSpEd_Total_CB_Res", 2.5}, {"ADATotal_Grades7TO8_Res", 1},
                {"ADATotal_Grades7TO8_CB_Res", 2.5}, {"ADATotal_Total_Res", 1}, {"ADATotal_Total_CB_Res", 2.5},
                {"ADATotal_Grades7TO8_NCB_Res", -1.5}, {"ADATotal_Total_NCB_Res", -1.5}}},
        MainTotalsCase{"ProgramLines",
            {{"ADA_TransK_GradesTKTO3", 4.25}, {"ADA_TransK_Total", 9}, {"NCBAdaTKTO3", 1},
                {"NCBAdaGrades9TO12", 2.25}, {"CourseBasedIndStudy_Grades4TO6", 3},
                {"CourseBasedIndStudyNotElig_Grades9TO12", 0.5}},
            {{"ADA_TransK_Total", 4.25}, {"NCBAdaTotal", 3.25}, {"CourseBasedIndStudy_Total", 3},
                {"CourseBasedIndStudyNotElig_Total", 0.5}}},
        MainTotalsCase{"MoreThanTwoDecimalsAreKept",
            {{"SpEd_56366_GradesTKTO3_Res", 1.125}, {"SpEd_56366_Grades4TO6_Res", 2.3333}},
            {{"SpEd_56366_Total_Res", 3.4583}, {"ADATotal_GradesTKTO3_Res", 1.125}, {"ADATotal_Grades4TO6_Res", 2.3333},
                {"ADATotal_Total_Res", 3.4583}, {"ADATotal_GradesTKTO3_NCB_Res", 1.125},
                {"ADATotal_Grades4TO6_NCB_Res", 2.3333}, {"ADATotal_Total_NCB_Res", 3.4583}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Looks at the text of the box, since its numeric value would be the same with or without
// brackets. The figure is 1 - 2.5 = -1.5, written with two decimals.
TEST_F(frmAttCsACDTest, ANegativeNonClassroomBasedTotalShowsInBrackets)
{
    open(3);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("RegularADA_Grades7TO8_Res"), QStringLiteral("1"));
    typeInto(*screen, QStringLiteral("RegularADA_Grades7TO8_CB_Res"), QStringLiteral("2.5"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("ADATotal_Grades7TO8_NCB_Res"))->text(), u"(1.50)");
    EXPECT_FALSE(screen->isDirty());
}

// Null propagates: only the totals that add the Null span are Null.
TEST_F(frmAttCsACDTest, ANullSpanMakesExactlyTheTotalsThatAddItNull)
{
    open(2);
    // Turns a plain column name and a braced list into the pair the table below holds, which keeps
    // the cases readable.
    const auto wanted = [](const char* nullSpan, const std::set<QString>& nulls) {
        return std::make_pair(QString::fromLatin1(nullSpan), nulls);
    };
    // Each case lists the whole chain of totals a Null reaches. A Null in Cds7TO8_CB_Res empties
    // its CB total, the CB grand totals and, because NCB is the line less CB, the NCB figures too;
    // the totals of the line itself keep their values. The TransK line feeds no ADATotal column,
    // so its case names one total.
    const std::vector<std::pair<QString, std::set<QString>>> cases{
        wanted("SpEd_56366_Grades4TO6_Res",
            {"SpEd_56366_Total_Res", "ADATotal_Grades4TO6_Res", "ADATotal_Total_Res", "ADATotal_Grades4TO6_NCB_Res",
                "ADATotal_Total_NCB_Res"}),
        wanted("RegularADA_Grades4TO6_NRes",
            {"RegularADA_Total_NRes", "ADATotal_Grades4TO6_NRes", "ADATotal_Total_NRes",
                "ADATotal_Grades4TO6_NCB_NRes", "ADATotal_Total_NCB_NRes"}),
        wanted("Cds7TO8_CB_Res",
            {"Cds_Total_CB_Res", "ADATotal_Grades7TO8_CB_Res", "ADATotal_Total_CB_Res", "ADATotal_Grades7TO8_NCB_Res",
                "ADATotal_Total_NCB_Res"}),
        wanted("ADA_TransK_GradesTKTO3", {"ADA_TransK_Total"}),
    };
    const QStringList targets = targetsOf(screens::charter::attCsACDMainTotals());
    for (const auto& [nullSpan, nulls] : cases) {
        SCOPED_TRACE(nullSpan.toStdString());
        // The table is emptied in each round because the query below takes the first row of
        // AttCsACD without a filter.
        execute(QStringLiteral("DELETE FROM AttCsACD"));
        execute(QStringLiteral("INSERT INTO AttCsACD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
                               "VALUES (2017, 2, 51, 61050, 5130061)"));
        auto row = core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM AttCsACD"));
        // Gives a figure to the columns from index 11 up to, but not including, the last one.
        // Without it the spans could be Null from the insert, and the one Null under test could
        // not be told from the rest.
        for (int i = 11; i < row->fieldCount() - 1; ++i)
            row->setValue(i, 1.0);
        // Set after the loop, which would otherwise write 1 over it again.
        row->setValue(nullSpan, Value::null());
        // Calls the calculation on the row directly, with no screen between. Boxes show a Null as
        // 0, so the page could not carry this case.
        screens::charter::runTotals(*row, QStringLiteral("AttCsACD"));
        // Checks both directions: a total in the list must be Null, and a total not in it must not
        // be.
        for (const QString& target : targets)
            EXPECT_EQ(row->value(target).isNull(), nulls.count(target) == 1) << target.toStdString();
    }
}

// --- Track rows ----------------------------------------------------------

TEST_F(frmAttCsACDTest, TheChosenTracksTotalsAreTheSumsOfItsSpansAndOtherTracksKeepTheirs)
{
    // Track 2 has a row and track 1 has none, so the save has to create one row and leave the
    // other alone.
    open(3, 1);
    insertTrack(2, 170, 8);
    // The 99 disagrees with the row's span of 8 on purpose. If the save totalled the other tracks
    // as well, it would turn into 8 and the check on track 2 would fail.
    execute(QStringLiteral("UPDATE AttCsACDTrack SET RegularADA_Total_Res = 99"));
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    screen->singleTrackPage()->setSingle_Multi(QStringLiteral("YES"));
    chooseTrack(*screen, QStringLiteral("Track A"));
    // Period 3 refuses a chosen track without days, so the save needs this figure before the
    // totals can be looked at.
    setTrackShown(*screen, QStringLiteral("NumberOfSchDayMT"), 180);
    setTrackShown(*screen, QStringLiteral("RegularADA_GradesTKTO3_NRes"), 1.5);
    setTrackShown(*screen, QStringLiteral("RegularADA_Grades4TO6_NRes"), 2.25);
    setTrackShown(*screen, QStringLiteral("RegularADA_Grades9TO12_NRes"), 3);
    // A negative span has to pass into its total unchanged, which gives -1 and not 0.
    setTrackShown(*screen, QStringLiteral("Cds9TO12_CB_Res"), -1);
    // A stale total that the save must replace by its spans: 1.5 + 2.25 + 3 = 6.75.
    setTrackShown(*screen, QStringLiteral("RegularADA_Total_NRes"), 50);
    screen->cmdRecalculate->click();
    EXPECT_DOUBLE_EQ(trackValue(1, QStringLiteral("RegularADA_Total_NRes")).toDouble(), 6.75);
    EXPECT_DOUBLE_EQ(trackValue(1, QStringLiteral("Cds_Total_CB_Res")).toDouble(), -1);
    EXPECT_DOUBLE_EQ(trackValue(1, QStringLiteral("ExtYearSpEd_56366_Total_CB_NRes")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(trackValue(2, QStringLiteral("RegularADA_Total_Res")).toDouble(), 99);

    // A Null span nulls its own line's total only.
    auto rows = core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM AttCsACDTrack WHERE TrackNumber = 1"));
    // Changes the row that was just stored and totals it again. The track formulas have no grand
    // totals across lines, so a single target turns Null.
    rows->setValue(QStringLiteral("SpEd_56366_Grades7TO8_CB_NRes"), Value::null());
    screens::charter::runTotals(*rows, QStringLiteral("AttCsACDTrack"));
    for (const QString& target : targetsOf(screens::charter::attCsACDTrackTotals()))
        EXPECT_EQ(rows->value(target).isNull(), target == u"SpEd_56366_Total_CB_NRes") << target.toStdString();
}

// One save seen from the track table: the answers and days on the page, the rows there before, and
// the rows that have to remain. Stored rows start with 100 days, so a row that shows 100
// afterwards was left alone.
struct TrackRowsCase {
    const char* name;
    qint32 period;
    const char* multiTrack; // the page's answer
    const char* track; // chosen on the page, "" for none
    qint16 flagBefore; // gMultiTrackInUse as the save finds it
    double singleDays;
    double trackDays;
    std::vector<qint32> storedTracks; // rows before the save (with 100 days)
    std::map<qint32, double> expected; // rows after it: track -> days
};

class frmAttCsACDTrackRowsTest : public frmAttCsACDTest, public ::testing::WithParamInterface<TrackRowsCase> {};

// Compares the full set of track rows after a save, then uses the total and CERT_KEY to tell the
// one row the page wrote from those merely kept. The school is stored as multi-track throughout;
// the page's own answer comes from the case.
TEST_P(frmAttCsACDTrackRowsTest, SaveKeepsTheTrackRowsTheAnswersCallFor)
{
    const TrackRowsCase& c = GetParam();
    open(c.period, 1);
    for (qint32 track : c.storedTracks)
        insertTrack(track, 100);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    screen->singleTrackPage()->setSingle_Multi(QString::fromLatin1(c.multiTrack));
    // An empty string ends at its first character, so this is false for a case without a track.
    // The screen may have chosen the lowest stored track at opening, hence the explicit clearing
    // in the other branch.
    if (*c.track)
        chooseTrack(*screen, QString::fromLatin1(c.track));
    else
        screen->multiTrackPage()->ClearTrackChoice();
    // Both days figures are set by code because the answers close one or the other box, and some
    // cases need a figure in a closed one.
    setShown(*screen, QStringLiteral("NumberOfSchDayST"), c.singleDays);
    setTrackShown(*screen, QStringLiteral("NumberOfSchDayMT"), c.trackDays);
    // The one span on the page, so the written row's total has to be 2 while rows left alone read
    // as 0.
    setTrackShown(*screen, QStringLiteral("RegularADA_Grades4TO6_Res"), 2);
    // A global that opening the screen or choosing a track may touch. It is set last, right before
    // the click, so that the save meets the value the case asks for.
    core::gMultiTrackInUse = c.flagBefore;
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(trackRows(), c.expected);
    // Maps a label to its row number, as Track C to 3. The zero test below covers cases without a
    // track: row 0 may exist, but the page does not write it there.
    const qint32 chosen = screens::charter::TrackRows::trackNumber(QString::fromLatin1(c.track));
    for (const auto& [track, days] : c.expected) {
        const bool written = chosen != 0 && track == chosen;
        EXPECT_DOUBLE_EQ(trackValue(track, QStringLiteral("RegularADA_Total_Res")).toDouble(), written ? 2 : 0)
            << track;
        EXPECT_EQ(trackValue(track, QStringLiteral("CERT_KEY")).isNull(), !written) << track;
    }
    // The record count is the main row plus the track rows left: tracks 1 and 3 give 3, and a save
    // that drops the tracks gives 1.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), qint32(1 + c.expected.size()));
}

// Days decide before the track choice does. With 180 single-track days the rows go, even that of
// Track B with its own 10 days; with 160 track days and none for single track, row 0 goes and row
// 2 takes 160. With no days and no track, the flag decides: clear removes rows 1, 3 and 5 but
// keeps row 0, and -1 leaves rows 1 and 4 as they were.
INSTANTIATE_TEST_SUITE_P(Cases, frmAttCsACDTrackRowsTest,
    ::testing::Values(
        TrackRowsCase{"AChosenTrackWithoutARowGetsOne", 3, "YES", "Track C", 0, 0, 150, {1}, {{1, 100}, {3, 150}}},
        TrackRowsCase{"AChosenTrackWithARowTakesThePage", 3, "YES", "Track A", 0, 0, 150, {1, 2}, {{1, 150}, {2, 100}}},
        TrackRowsCase{"NoTrackAndTheFlagClearDropTheTracks", 2, "NO", "", 0, 0, 0, {0, 1, 3, 5}, {{0, 100}}},
        TrackRowsCase{
            "NoTrackWithTheFlagSetFromBeforeCopiesNothing", 1, "YES", "", -1, 0, 0, {1, 4}, {{1, 100}, {4, 100}}},
        TrackRowsCase{"SingleTrackDaysDropTheTracksTheChosenOneToo", 3, "YES", "Track B", 0, 180, 10, {1, 2},
            std::map<qint32, double>{}},
        TrackRowsCase{"TrackDaysDropTheSingleTrackRow", 3, "YES", "Track B", 0, 0, 160, {0, 2}, {{2, 160}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Loading the track page ----------------------------------------------

TEST_F(frmAttCsACDTest, OpeningShowsTheLowestTrackRowOrZeros)
{
    // Opens the screen twice over the same status, first without track rows and then with two. The
    // first screen is closed and destroyed at the end of its block, so the second one loads
    // afresh.
    open(2, 1);
    {
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->multiTrackPage()->SelectedTrack(), QString());
        EXPECT_EQ(screen->currentTrack(), QString());
        for (const QString& name : frmAttCsACD::trackValueNames())
            EXPECT_EQ(trackShown(*screen, name), 0) << name.toStdString();
        screen->cmdClose->click();
    }
    insertTrack(4, 140, 4);
    // Inserted after track 4, so that the row with the lowest number is not also the row stored
    // first. The choice has to be Track B with its 120 days.
    insertTrack(2, 120, 2);
    // Applies to both rows. The Null has to show as 0, and the 1.5 proves that a column further
    // along was loaded from the row.
    execute(QStringLiteral("UPDATE AttCsACDTrack SET Cds4TO6_NRes = NULL, ExtYearSpEd_Grades7TO8_CB_NRes = 1.5"));
    // Loading chooses a track by code. Clearing the global first shows that this choice is not
    // counted as a refused switch.
    core::gTrackChangeRefused = 0;
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->multiTrackPage()->SelectedTrack(), u"Track B");
    EXPECT_EQ(screen->currentTrack(), u"Track B");
    EXPECT_EQ(trackShown(*screen, QStringLiteral("NumberOfSchDayMT")), 120);
    EXPECT_EQ(trackShown(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res")), 2);
    EXPECT_EQ(trackShown(*screen, QStringLiteral("ExtYearSpEd_Grades7TO8_CB_NRes")), 1.5);
    EXPECT_EQ(trackShown(*screen, QStringLiteral("Cds4TO6_NRes")), 0);
    EXPECT_EQ(core::gTrackChangeRefused, 0);
    EXPECT_FALSE(screen->isDirty());
}

// After a save the page goes back to the lowest stored track, not to the one just written. What is
// typed next therefore belongs to that track, and the test makes sure the following save puts it
// there.
TEST_F(frmAttCsACDTest, AfterASaveTheLowestTrackIsShownAndTheNextSaveWritesItsRowOnly)
{
    open(3, 1);
    insertTrack(1, 110, 1);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    screen->singleTrackPage()->setSingle_Multi(QStringLiteral("YES"));
    chooseTrack(*screen, QStringLiteral("Track C"));
    setTrackShown(*screen, QStringLiteral("NumberOfSchDayMT"), 130);
    setTrackShown(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res"), 3);
    screen->cmdRecalculate->click();
    ASSERT_EQ(trackRows(), (std::map<qint32, double>{{1, 110}, {3, 130}}));
    {
        // Three places hold the shown track: the list, the page's strTmpTrack and the screen's
        // currentTrack. They have to agree after the reload, or the next save could pair one
        // track's figures with another track's number.
        auto* page = screen->multiTrackPage();
        EXPECT_EQ(page->SelectedTrack(), u"Track A");
        EXPECT_EQ(page->strTmpTrack, u"Track A");
        EXPECT_EQ(screen->currentTrack(), u"Track A");
        EXPECT_EQ(trackShown(*screen, QStringLiteral("NumberOfSchDayMT")), 110);
        EXPECT_EQ(trackShown(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res")), 1);
        EXPECT_FALSE(screen->isDirty());
    }
    // Goes to Track A, which already holds 1 in its first span, so its total becomes 1 + 4 = 5.
    // Track C keeps its total of 3 and its 130 days, as the last checks confirm.
    typeIntoTrack(*screen, QStringLiteral("RegularADA_Grades4TO6_Res"), QStringLiteral("4"));
    ASSERT_TRUE(screen->isDirty());
    screen->cmdRecalculate->click();
    EXPECT_DOUBLE_EQ(trackValue(1, QStringLiteral("RegularADA_Total_Res")).toDouble(), 5);
    EXPECT_DOUBLE_EQ(trackValue(3, QStringLiteral("RegularADA_Total_Res")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(trackValue(3, QStringLiteral("NumberOfSchDayMT")).toDouble(), 130);
}

// --- A refused write -----------------------------------------------------

TEST_F(frmAttCsACDTest, AWriteRefusedInTheMiddleOfASaveLeavesEveryTableAsItWas)
{
    // Lets the database abort a save at two different tables and compares whole tables before and
    // after. A row left over from a half-done save would show up in one of the dumps.
    open(3, 1);
    insertTrack(2, 120, 2);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    screen->singleTrackPage()->setSingle_Multi(QStringLiteral("YES"));
    // This first save creates the main row and the status entries. The triggers below react to
    // updates, so the rows they guard have to exist before the saves that should fail.
    screen->cmdRecalculate->click();
    const QStringList mainBefore = dump(QStringLiteral("AttCsACD"));
    const QStringList tracksBefore = dump(QStringLiteral("AttCsACDTrack"));
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    ASSERT_EQ(screen->multiTrackPage()->SelectedTrack(), u"Track B");

    // The first trigger stops the save at the track row, the second at the status row of this form
    // alone. Both are called refuse, so each round has to drop its trigger before the next can
    // create one.
    for (const char* trigger :
        {"CREATE TRIGGER refuse BEFORE UPDATE ON AttCsACDTrack BEGIN SELECT RAISE(ABORT, 'refused'); END",
            "CREATE TRIGGER refuse BEFORE UPDATE ON LEA_FORMS_STATUS WHEN NEW.FORM_NO = 41 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END"}) {
        SCOPED_TRACE(trigger);
        execute(QString::fromLatin1(trigger));
        typeIntoTrack(*screen, QStringLiteral("RegularADA_Grades9TO12_Res"), QStringLiteral("7"));
        typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_NRes"), QStringLiteral("5"));
        // The failing statement is reported as an error and answered with Ignore. The user then
        // gets the message as well, so both have to be announced before the click.
        errors.expect(platform::errors::ErrorAction::Ignore);
        prompter.expect(PromptKind::Message);
        screen->cmdRecalculate->click();
        EXPECT_EQ(prompter.prompts().back().text, NotSaved);
        EXPECT_EQ(dump(QStringLiteral("AttCsACD")), mainBefore);
        EXPECT_EQ(dump(QStringLiteral("AttCsACDTrack")), tracksBefore);
        EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
        // The edits stay on the page and the screen stays dirty, which is what lets the user try
        // again without retyping.
        EXPECT_TRUE(screen->isDirty());
        EXPECT_EQ(trackShown(*screen, QStringLiteral("RegularADA_Grades9TO12_Res")), 7);
        execute(QStringLiteral("DROP TRIGGER refuse"));
    }
    // With no trigger left, the same click on the same edits goes through. Track 2 had 2 in its
    // first span and gets the 7 typed in the loop, so its total is 9.
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_DOUBLE_EQ(trackValue(2, QStringLiteral("RegularADA_Total_Res")).toDouble(), 9);
    EXPECT_DOUBLE_EQ(storedValue(QStringLiteral("RegularADA_Total_NRes")).toDouble(), 5);
}

// --- The group number ----------------------------------------------------

TEST_F(frmAttCsACDTest, TheGroupNumberAndCountAreTheCertifiedImportsForTheSameRows)
{
    // Computes the group number a second way, with the function the import uses, over the rows the
    // screen has just stored. A screen and an import that disagreed would number the same data
    // differently.
    open(3, 1);
    insertTrack(1, 160, 3);
    insertTrack(4, 150, 1);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    screen->singleTrackPage()->setSingle_Multi(QStringLiteral("YES"));
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6_Res"), QStringLiteral("4"));
    screen->cmdRecalculate->click();
    ASSERT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 3);

    // Read after the save so that the number is worked out from the stored figures, totals
    // included.
    auto rows = core::gAdoUtils->Conn().query(
        QStringLiteral("SELECT * FROM AttCsACD WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                       "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {Year, 3, County, District, School});
    qint32 count = 0;
    // Hands back the number and, through count, how many rows went into it: the main row and
    // tracks 1 and 4 make 3, the same as NUM_RECORD.
    const qint32 imported = exchange::getAttCsACDTrackGroupCertKey(screen->GParam, *rows, count);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), imported);
    EXPECT_EQ(count, 3);
}

// --- Opening and the answers ---------------------------------------------

struct EnablingCase {
    qint32 period;
    int multi;
    int ceased;
    // From here on the members say whether a control has to be enabled, given the period and the
    // two answers above.
    bool singleDays;
    bool tracks; // the track lines and list
    bool trackDays;
};

// Walks through periods and answers with one screen each and reads the enabled state of the boxes.
// The school's rows are removed at the end of a round so that its answers do not reach the next
// one.
TEST_F(frmAttCsACDTest, TheAnswersAndThePeriodOpenTheDaysAndTrackBoxes)
{
    // At period 1 both the tracks and the days wait for a closed school. At period 2 the track
    // lines are open to a multi-track school at once, but the days only if it ceased operation. At
    // period 3 the days are open whatever that answer is: multi 1 with ceased 0 gives tracks true
    // and days true.
    const std::vector<EnablingCase> cases{
        {1, 1, 1, false, true, true},
        {1, 1, 0, false, false, false}, // the P-1 lock
        {1, 0, 1, true, false, false},
        {1, 0, 0, false, false, false},
        {2, 1, 1, false, true, true},
        {2, 1, 0, false, true, false},
        {2, 0, 1, true, false, false},
        {2, 0, 0, false, false, false},
        {3, 1, 0, false, true, true},
        {3, 0, 0, true, false, false},
        {3, 0, 1, true, false, false},
    };
    for (const EnablingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "period " << c.period << " multi " << c.multi << " ceased " << c.ceased);
        Status status;
        status.multi = c.multi;
        status.ceased = c.ceased;
        // A multi-track school gets no single-track days in its status, as its days belong to the
        // tracks.
        status.days = c.multi ? 0 : 180;
        open(c.period, status);
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        auto* single = screen->singleTrackPage();
        auto* tracks = screen->multiTrackPage();
        EXPECT_EQ(single->box(QStringLiteral("NumberOfSchDayST"))->isEnabled(), c.singleDays);
        EXPECT_EQ(tracks->findChild<QComboBox*>(QStringLiteral("cboTrack"))->isEnabled(), c.tracks);
        EXPECT_EQ(tracks->box(QStringLiteral("RegularADA_GradesTKTO3_Res"))->isEnabled(), c.tracks);
        EXPECT_EQ(tracks->box(QStringLiteral("NumberOfSchDayMT"))->isEnabled(), c.trackDays);
        EXPECT_EQ(single->Single_Multi(), c.multi ? u"YES" : u"NO");
        EXPECT_EQ(single->optionDayYes(), c.ceased == 1);
        EXPECT_FALSE(screen->isDirty());
        if (c.period == 1 && c.multi && !c.ceased) {
            // Delete keeps what the lock closed: a track figure typed there
            // would be stored out of sight.
            execute(QStringLiteral("INSERT INTO AttCsACD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                   "SCHOOL_ID) VALUES (2017, 1, 51, 61050, 5130061)"));
            // The main row was inserted behind the open screen, so the screen is opened anew to
            // find it. Without a stored row Delete would report that there is nothing to delete
            // and ask no question.
            screen->cmdClose->click();
            screen = openScreen();
            prompter.expect(PromptKind::YesNo, platform::ui::Answer::Yes);
            screen->cmdDelete->click();
            // The screen opened first was destroyed when the new one was assigned, and the page
            // pointers taken from it went with it. The track page is therefore fetched again
            // before it is used.
            EXPECT_TRUE(tracks = screen->multiTrackPage());
            EXPECT_FALSE(tracks->findChild<QComboBox*>(QStringLiteral("cboTrack"))->isEnabled());
            EXPECT_FALSE(tracks->box(QStringLiteral("RegularADA_GradesTKTO3_Res"))->isEnabled());
        }
        screen->cmdClose->click();
        // Destroyed before the tables are emptied, so no open screen is left with rows that have
        // disappeared.
        screen.reset();
        execute(QStringLiteral("DELETE FROM CharterStatus"));
        execute(QStringLiteral("DELETE FROM AttCsACD"));
    }
}

// Gives the status row and the main row opposite answers and different figures, so that each value
// on the page shows which of the two it came from.
TEST_F(frmAttCsACDTest, TheAnswersComeFromTheCharterStatusRowAndTheOpenBoxesFromTheMainRow)
{
    Status status;
    status.ceased = 1;
    status.firstYear = 1;
    status.commenceDate = QStringLiteral("08/15/2017");
    status.days = 175;
    status.siteType = QStringLiteral("Combination");
    open(2, status);
    {
        // No main row: zeros, with the status row's date and days.
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        // The title ends with the school's name, so the screen was opened for the selected school.
        EXPECT_TRUE(screen->windowTitle().endsWith(u"Saltmarsh Charter Academy")) << screen->windowTitle().toStdString();
        auto* single = screen->singleTrackPage();
        EXPECT_EQ(single->InstructionCommenceDate(), u"08/15/2017");
        EXPECT_EQ(single->NumberOfSchDayST(), 175);
        EXPECT_EQ(single->Site_IS_Combo(), u"Combination");
        EXPECT_TRUE(single->optionYes());
        EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res")), 0);
        screen->cmdClose->click();
    }
    // Contradicts the status in each answer: not ceased, not the first year, multi-track and
    // site-based. It also has its own 90 days and its own date, which belong to boxes that the
    // status leaves open.
    execute(QStringLiteral("INSERT INTO AttCsACD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "CeaseOperationYN, FirstYearOfOperationYN, IsMulti, SiteType, NumberOfSchDayST, "
                           "InstructionCommenceDate, RegularADA_GradesTKTO3_Res) "
                           "VALUES (2017, 2, 51, 61050, 5130061, 0, 0, 1, 'Site-based', 90, '09/01/2017', 4)"));
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    auto* single = screen->singleTrackPage();
    // The row says 0 here and the status 1. The answers follow the status, so the row's older
    // answers must not show.
    EXPECT_TRUE(single->optionDayYes());
    EXPECT_TRUE(single->optionYes());
    EXPECT_EQ(single->Single_Multi(), u"NO");
    EXPECT_EQ(single->Site_IS_Combo(), u"Combination");
    // The days and date boxes are open: they show what the row stores.
    EXPECT_EQ(single->InstructionCommenceDate(), u"09/01/2017");
    // The days box is open because this single-track school ceased operation at period 2. An open
    // box takes the row's 90, not the 175 of the status.
    EXPECT_EQ(single->NumberOfSchDayST(), 90);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res")), 4);
    EXPECT_FALSE(screen->isDirty());
}

// A single-track school whose days box is open (one that ceased operation at
// P-2; any at Annual) keeps the days it typed: its stored row's days show on
// opening and after a Cancel, and a Save of another figure keeps them. Where
// the school has no row, as after a Delete, the status days show and a Save
// stores them.
TEST_F(frmAttCsACDTest, AnOpenDaysBoxShowsTheDaysItsRowStores)
{
    // The two situations in which a single-track school can type its days: ceased at period 2, and
    // not ceased at period 3. Both go through the same steps.
    const struct {
        qint32 period;
        int ceased;
    } cases[] = {{2, 1}, {3, 0}};
    const QString days = QStringLiteral("NumberOfSchDayST");
    const QString a1 = QStringLiteral("RegularADA_GradesTKTO3_Res");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "period " << c.period);
        Status status;
        status.ceased = c.ceased;
        status.days = 175;
        open(c.period, status);
        {
            auto screen = openScreen();
            ASSERT_TRUE(screen);
            ASSERT_TRUE(screen->singleTrackPage()->box(days)->isEnabled());
            EXPECT_EQ(screen->singleTrackPage()->NumberOfSchDayST(), 175);
            // The status says 175, so 170 can have come only from the school's own row in the
            // checks that follow.
            typeInto(*screen, days, QStringLiteral("170"));
            screen->cmdRecalculate->click();
            ASSERT_FALSE(screen->isDirty());
            EXPECT_EQ(storedValue(days).toDouble(), 170);
            screen->cmdClose->click();
        }
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        auto* single = screen->singleTrackPage();
        EXPECT_EQ(single->NumberOfSchDayST(), 170) << "reopened";
        EXPECT_FALSE(screen->isDirty());

        // Saves a different figure without touching the days. If opening had put the status days
        // into the box, this save would quietly store 175 over the typed 170.
        typeInto(*screen, a1, QStringLiteral("121"));
        screen->cmdRecalculate->click();
        ASSERT_FALSE(screen->isDirty());
        EXPECT_EQ(storedValue(a1).toDouble(), 121);
        EXPECT_EQ(storedValue(days).toDouble(), 170) << "after a Save of A-1";

        // Typed but not saved, so the Cancel below has to bring back 170. Neither 99 nor the
        // status figure may remain.
        typeInto(*screen, days, QStringLiteral("99"));
        screen->cmdCancel->click();
        EXPECT_EQ(single->NumberOfSchDayST(), 170) << "after Cancel";
        EXPECT_FALSE(screen->isDirty());

        prompter.expect(PromptKind::YesNo, platform::ui::Answer::Yes);
        screen->cmdDelete->click();
        // With its row gone the school has no days of its own, and the box falls back to the 175
        // of the status.
        ASSERT_TRUE(storedValue(days).isNull());
        EXPECT_EQ(single->NumberOfSchDayST(), 175) << "after Delete";
        typeInto(*screen, a1, QStringLiteral("3"));
        // Shows that the fallback is more than display: the new row takes the 175 from the box
        // although nobody typed it.
        screen->cmdRecalculate->click();
        ASSERT_FALSE(screen->isDirty());
        EXPECT_EQ(storedValue(days).toDouble(), 175) << "saved after Delete";

        screen->cmdClose->click();
        // The page pointer used above belongs to this screen and is invalid from here on.
        screen.reset();
        execute(QStringLiteral("DELETE FROM CharterStatus"));
        execute(QStringLiteral("DELETE FROM AttCsACD"));
    }
}

// On a field-grid page a key held with Alt types nothing and leaves the
// screen clean; the screen's access key still saves what was typed.
TEST_F(frmAttCsACDTest, AltWithADigitInABoxTypesNothingAndAltSStillSaves)
{
    // Sends Alt with a digit once to an unchanged box and once after a figure was typed, then
    // saves by the access key. The stored value tells whether the digit got in.
    open(3);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    const QString a1 = QStringLiteral("RegularADA_GradesTKTO3_Res");
    platform::ui::GTMaskNum* box = tests::boxOf(*screen, a1);
    ASSERT_TRUE(box);
    box->setFocus(Qt::TabFocusReason);
    const QString before = box->valueText();
    QTest::keyClick(box, Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(box->valueText(), before);
    EXPECT_FALSE(screen->isDirty());

    // Makes the screen dirty so that there is something to save. If the next key were taken as
    // text, the stored figure would hold a 1 beside the 4.
    QTest::keyClicks(box, QStringLiteral("4"));
    QTest::keyClick(box, Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    // The access key clicks its button as a click is shown, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->isDirty(); }, 1000));
    EXPECT_EQ(storedValue(a1).toDouble(), 4);
}

// A multi-track school's stored row opens with the single-track days box
// closed at 0, whatever days the row holds from before, so that a Save keeps
// its track rows.
TEST_F(frmAttCsACDTest, AMultiTrackSchoolsStoredRowOpensWithItsClosedDaysBoxAt0AndASaveKeepsItsTracks)
{
    // The same two situations as for single-track schools, now with several tracks. Here the
    // answer closes the days box, so neither the row's nor the status figure may fill it.
    const struct {
        qint32 period;
        int ceased;
    } cases[] = {{2, 1}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "period " << c.period);
        Status status;
        status.ceased = c.ceased;
        status.multi = 1;
        status.days = 175;
        open(c.period, status);
        // Leaves 170 single-track days in the row and 175 in the status. A save with such a figure
        // on the page drops the track rows, so showing either one would lose Track A.
        execute(QStringLiteral("INSERT INTO AttCsACD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, IsMulti, NumberOfSchDayST) VALUES (?, ?, ?, ?, ?, 1, 170)"),
            {Year, c.period, County, District, School});
        insertTrack(1, 160, 1);
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        const auto* box = screen->singleTrackPage()->box(QStringLiteral("NumberOfSchDayST"));
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(box->value(), 0);
        EXPECT_EQ(screen->multiTrackPage()->SelectedTrack(), u"Track A");
        // An edit on the other page is enough to start a full save. The row of track 1 has to
        // survive it with its 160 days.
        typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6_NRes"), QStringLiteral("6"));
        screen->cmdRecalculate->click();
        EXPECT_FALSE(screen->isDirty());
        EXPECT_EQ(trackRows(), (std::map<qint32, double>{{1, 160}}));
        screen->cmdClose->click();
        screen.reset();
        execute(QStringLiteral("DELETE FROM CharterStatus"));
        execute(QStringLiteral("DELETE FROM AttCsACD"));
        execute(QStringLiteral("DELETE FROM AttCsACDTrack"));
    }
}

TEST_F(frmAttCsACDTest, TheTrackOrderNoticeShowsOncePerOpeningForAMultiTrackSchoolAtAnnualOrACorrection)
{
    // Pairs period, mode and track answer with whether the notice is due. A correction brings it
    // at period 2 as well, and a single-track school does not get it even at period 3.
    const struct {
        qint32 period;
        const char* mode;
        int multi;
        bool notice;
    } cases[] = {{3, "", 1, true}, {2, "PY_P2", 1, true}, {3, "PY_ANNUAL", 1, true}, {2, "", 1, false},
        {1, "", 1, false}, {3, "", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.period << " " << c.mode << " " << c.multi);
        Status status;
        status.multi = c.multi;
        status.days = c.multi ? 0 : 180;
        open(c.period, status, QString::fromLatin1(c.mode));
        // Counted before opening, so that a notice shown twice, or shown without cause, changes
        // the difference and fails.
        const size_t before = prompter.prompts().size();
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        EXPECT_EQ(prompter.prompts().size(), before + (c.notice ? 1 : 0));
        // Coming back to the screen shows it no more.
        screen->hide();
        // Shows the same screen object a second time. The notice belongs to the opening, so the
        // count has to stay where it was.
        ASSERT_TRUE(showActive(*screen));
        EXPECT_EQ(prompter.prompts().size(), before + (c.notice ? 1 : 0));
        screen->cmdClose->click();
        screen.reset();
        execute(QStringLiteral("DELETE FROM CharterStatus"));
    }
}

// --- Checks before a save -------------------------------------------------

enum class Command { Save, CheckSave, Close };

// One attempt to leave or save with given answers and days. The message doubles as the verdict: an
// empty one means that the data has to be stored.
struct CheckCase {
    const char* name;
    qint32 period;
    int multi;
    int ceased;
    int firstYear;
    const char* date;
    double singleDays; // on the page
    double trackDays;
    const char* track; // chosen, "" for none
    Command command;
    const char* message; // empty: the save goes through
};

class frmAttCsACDChecksTest : public frmAttCsACDTest, public ::testing::WithParamInterface<CheckCase> {};

// Types one figure, tries the command and then looks for that figure. A refused attempt must leave
// it on the page and out of the table; an accepted one must have stored it.
TEST_P(frmAttCsACDChecksTest, ARefusedCheckWritesNothingAndKeepsTheEdits)
{
    const CheckCase& c = GetParam();
    Status status;
    status.multi = c.multi;
    status.ceased = c.ceased;
    status.firstYear = c.firstYear;
    status.commenceDate = QString::fromLatin1(c.date);
    // Zero in the status keeps its days out of the picture, so the days that are checked are those
    // the case puts on the page.
    status.days = 0;
    open(c.period, status);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    if (*c.track)
        chooseTrack(*screen, QString::fromLatin1(c.track));
    // Set by code, because a case may need a figure in a box that its own answers have closed.
    screen->singleTrackPage()->setNumberOfSchDayST(c.singleDays);
    screen->multiTrackPage()->setNumberOfSchDayMT(c.trackDays);
    // Typed, not set, so the screen becomes dirty. A close asks its question only then, and the 3
    // serves as the mark to look for in the row.
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res"), QStringLiteral("3"));
    const bool refused = QByteArray(c.message).size() > 0;
    // Closing asks whether to save before the checks run, so this answer is queued ahead of the
    // message that a failed check brings.
    if (c.command == Command::Close)
        prompter.expect(PromptKind::YesNo, platform::ui::Answer::Yes);
    if (refused || c.command == Command::CheckSave)
        prompter.expect(PromptKind::Message);
    const size_t before = prompter.prompts().size();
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
        ASSERT_GT(prompter.prompts().size(), before);
        EXPECT_EQ(prompter.prompts().back().text, QString::fromLatin1(c.message));
        // A refused check must also stop a close: the window stays open, usable and still dirty,
        // with the typed 3 in its box.
        EXPECT_TRUE(screen->isDirty());
        EXPECT_TRUE(screen->isVisible());
        EXPECT_TRUE(screen->isEnabled());
        // The school had no main row before, so Null shows that no row was created, not merely
        // that the figure is missing.
        EXPECT_TRUE(storedValue(QStringLiteral("RegularADA_GradesTKTO3_Res")).isNull());
        EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
        EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res")), 3);
    } else {
        EXPECT_FALSE(screen->isDirty());
        EXPECT_EQ(storedValue(QStringLiteral("RegularADA_GradesTKTO3_Res")).toDouble(), 3);
    }
}

// These two texts are shared by several cases. As constant pointers to literals they are
// initialized before the table of cases is built at program start.
const char* const tooMany = "Number of school days cannot exceed the number of days in a year";
const char* const dateRange = "Date Range must be between July 1st and June 30th of the current fiscal year.";

// The texts must match to the letter, including the trailing blank in the two messages about zero
// days. Fiscal year 2017 takes 07/01/2017 and 06/30/2018 and refuses the day on either side; an
// impossible date passes when it is not the first year, as the date is not looked at. The limit
// for days is 365, so 366 is refused. Zero days are refused at period 3 and for a ceased school,
// but pass at period 2 otherwise.
INSTANTIATE_TEST_SUITE_P(Cases, frmAttCsACDChecksTest,
    ::testing::Values(
        CheckCase{"FirstYearNoIgnoresTheDate", 3, 0, 0, 0, "13/01/2017", 180, 0, "", Command::Save, ""},
        CheckCase{"FirstDayOfTheYear", 3, 0, 0, 1, "07/01/2017", 180, 0, "", Command::Save, ""},
        CheckCase{"LastDayOfTheYear", 3, 0, 0, 1, "06/30/2018", 180, 0, "", Command::Save, ""},
        CheckCase{"DayBefore", 3, 0, 0, 1, "06/30/2017", 180, 0, "", Command::Save, dateRange},
        CheckCase{"DayAfter", 3, 0, 0, 1, "07/01/2018", 180, 0, "", Command::Save, dateRange},
        CheckCase{"EmptyDate", 3, 0, 0, 1, "__/__/____", 180, 0, "", Command::Save, "Invalid Date!"},
        CheckCase{"NoSuchMonth", 3, 0, 0, 1, "13/01/2017", 180, 0, "", Command::Save, "Invalid Date!"},
        CheckCase{"Rule2NoTrackChosen", 3, 1, 0, 0, "", 0, 100, "", Command::Save, "Track must be selected"},
        CheckCase{"Rule3CeasedMultiTrackWithoutTrack", 1, 1, 1, 0, "", 0, 100, "", Command::Save,
            "Track must be selected"},
        CheckCase{"Rule4SingleTrackCeasedWithoutDays", 2, 0, 1, 0, "", 0, 0, "", Command::Save,
            "Single Track cannot be zero if ceased operation"},
        CheckCase{"Rule5MultiTrackCeasedWithoutDays", 1, 1, 1, 0, "", 0, 0, "Track A", Command::Save,
            "Multi Track cannot be zero if ceased operation"},
        CheckCase{"Rule6AnnualSingleTrackWithoutDays", 3, 0, 0, 0, "", 0, 0, "", Command::Save,
            "Number of school days cannot equal zero "},
        CheckCase{"Rule7AnnualTrackWithoutDays", 3, 1, 0, 0, "", 0, 0, "Track A", Command::Save,
            "Number of school days cannot equal zero "},
        CheckCase{"Rule8SingleTrack365Days", 3, 0, 0, 0, "", 365, 0, "", Command::Save, ""},
        CheckCase{"Rule8SingleTrack366Days", 3, 0, 0, 0, "", 366, 0, "", Command::Save, tooMany},
        CheckCase{"Rule9Track366Days", 3, 1, 0, 0, "", 0, 366, "Track B", Command::Save, tooMany},
        CheckCase{"Rule9OnCheckSave", 3, 1, 0, 0, "", 0, 366, "Track B", Command::CheckSave, tooMany},
        CheckCase{"Rule8OnClose", 3, 0, 0, 0, "", 366, 0, "", Command::Close, tooMany},
        CheckCase{"P2SingleTrackWithoutDaysPasses", 2, 0, 0, 0, "", 0, 0, "", Command::Save, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Rules 1, 10 and 11 need an unanswered multiple-tracks question, which a
// status row never leaves: the page's answer is cleared for them.
TEST_F(frmAttCsACDTest, WithoutAMultipleTracksAnswerDaysAndTracksAreRefused)
{
    // With no answer at all, period 2 asks for a track even without days. Period 1 objects only to
    // days entered in one box or the other, so its last case, with both at zero, is saved.
    const struct {
        qint32 period;
        double singleDays, trackDays;
        const char* message;
    } cases[] = {{2, 0, 0, "Track must be selected"},
        {1, 5, 0, "Single Track should be selected before entering days of operation"},
        {1, 0, 5, "Multi Track should be selected before entering days of operation"}, {1, 0, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        open(c.period);
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        auto* answer = screen->singleTrackPage()->findChild<QComboBox*>(QStringLiteral("cboMulti"));
        ASSERT_TRUE(answer);
        // Index -1 leaves the list without a choice, which the rules see as an unanswered
        // question. It is done after opening because opening fills the answer from the status.
        answer->setCurrentIndex(-1);
        screen->singleTrackPage()->setNumberOfSchDayST(c.singleDays);
        screen->multiTrackPage()->setNumberOfSchDayMT(c.trackDays);
        if (*c.message)
            prompter.expect(PromptKind::Message);
        const size_t before = prompter.prompts().size();
        screen->cmdRecalculate->click();
        if (*c.message) {
            ASSERT_GT(prompter.prompts().size(), before);
            EXPECT_EQ(prompter.prompts().back().text, QString::fromLatin1(c.message));
            // CERT_KEY is filled by a save, so Null here means that the refused attempt created no
            // row.
            EXPECT_TRUE(storedValue(QStringLiteral("CERT_KEY")).isNull());
        } else {
            EXPECT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isNull());
        }
        // Drops the edits of a refused case so that the close asks no question. An unexpected
        // prompt would otherwise upset the round.
        screen->cmdCancel->click();
        screen->cmdClose->click();
        screen.reset();
        execute(QStringLiteral("DELETE FROM CharterStatus"));
        execute(QStringLiteral("DELETE FROM AttCsACD"));
    }
}

// --- Track switching and Cancel --------------------------------------------

TEST_F(frmAttCsACDTest, TracksSwitchOnlyWhenCleanAndCancelPutsBothPagesBack)
{
    // One long session on a single screen in which each part starts from the state the last one
    // left. Moving a step changes which track is shown and whether the screen is dirty for the
    // steps after it.
    open(3, 1, 0);
    insertTrack(1, 160, 1);
    insertTrack(2, 150, 2);
    // Gives the single-track page a stored figure of 6, so that Cancel can be seen restoring that
    // page too and not just the tracks.
    execute(QStringLiteral("INSERT INTO AttCsACD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "RegularADA_Grades4TO6_NRes) VALUES (2017, 3, 51, 61050, 5130061, 6)"));
    // The global may still hold a refusal from earlier. Cleared here, it shows that choosing the
    // first track on opening is no refused switch.
    core::gTrackChangeRefused = 0;
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    auto* page = screen->multiTrackPage();
    ASSERT_EQ(page->SelectedTrack(), u"Track A");
    EXPECT_EQ(core::gTrackChangeRefused, 0);

    // Clean: the chosen row, or zeros; the screen stays clean.
    chooseTrack(*screen, QStringLiteral("Track B"));
    EXPECT_EQ(trackShown(*screen, QStringLiteral("NumberOfSchDayMT")), 150);
    EXPECT_EQ(trackShown(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res")), 2);
    // Track D has no row, so the page shows zeros and must not keep the 150 days of Track B.
    // Looking at it does not make the screen dirty.
    chooseTrack(*screen, QStringLiteral("Track D"));
    EXPECT_EQ(trackShown(*screen, QStringLiteral("NumberOfSchDayMT")), 0);
    EXPECT_EQ(screen->currentTrack(), u"Track D");
    EXPECT_FALSE(screen->isDirty());
    chooseTrack(*screen, QStringLiteral("Track A"));

    // Edits on both pages: a switch is refused without a word.
    typeIntoTrack(*screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("170"));
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6_NRes"), QStringLiteral("9"));
    const size_t prompts = prompter.prompts().size();
    // The list jumps back to Track A and the typed 170 stays. Taking the switch would load Track B
    // over an unsaved figure. The -1 in the global is the only trace of the refusal, as no prompt
    // appears.
    chooseTrack(*screen, QStringLiteral("Track B"));
    EXPECT_EQ(page->SelectedTrack(), u"Track A");
    EXPECT_EQ(core::gTrackChangeRefused, -1);
    EXPECT_EQ(trackShown(*screen, QStringLiteral("NumberOfSchDayMT")), 170);
    EXPECT_TRUE(screen->isDirty());
    EXPECT_EQ(prompter.prompts().size(), prompts);

    // Cancel: both pages back to the stored rows, clean, the refusal forgotten.
    screen->cmdCancel->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(core::gTrackChangeRefused, 0);
    EXPECT_EQ(page->SelectedTrack(), u"Track A");
    // The stored 160 is back in place of 170, and the other page returns to 6 in place of 9.
    // Cancel keeps the shown track and does not go to the one that was refused.
    EXPECT_EQ(trackShown(*screen, QStringLiteral("NumberOfSchDayMT")), 160);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades4TO6_NRes")), 6);

    // A track without a row goes back to zeros.
    chooseTrack(*screen, QStringLiteral("Track C"));
    typeIntoTrack(*screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("40"));
    screen->cmdCancel->click();
    EXPECT_EQ(page->SelectedTrack(), u"Track C");
    EXPECT_EQ(trackShown(*screen, QStringLiteral("NumberOfSchDayMT")), 0);

    // After a refusal and a Save the next choice is taken.
    typeIntoTrack(*screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("140"));
    // Leaves a refusal pending while Track C holds 140 unsaved. The save that follows has to store
    // track 3 and clear the way for the same choice afterwards.
    chooseTrack(*screen, QStringLiteral("Track B"));
    ASSERT_EQ(core::gTrackChangeRefused, -1);
    screen->cmdRecalculate->click();
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{1, 160}, {2, 150}, {3, 140}}));
    // The save put the page back on the lowest track, so choosing Track B is a real change of the
    // list. It is accepted, and the row's 150 days appear.
    chooseTrack(*screen, QStringLiteral("Track B"));
    EXPECT_EQ(page->SelectedTrack(), u"Track B");
    EXPECT_EQ(trackShown(*screen, QStringLiteral("NumberOfSchDayMT")), 150);

    // Closing forgets a refusal too.
    typeIntoTrack(*screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("151"));
    chooseTrack(*screen, QStringLiteral("Track A"));
    ASSERT_EQ(core::gTrackChangeRefused, -1);
    // Answering No throws the typed 151 away. Track 2 therefore keeps its 150 days, and the global
    // is back at 0 for the next screen.
    prompter.expect(PromptKind::YesNo, platform::ui::Answer::No);
    screen->cmdClose->click();
    EXPECT_EQ(core::gTrackChangeRefused, 0);
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{1, 160}, {2, 150}, {3, 140}}));
}

// Covers a refusal that has no earlier track to go back to. The list then keeps the new choice,
// and the figures typed afterwards belong to it.
TEST_F(frmAttCsACDTest, ARefusalWhileNoTrackIsShownKeepsTheChoiceAndSaveStoresItsRow)
{
    open(3, 1, 0);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    auto* page = screen->multiTrackPage();
    ASSERT_EQ(page->SelectedTrack(), QString());
    // Makes the screen dirty before any track is chosen, which is what causes the refusal on the
    // next line.
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res"), QStringLiteral("2"));
    chooseTrack(*screen, QStringLiteral("Track C"));
    EXPECT_EQ(core::gTrackChangeRefused, -1);
    EXPECT_EQ(page->SelectedTrack(), u"Track C");
    typeIntoTrack(*screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("120"));
    typeIntoTrack(*screen, QStringLiteral("Cds4TO6_NRes"), QStringLiteral("1.25"));
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    // The save goes by the track in the list although choosing it counted as refused: Track C
    // becomes row 3 with the typed 120 days.
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{3, 120}}));
    EXPECT_DOUBLE_EQ(trackValue(3, QStringLiteral("Cds_Total_NRes")).toDouble(), 1.25);
}

// --- Delete --------------------------------------------------------------

TEST_F(frmAttCsACDTest, DeleteRemovesTheMainRowAndTheTracksAndBlanksBothPages)
{
    // Follows Delete through its outcomes in turn: nothing saved, answered No, refused by the
    // database, and carried out. The same screen and rows serve throughout, so each earlier stage
    // has to leave the data in place for the next.
    open(3, 1, 0);
    insertTrack(1, 160, 1);
    insertTrack(3, 150, 2);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Nothing saved yet: nothing to delete, no question, the tracks stay.
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, u"No record(s) to delete");
    EXPECT_EQ(trackRows().size(), 2u);
    EXPECT_EQ(screen->currentTrack(), QString());

    // Track B has no row yet, so this save adds the third track and, with it, the first main row.
    // From here on there is something to delete.
    chooseTrack(*screen, QStringLiteral("Track B"));
    typeIntoTrack(*screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("90"));
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res"), QStringLiteral("5"));
    screen->cmdRecalculate->click();
    ASSERT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isNull());
    ASSERT_EQ(trackRows().size(), 3u);
    // Inserted after the save, because a save with track days removes the single-track row 0. It
    // has to survive the delete, which clears the numbered tracks only.
    insertTrack(0, 10); // the single-track row stays
    // A note on this form, which has to disappear together with the data.
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "PERIOD_ID, FORM_NAME, FORM_NOTE) VALUES (2017, 51, 61050, 5130061, 3, 'ATTCSACD', 'a note')"));

    // No keeps everything.
    prompter.expect(PromptKind::YesNo, platform::ui::Answer::No);
    screen->cmdDelete->click();
    EXPECT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isNull());

    // A delete the database refuses changes nothing.
    execute(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON AttCsACDTrack BEGIN SELECT RAISE(ABORT, 'no'); END"));
    // The three tables are joined into one list, so a single comparison shows whether the aborted
    // delete left a trace in any of them.
    const QStringList before = dump(QStringLiteral("AttCsACD")) + dump(QStringLiteral("AttCsACDTrack"))
        + dump(QStringLiteral("LEA_FORMS_STATUS"));
    // The database error is ignored by the handler, the question is answered Yes, and a message
    // then tells the user of the failure. All three are announced before the click.
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::YesNo, platform::ui::Answer::Yes);
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(dump(QStringLiteral("AttCsACD")) + dump(QStringLiteral("AttCsACDTrack"))
            + dump(QStringLiteral("LEA_FORMS_STATUS")),
        before);
    // The trigger has to go first, or the real delete below would be aborted as well.
    execute(QStringLiteral("DROP TRIGGER refuse"));

    prompter.expect(PromptKind::YesNo, platform::ui::Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_TRUE(storedValue(QStringLiteral("CERT_KEY")).isNull());
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{0, 10}}));
    // The status row stays but loses its modification date and certificate number, so the form no
    // longer counts as filled in.
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES WHERE FORM_NAME = 'ATTCSACD'")).toLong(), 0);
    // Left set, this flag would make the next save without a track keep rows that it ought to
    // drop.
    EXPECT_EQ(core::gMultiTrackInUse, 0);
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(screen->multiTrackPage()->SelectedTrack(), QString());
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res")), 0);
    for (const QString& name : frmAttCsACD::trackValueNames())
        EXPECT_EQ(trackShown(*screen, name), 0) << name.toStdString();
}

// Nothing to delete: no track stays chosen, every track is still offered,
// and choosing the track shown before takes it again, for the save to write.
TEST_F(frmAttCsACDTest, DeleteWithNothingSavedLeavesNoTrackChosenAndEveryTrackOffered)
{
    // There is a track row but no main row, which to Delete means that nothing was saved.
    open(2, 1, 0);
    insertTrack(2, 150);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Gets the prompter as well, since the prompts it meets have to be announced by whoever
    // clicks.
    tests::deleteNothingAndChooseTrackBAgain(*screen, prompter);
    // The row was neither deleted nor doubled, and it still has its 150 days.
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{2, 150}}));
}

// The screen totals its rows itself: Save and Check/Save create no
// calculation component; the save of a close runs it (a missing one is told
// and the close completes).
TEST_F(frmAttCsACDTest, OnlyTheSaveOfACloseRunsTheCalculationComponent)
{
    open(2, 0, 180);
    // Points the calculation at a component that does not exist. An attempt to run it then shows
    // up as a message, which makes its use visible without looking inside.
    execute(QStringLiteral("UPDATE ComponentConfiguration SET ComponentName = 'Nothere' WHERE ComponentTypeID IN "
                           "(SELECT ComponentTypeID FROM ComponentType WHERE ComponentTypeName = 'Calculate')"));
    prompter.expect(PromptKind::Message); // the component check names what is missing
    ASSERT_FALSE(app::modValidationCalculation::ComponentStatus(Year, m_period));
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Taken after the component check and the opening, so that their prompts do not count against
    // the commands below.
    const size_t before = prompter.prompts().size();
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res"), QStringLiteral("7"));
    screen->cmdRecalculate->click();
    // The same count as before means that the save did not try to create the component. The
    // streamed text is evaluated only on failure and then names the prompt that should not have
    // come.
    EXPECT_EQ(prompter.prompts().size(), before) << prompter.prompts().back().text.toStdString();
    EXPECT_FALSE(screen->isDirty());

    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res"), QStringLiteral("8"));
    screen->cmdEditCheck->click();
    EXPECT_EQ(prompter.prompts().size(), before) << prompter.prompts().back().text.toStdString();
    // Proves that the check really ran; silence alone could also mean that the click did nothing.
    EXPECT_FALSE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    EXPECT_FALSE(screen->isDirty());

    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res"), QStringLiteral("9"));
    // Two prompts this time: the question whether to save, then the message that the component
    // cannot be created.
    prompter.expect(PromptKind::YesNo, platform::ui::Answer::Yes);
    prompter.expect(PromptKind::Message);
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(prompter.prompts().back().text, u"Cannot create calculation object");
    // The missing component does not hold back the data: the 9 typed before closing is in the row.
    EXPECT_DOUBLE_EQ(storedValue(QStringLiteral("RegularADA_GradesTKTO3_Res")).toDouble(), 9);
}

// A first-year school's open commencement date box shows the date its own
// row stores; a row without a date, and no row, show the charter status
// row's, the empty mask where that has none. A closed box (not the first
// year) shows the status row's date, whatever the school's row holds.
TEST_F(frmAttCsACDTest, TheDateBoxShowsTheRowsOwnDateAndTheStatusDateWithoutOne)
{
    const struct {
        const char* statusDate;
        int firstYear;
        // Has three states that the cases need to tell apart: no value means no row is inserted, a
        // null pointer means a row whose date is Null, and text means a row with that date.
        std::optional<const char*> rowDate; // none: no row
        const char* shown;
    } cases[] = {
        {"09/01/2017", 1, "08/15/2017", "08/15/2017"},
        {"", 1, "08/15/2017", "08/15/2017"},
        {"09/01/2017", 1, "__/__/____", "09/01/2017"},
        {"09/01/2017", 1, nullptr, "09/01/2017"},
        {"09/01/2017", 1, std::nullopt, "09/01/2017"},
        {"", 1, nullptr, "__/__/____"},
        {"09/01/2017", 0, "08/15/2017", "09/01/2017"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << c.statusDate << ", first year " << c.firstYear << ", row "
                                        << (c.rowDate ? (*c.rowDate ? *c.rowDate : "null") : "none"));
        // Cleared at the start of a round, so a round that stopped early leaves nothing for the
        // next one to find.
        execute(QStringLiteral("DELETE FROM CharterStatus"));
        execute(QStringLiteral("DELETE FROM AttCsACD"));
        Status status;
        status.firstYear = c.firstYear;
        status.commenceDate = QString::fromLatin1(c.statusDate);
        open(2, status);
        // Tests whether the optional holds something, not whether the pointer inside is null. A
        // case with a null pointer therefore still inserts its row, with a Null date.
        if (c.rowDate) {
            execute(QStringLiteral("INSERT INTO AttCsACD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                   "SCHOOL_ID, InstructionCommenceDate) VALUES (?, 2, ?, ?, ?, ?)"),
                {Year, County, District, School,
                    *c.rowDate ? Value(QString::fromLatin1(*c.rowDate)) : Value::null()});
        }
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        // An empty mask stored in the row counts as no date: with 09/01/2017 in the status that
        // date shows. In the last case the row does have a date, but the box is closed, so the
        // status date shows all the same.
        EXPECT_EQ(screen->singleTrackPage()->InstructionCommenceDate(), QString::fromLatin1(c.shown));
        EXPECT_FALSE(screen->isDirty());
    }
}

// The date a first-year school types is its own: it is stored, shown again
// on reopening and after a Cancel, and kept by a Save of another figure.
// Once its row is deleted the box shows the status date, and a Save stores it.
TEST_F(frmAttCsACDTest, ADateTypedIsStoredAndShownAgainUntilItsRowIsDeleted)
{
    const QString date = QStringLiteral("InstructionCommenceDate");
    const QString a1 = QStringLiteral("RegularADA_GradesTKTO3_Res");
    // Enters a date as its user would. Home puts the cursor at the first place, and the mask
    // supplies the slashes, so 09012017 becomes 09/01/2017.
    const auto typeDate = [](frmAttCsACD& screen, const QString& text) {
        auto* box = static_cast<platform::ui::GTMaskText*>(
            screen.singleTrackPage()->control(QStringLiteral("InstructionCommenceDate")));
        ASSERT_TRUE(box);
        ASSERT_TRUE(box->isEnabled());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, text);
        box->clearFocus();
    };
    Status status;
    status.firstYear = 1;
    status.commenceDate = QStringLiteral("08/15/2017");
    open(2, status);
    {
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        // The window has to be active for a box to take the focus, which the typing below relies
        // on.
        ASSERT_TRUE(showActive(*screen));
        EXPECT_EQ(screen->singleTrackPage()->InstructionCommenceDate(), u"08/15/2017");
        typeDate(*screen, QStringLiteral("09012017"));
        ASSERT_EQ(screen->singleTrackPage()->InstructionCommenceDate(), u"09/01/2017");
        typeInto(*screen, a1, QStringLiteral("5"));
        screen->cmdRecalculate->click();
        ASSERT_FALSE(screen->isDirty());
        // The stored text keeps the slashes of the mask, so row and box can be compared without
        // conversion.
        EXPECT_EQ(storedValue(date).toString(), u"09/01/2017");
        screen->cmdClose->click();
    }
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(showActive(*screen));
    auto* single = screen->singleTrackPage();
    EXPECT_EQ(single->InstructionCommenceDate(), u"09/01/2017") << "reopened";
    EXPECT_FALSE(screen->isDirty());

    // Saves another figure and leaves the date alone. A box that had been filled from the status
    // would put 08/15/2017 over the typed date here.
    typeInto(*screen, a1, QStringLiteral("121"));
    screen->cmdRecalculate->click();
    ASSERT_FALSE(screen->isDirty());
    EXPECT_EQ(storedValue(a1).toDouble(), 121);
    EXPECT_EQ(storedValue(date).toString(), u"09/01/2017") << "after a Save of A-1";

    // Typed as 10/01/2017 but not saved. Cancel has to return to the row's date, not to that of
    // the status.
    typeDate(*screen, QStringLiteral("10012017"));
    screen->cmdCancel->click();
    EXPECT_EQ(single->InstructionCommenceDate(), u"09/01/2017") << "after Cancel";
    EXPECT_FALSE(screen->isDirty());

    prompter.expect(PromptKind::YesNo, platform::ui::Answer::Yes);
    screen->cmdDelete->click();
    // Without a row the school has no date of its own any more, so the box shows the status date
    // and the next save stores that one.
    ASSERT_TRUE(storedValue(date).isNull());
    EXPECT_EQ(single->InstructionCommenceDate(), u"08/15/2017") << "after Delete";
    typeInto(*screen, a1, QStringLiteral("3"));
    screen->cmdRecalculate->click();
    ASSERT_FALSE(screen->isDirty());
    EXPECT_EQ(storedValue(date).toString(), u"08/15/2017") << "saved after Delete";
    screen->cmdClose->click();
}

// --- Printing, help, notes and the screen end to end -----------------------

// Answers the report choice with an option (1 to 3; 0 closes it unchosen).
void chooseReport(int option)
{
    // The dialog is modal and blocks the caller, so the answer is queued before printing starts
    // and runs inside the dialog's own event loop. Call this right before print; with no dialog
    // open when the timer fires, the assertion fails.
    QTimer::singleShot(0, [option] {
        auto* dialog = dynamic_cast<printing::frmCharterPrint*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        QRadioButton* options[] = {dialog->optReportOne, dialog->optReportTwo, dialog->optReportThree};
        // Options count from 1 and the array from 0, so option 2 clicks the second button. With 0
        // no button is clicked and the dialog closes without a choice.
        if (option > 0)
            options[option - 1]->click();
        dialog->cmdClose->click();
    });
}

// Records the addresses the desktop is asked to open.
class AddressRecorder : public QObject {
    Q_OBJECT

public:
    // Keeps the addresses in the order they came; the test needs their number only.
    QList<QUrl> opened;

public slots:
    // Called by name through the meta-object system when a registered address is opened. It
    // therefore has to remain a slot called open that takes a QUrl.
    void open(const QUrl& url) { opened.append(url); }
};

// Tries the reports in three states: nothing saved, a main row without tracks, and the report that
// the main row can fill. The first two must end in the same message and produce no text.
TEST_F(frmAttCsACDTest, MultiTrackPrintsNothingWithoutTrackRows)
{
    const QString pdf = tests::reportSampleFolder() + QStringLiteral("/frmAttCsACD-single-track.pdf");
    // Removes the file of an earlier run, so what is found there afterwards comes from this one.
    QFile::remove(pdf);
    printToPdf(pdf);
    open(3);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Never saved: nothing to print.
    chooseReport(1);
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(print(*screen), QString());
    EXPECT_EQ(prompter.prompts().back().text, u"No records to print");
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res"), QStringLiteral("4"));
    screen->cmdRecalculate->click();
    ASSERT_FALSE(screen->isDirty());
    // Option 2 is the report of the tracks. The school now has a main row but no track row, so
    // there is still nothing to print.
    chooseReport(2);
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(print(*screen), QString());
    EXPECT_EQ(prompter.prompts().back().text, u"No records to print");
    // The same saved data prints under option 1, which shows that the refusal before it was about
    // the tracks and not about the record.
    chooseReport(1);
    EXPECT_TRUE(print(*screen).contains(u"4.00"));
}

// One continuous session over two screens, in which the attendance screen depends on what the
// status screen has just stored. Later counts and texts build on the figures typed earlier, so an
// inserted step can shift them.
TEST_F(frmAttCsACDTest, TheSaltmarshCharterContactEntersChecksPrintsAndClosesTheScreen)
{
    const QString pdf = tests::reportSampleFolder() + QStringLiteral("/frmAttCsACD-print.pdf");
    QFile::remove(pdf);
    printToPdf(pdf);
    logOnAs(QStringLiteral("Ines Halvorsen"));
    setPeriod(3);
    // This test does not go through open, because the status is to come from its own screen. The
    // track helpers still need the period, so it is set by hand.
    m_period = 3;

    // The charter status comes first.
    selectScreen(QStringLiteral("CHARTERSTATUS"), {County, District, School});
    {
        auto status = ProgramFixture::openScreen<screens::charter::frmCharterStatus>();
        ASSERT_TRUE(status);
        auto& answers = *status->ctlCharterStatus_11();
        answers.setCeaseYN(QStringLiteral("NO"));
        answers.setFirstYearYN(QStringLiteral("NO"));
        answers.setSingle_Multi(QStringLiteral("YES"));
        answers.setSite_IS_Combo(QStringLiteral("Site-based"));
        // Saving the status raises a question, which has to be answered Yes for the row to be
        // stored.
        prompter.expect(PromptKind::YesNo, platform::ui::Answer::Yes);
        save(*status);
        ASSERT_FALSE(status->isDirty());
        status->cmdClose->click();
    }

    selectScreen(QStringLiteral("ATTCSACD"), {County, District, School});
    // Announced by hand, since m_notice is not set without open. The status just saved says
    // multi-track at period 3, so the notice is due.
    prompter.expect(PromptKind::Message);
    auto screen = ProgramFixture::openScreen<frmAttCsACD>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(prompter.prompts().back().text, frmAttCsACD::TrackOrderNotice);
    EXPECT_TRUE(screen->windowTitle().endsWith(u"Saltmarsh Charter Academy")) << screen->windowTitle().toStdString();
    // An empty list means that no text on the screen is cut off.
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());

    // Multi-Track without track rows: nothing to print.
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res"), QStringLiteral("2.5"));
    // The screen is already dirty, so this switch counts as refused, but the list keeps Track A
    // because no track was shown before.
    chooseTrack(*screen, QStringLiteral("Track A"));
    prompter.expect(PromptKind::Message);
    // Unsaved figures are turned away before the report choice appears, so no answer to that
    // dialog is queued here.
    EXPECT_EQ(print(*screen), QString());
    EXPECT_EQ(prompter.prompts().back().text, u"Current record not saved and cannot be printed");

    // Both pages typed, saved.
    screen->cmdCancel->click();
    chooseTrack(*screen, QStringLiteral("Track A"));
    typeIntoTrack(*screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("180"));
    typeIntoTrack(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res"), QStringLiteral("2.5"));
    typeIntoTrack(*screen, QStringLiteral("RegularADA_GradesTKTO3_CB_Res"), QStringLiteral("2.5"));
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res"), QStringLiteral("2"));
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_CB_Res"), QStringLiteral("2"));
    save(*screen);
    ASSERT_FALSE(screen->isDirty());
    EXPECT_EQ(trackRows(), (std::map<qint32, double>{{1, 180}}));
    // One main row and one track row.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 2);

    // Check/Save: the track total differs from A-1.
    check(*screen);
    // The track has 2.5 where the main row has 2, and the check compares them. The mismatch opens
    // one error report and leaves entries in Error_Log.
    EXPECT_EQ(shownErrorReports.size(), 1u);
    EXPECT_GT(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 0);
    EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log WHERE FormNum = 41")).toLong(), 0);
    // Bringing both figures of the line up to the track's 2.5 removes the difference, so the next
    // check passes.
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res"), QStringLiteral("2.5"));
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_CB_Res"), QStringLiteral("2.5"));
    prompter.expect(PromptKind::Message);
    check(*screen);
    EXPECT_EQ(prompter.prompts().back().text, u"The data has passed the edit check process");
    // Still 1 from the failed check: the second one opened no further report. The streamed text
    // would show its content if it had.
    ASSERT_EQ(shownErrorReports.size(), 1u) << shownErrorReports.back().join(u'|').toStdString();
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 0);
    // Kept to compare with the number after the close, which is worked out differently and from
    // changed data.
    const Value checkedNumber = statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER"));

    // Both reports.
    typeInto(*screen, QStringLiteral("ExtYearSpEd_Grades7TO8_Res"), QStringLiteral("1"));
    typeInto(*screen, QStringLiteral("ExtYearSpEd_Grades7TO8_CB_Res"), QStringLiteral("2.5"));
    save(*screen);
    EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("ADATotal_Grades7TO8_NCB_Res"))->text(), u"(1.50)");
    // Closes the choice without picking a report, which has to print nothing and show no message.
    chooseReport(0);
    EXPECT_EQ(print(*screen), QString());
    chooseReport(1);
    const QString school = print(*screen);
    // Picks texts from all over the report: the questions with their answers, the negative figure
    // in brackets and line labels from its different parts. On failure the whole text is printed,
    // which helps to find what is missing.
    for (const char* text : {"Did the charter school cease operation during the current fiscal year?", "No", "Yes",
             "Site-based", "ADA for Students in Transitional Kindergarten", "(1.50)", "2.50", "A-13", "B-13", "C-4",
             "Regular ADA - Non-Resident"})
        EXPECT_TRUE(school.contains(QString::fromLatin1(text))) << text << "\n" << school.toStdString();
    chooseReport(2);
    const QString tracks = print(*screen);
    // The track report has to hold the track's name, its 180 days and its 2.50, along with the
    // school's name.
    for (const char* text : {"Track A", "Number of School Days", "180", "2.50", "D-22", "Non-Resident ADA",
             "Saltmarsh Charter Academy"})
        EXPECT_TRUE(tracks.contains(QString::fromLatin1(text))) << text << "\n" << tracks.toStdString();

    // Help opens the funding web page from either page; Add Note its note.
    AddressRecorder recorder;
    // Addresses that begin with https now go to the recorder, so no browser opens during the test.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    // Declared after the recorder and therefore run before it is destroyed, even when an assertion
    // ends the test early. Otherwise the desktop services would keep a handler whose object is
    // gone.
    const auto unsetHandler = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
    screen->mnuHelp_Help->trigger();
    // Moves to the other page, so the second Help is asked for from there. Two recorded addresses
    // mean that both pages answered.
    screen->ctlTabCombo1->NextControl();
    screen->mnuHelp_Help->trigger();
    EXPECT_EQ(recorder.opened.size(), 2);
    QString note;
    QTimer closer;
    closer.setInterval(10);
    // The note dialog blocks the call that opens it, so a repeating timer looks for it and rejects
    // it from within its event loop. The screen itself is passed over, as it may be the active
    // modal window before the dialog appears.
    QObject::connect(&closer, &QTimer::timeout, &closer, [&note, &screen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog != screen.get()) {
            note = QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
    });
    closer.start();
    screen->mnuNote_Add->trigger();
    closer.stop();
    // The class name is recorded only when a dialog was met, so an empty text means that Add Note
    // opened nothing.
    EXPECT_FALSE(note.isEmpty());

    // Closing with unsaved changes, answered Yes: saved, numbered and counted
    // by the AttCsACD row alone.
    typeInto(*screen, QStringLiteral("ExtYearSpEd_Grades7TO8_CB_Res"), QStringLiteral("0"));
    prompter.expect(PromptKind::YesNo, platform::ui::Answer::Yes);
    screen->cmdClose->click();
    EXPECT_FALSE(screen->isVisible());
    // With the CB figure now 0 the result is 1 - 0 = 1 instead of the earlier -1.5, so the totals
    // were worked out anew on closing.
    EXPECT_EQ(storedValue(QStringLiteral("ADATotal_Grades7TO8_NCB_Res")).toDouble(), 1);
    auto rows = core::gAdoUtils->Conn().query(
        QStringLiteral("SELECT * FROM AttCsACD WHERE FISCAL_YEAR = 2017 AND PERIOD_ID = 3 AND SCHOOL_ID = ?"), {School});
    // The expected number is computed from the main row alone, with the sort order the program
    // gives for this form.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(),
        entry::modCOE::GetGroupCertKey(*rows, app::modMain::GetSortOrder(screen->GParam, QStringLiteral("ATTCSACD"))));
    // The track row is still there, yet the count is 1; after the ordinary save it was 2.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_NE(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")), checkedNumber);
}

} // namespace

#include "frmAttCsACDTest.moc"
