#include "screens/charter/ATTCSACD/frmAttCsACD.h"

#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsMyAdoUtils.h"
#include "entry/SharedConnection.h"
#include "exchange/import/ImportGroupKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GTMaskNum.h"
#include "screens/charter/ATTCSACD/AttCsACDTotals.h"
#include "screens/charter/ATTCSACD/ctlAttCsACD_1.h"
#include "screens/charter/ATTCSACD/ctlAttCsACD_2.h"
#include "screens/charter/common/TotalsRunner.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QComboBox>
#include <QTest>
#include <QPushButton>

#include <map>
#include <set>

namespace {

using platform::Value;
using platform::ui::PromptKind;
using screens::charter::frmAttCsACD;
using tests::shownValue;
using tests::typeInto;

constexpr qint32 County = 51;
constexpr qint32 Year = 2017;
// The demo's all-charter-district charter school (charter type 6).
constexpr qint32 District = 61050;
constexpr qint32 School = 5130061;
constexpr qint32 FormNo = 41;

const QString NotSaved = QStringLiteral("The data could not be saved. The screen keeps what you entered.");

class frmAttCsACDTest : public tests::ProgramFixture {
protected:
    void open(qint32 period, int multi = 0, double days = 180)
    {
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(period);
        selectScreen(QStringLiteral("ATTCSACD"), {County, District, School});
        execute(QStringLiteral("INSERT INTO CharterStatus (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, CeaseOperationYN, FirstYearOfOperationYN, InstructionCommenceDate, IsMulti, "
                               "NumberOfSchDayST, SiteType) VALUES (?, ?, ?, ?, ?, 0, 0, '__/__/____', ?, ?, "
                               "'Site-based')"),
            {Year, period, County, District, School, multi, days});
        m_period = period;
    }

    std::unique_ptr<frmAttCsACD> openScreen() { return ProgramFixture::openScreen<frmAttCsACD>(); }

    // The school's track rows: track number -> days of operation.
    std::map<qint32, double> trackRows()
    {
        std::map<qint32, double> rows;
        const auto found = core::gAdoUtils->Conn().query(
            QStringLiteral("SELECT TrackNumber, NumberOfSchDayMT FROM AttCsACDTrack WHERE FISCAL_YEAR = ? "
                           "AND PERIOD_ID = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
            {Year, m_period, County, District, School});
        for (; !found->eof(); found->moveNext())
            rows[found->value(0).toLong()] = found->value(1).toDouble();
        return rows;
    }

    Value trackValue(qint32 track, const QString& column)
    {
        return scalar(QStringLiteral("SELECT ") + column
                + QStringLiteral(" FROM AttCsACDTrack WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                 "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND TrackNumber = ?"),
            {Year, m_period, County, District, School, track});
    }

    void insertTrack(qint32 track, double days, double regularTk = 0)
    {
        execute(QStringLiteral("INSERT INTO AttCsACDTrack (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, TrackNumber, NumberOfSchDayMT, RegularADA_GradesTKTO3_Res) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {Year, m_period, County, District, School, track, days, regularTk});
    }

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
        ASSERT_TRUE(screen.singleTrackPage()->box(field)) << field.toStdString();
        screen.singleTrackPage()->setValue(field, value);
    }
    static void setTrackShown(frmAttCsACD& screen, const QString& field, double value)
    {
        ASSERT_TRUE(screen.multiTrackPage()->box(field)) << field.toStdString();
        screen.multiTrackPage()->setValue(field, value);
    }
    static double trackShown(const frmAttCsACD& screen, const QString& field)
    {
        const platform::ui::GTMaskNum* box = screen.multiTrackPage()->box(field);
        return box ? box->value() : -999.0;
    }
    // Types into a box of the track page as the user does.
    static void typeIntoTrack(frmAttCsACD& screen, const QString& field, const QString& text)
    {
        platform::ui::GTMaskNum* box = screen.multiTrackPage()->box(field);
        ASSERT_TRUE(box) << field.toStdString();
        ASSERT_TRUE(box->isEnabled()) << field.toStdString();
        if (box->isVisible())
            box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        if (box->hasFocus())
            box->clearFocus();
    }

    qint32 m_period = 2;
};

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
    std::vector<std::pair<const char*, double>> entered;
    std::vector<std::pair<const char*, double>> expected;
};

class frmAttCsACDMainTotalsTest : public frmAttCsACDTest, public ::testing::WithParamInterface<MainTotalsCase> {};

TEST_P(frmAttCsACDMainTotalsTest, SaveStoresAndShowsTheComputedTotals)
{
    open(3);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    screen->singleTrackPage()->setSingle_Multi(QStringLiteral("NO"));
    for (const auto& [column, value] : GetParam().entered)
        setShown(*screen, QString::fromLatin1(column), value);
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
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
    const auto wanted = [](const char* nullSpan, const std::set<QString>& nulls) {
        return std::make_pair(QString::fromLatin1(nullSpan), nulls);
    };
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
        execute(QStringLiteral("DELETE FROM AttCsACD"));
        execute(QStringLiteral("INSERT INTO AttCsACD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
                               "VALUES (2017, 2, 51, 61050, 5130061)"));
        auto row = core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM AttCsACD"));
        for (int i = 11; i < row->fieldCount() - 1; ++i)
            row->setValue(i, 1.0);
        row->setValue(nullSpan, Value::null());
        screens::charter::runTotals(*row, screens::charter::attCsACDMainTotals());
        for (const QString& target : targets)
            EXPECT_EQ(row->value(target).isNull(), nulls.count(target) == 1) << target.toStdString();
    }
}

// --- Track rows ----------------------------------------------------------

TEST_F(frmAttCsACDTest, TheChosenTracksTotalsAreTheSumsOfItsSpansAndOtherTracksKeepTheirs)
{
    open(3, 1);
    insertTrack(2, 170, 8);
    execute(QStringLiteral("UPDATE AttCsACDTrack SET RegularADA_Total_Res = 99"));
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    screen->singleTrackPage()->setSingle_Multi(QStringLiteral("YES"));
    chooseTrack(*screen, QStringLiteral("Track A"));
    setTrackShown(*screen, QStringLiteral("NumberOfSchDayMT"), 180);
    setTrackShown(*screen, QStringLiteral("RegularADA_GradesTKTO3_NRes"), 1.5);
    setTrackShown(*screen, QStringLiteral("RegularADA_Grades4TO6_NRes"), 2.25);
    setTrackShown(*screen, QStringLiteral("RegularADA_Grades9TO12_NRes"), 3);
    setTrackShown(*screen, QStringLiteral("Cds9TO12_CB_Res"), -1);
    setTrackShown(*screen, QStringLiteral("RegularADA_Total_NRes"), 50);
    screen->cmdRecalculate->click();
    EXPECT_DOUBLE_EQ(trackValue(1, QStringLiteral("RegularADA_Total_NRes")).toDouble(), 6.75);
    EXPECT_DOUBLE_EQ(trackValue(1, QStringLiteral("Cds_Total_CB_Res")).toDouble(), -1);
    EXPECT_DOUBLE_EQ(trackValue(1, QStringLiteral("ExtYearSpEd_56366_Total_CB_NRes")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(trackValue(2, QStringLiteral("RegularADA_Total_Res")).toDouble(), 99);

    // A Null span nulls its own line's total only.
    auto rows = core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM AttCsACDTrack WHERE TrackNumber = 1"));
    rows->setValue(QStringLiteral("SpEd_56366_Grades7TO8_CB_NRes"), Value::null());
    screens::charter::runTotals(*rows, screens::charter::attCsACDTrackTotals());
    for (const QString& target : targetsOf(screens::charter::attCsACDTrackTotals()))
        EXPECT_EQ(rows->value(target).isNull(), target == u"SpEd_56366_Total_CB_NRes") << target.toStdString();
}

struct TrackRowsCase {
    const char* name;
    const char* multiTrack; // the page's answer
    const char* track; // chosen on the page, "" for none
    qint16 flagBefore; // gMultiTrackInUse as the save finds it
    double singleDays;
    double trackDays;
    std::vector<qint32> storedTracks; // rows before the save (with 100 days)
    std::map<qint32, double> expected; // rows after it: track -> days
};

class frmAttCsACDTrackRowsTest : public frmAttCsACDTest, public ::testing::WithParamInterface<TrackRowsCase> {};

TEST_P(frmAttCsACDTrackRowsTest, SaveKeepsTheTrackRowsTheAnswersCallFor)
{
    const TrackRowsCase& c = GetParam();
    open(3, 1);
    for (qint32 track : c.storedTracks)
        insertTrack(track, 100);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    screen->singleTrackPage()->setSingle_Multi(QString::fromLatin1(c.multiTrack));
    if (*c.track)
        chooseTrack(*screen, QString::fromLatin1(c.track));
    else
        screen->multiTrackPage()->ClearTrackChoice();
    setShown(*screen, QStringLiteral("NumberOfSchDayST"), c.singleDays);
    setTrackShown(*screen, QStringLiteral("NumberOfSchDayMT"), c.trackDays);
    setTrackShown(*screen, QStringLiteral("RegularADA_Grades4TO6_Res"), 2);
    core::gMultiTrackInUse = c.flagBefore;
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(trackRows(), c.expected);
    const qint32 chosen = screens::charter::TrackRows::trackNumber(QString::fromLatin1(c.track));
    for (const auto& [track, days] : c.expected) {
        const bool written = chosen != 0 && track == chosen;
        EXPECT_DOUBLE_EQ(trackValue(track, QStringLiteral("RegularADA_Total_Res")).toDouble(), written ? 2 : 0)
            << track;
        EXPECT_EQ(trackValue(track, QStringLiteral("CERT_KEY")).isNull(), !written) << track;
    }
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), qint32(1 + c.expected.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, frmAttCsACDTrackRowsTest,
    ::testing::Values(TrackRowsCase{"AChosenTrackWithoutARowGetsOne", "YES", "Track C", 0, 0, 150, {1}, {{1, 100}, {3, 150}}},
        TrackRowsCase{"AChosenTrackWithARowTakesThePage", "YES", "Track A", 0, 0, 150, {1, 2}, {{1, 150}, {2, 100}}},
        TrackRowsCase{"NoTrackAndTheFlagClearDropTheTracks", "NO", "", 0, 0, 0, {0, 1, 3, 5}, {{0, 100}}},
        TrackRowsCase{"NoTrackWithTheFlagSetFromBeforeCopiesNothing", "YES", "", -1, 0, 0, {1, 4}, {{1, 100}, {4, 100}}},
        TrackRowsCase{"SingleTrackDaysDropTheTracksTheChosenOneToo", "YES", "Track B", 0, 180, 0, {1, 2},
            std::map<qint32, double>{}},
        TrackRowsCase{"TrackDaysDropTheSingleTrackRow", "YES", "Track B", 0, 0, 160, {0, 2}, {{2, 160}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Loading the track page ----------------------------------------------

TEST_F(frmAttCsACDTest, OpeningShowsTheLowestTrackRowOrZeros)
{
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
    insertTrack(2, 120, 2);
    execute(QStringLiteral("UPDATE AttCsACDTrack SET Cds4TO6_NRes = NULL, ExtYearSpEd_Grades7TO8_CB_NRes = 1.5"));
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
        auto* page = screen->multiTrackPage();
        EXPECT_EQ(page->SelectedTrack(), u"Track A");
        EXPECT_EQ(page->strTmpTrack, u"Track A");
        EXPECT_EQ(screen->currentTrack(), u"Track A");
        EXPECT_EQ(trackShown(*screen, QStringLiteral("NumberOfSchDayMT")), 110);
        EXPECT_EQ(trackShown(*screen, QStringLiteral("RegularADA_GradesTKTO3_Res")), 1);
        EXPECT_FALSE(screen->isDirty());
    }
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
    open(3, 1);
    insertTrack(2, 120, 2);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    screen->singleTrackPage()->setSingle_Multi(QStringLiteral("YES"));
    screen->cmdRecalculate->click();
    const QStringList mainBefore = dump(QStringLiteral("AttCsACD"));
    const QStringList tracksBefore = dump(QStringLiteral("AttCsACDTrack"));
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    ASSERT_EQ(screen->multiTrackPage()->SelectedTrack(), u"Track B");

    for (const char* trigger :
        {"CREATE TRIGGER refuse BEFORE UPDATE ON AttCsACDTrack BEGIN SELECT RAISE(ABORT, 'refused'); END",
            "CREATE TRIGGER refuse BEFORE UPDATE ON LEA_FORMS_STATUS WHEN NEW.FORM_NO = 41 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END"}) {
        SCOPED_TRACE(trigger);
        execute(QString::fromLatin1(trigger));
        typeIntoTrack(*screen, QStringLiteral("RegularADA_Grades9TO12_Res"), QStringLiteral("7"));
        typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3_NRes"), QStringLiteral("5"));
        errors.expect(platform::errors::ErrorAction::Ignore);
        prompter.expect(PromptKind::Message);
        screen->cmdRecalculate->click();
        EXPECT_EQ(prompter.prompts().back().text, NotSaved);
        EXPECT_EQ(dump(QStringLiteral("AttCsACD")), mainBefore);
        EXPECT_EQ(dump(QStringLiteral("AttCsACDTrack")), tracksBefore);
        EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
        EXPECT_TRUE(screen->isDirty());
        EXPECT_EQ(trackShown(*screen, QStringLiteral("RegularADA_Grades9TO12_Res")), 7);
        execute(QStringLiteral("DROP TRIGGER refuse"));
    }
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_DOUBLE_EQ(trackValue(2, QStringLiteral("RegularADA_Total_Res")).toDouble(), 9);
    EXPECT_DOUBLE_EQ(storedValue(QStringLiteral("RegularADA_Total_NRes")).toDouble(), 5);
}

// --- The group number ----------------------------------------------------

TEST_F(frmAttCsACDTest, TheGroupNumberAndCountAreTheCertifiedImportsForTheSameRows)
{
    open(3, 1);
    insertTrack(1, 160, 3);
    insertTrack(4, 150, 1);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    screen->singleTrackPage()->setSingle_Multi(QStringLiteral("YES"));
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6_Res"), QStringLiteral("4"));
    screen->cmdRecalculate->click();
    ASSERT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 3);

    auto rows = core::gAdoUtils->Conn().query(
        QStringLiteral("SELECT * FROM AttCsACD WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                       "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {Year, 3, County, District, School});
    qint32 count = 0;
    const qint32 imported = exchange::getAttCsACDTrackGroupCertKey(screen->GParam, *rows, count);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), imported);
    EXPECT_EQ(count, 3);
}

} // namespace
