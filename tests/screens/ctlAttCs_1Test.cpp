/*
 * Exercises the charter page ctlAttCs_1: which boxes district type and period close, how the
 * answers open or empty the days and date boxes, and how values are shown, visited and stored.
 * Most tests share a fixture that holds one page and a spy on PropChanged, the signal that marks
 * an edit. SetLEAType reads both the context passed in and the global one, so contextFor() sets
 * the period in both and the fixture restores the global one afterwards. The same answer is often
 * given once by the user and once by the host, because only the user's may count as an edit. The
 * last test sends the boxes through the AttCs table and back.
 */
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsGlobalParam.h"
#include "entry/FieldBinding.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"
#include "platform/value/Value.h"
#include "screens/charter/ATTCS/ctlAttCs_1.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/screens/WidestValues.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/TextFits.h"

#include <QComboBox>
#include <QLocale>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using entry::FieldGridControl;
using entry::FieldKind;
using platform::Value;
using screens::charter::ctlAttCs_1;
using screens_test::focusedName;
using screens_test::fillWidest;
using screens_test::PageHost;

namespace {

// A working context with a district type, in a period that the global
// context shares (the page reads both).
core::clsGlobalParam contextFor(const char* districtType, int period)
{
    // This outlasts the call. Tests on the AttCsPage fixture get the global context reset in
    // TearDown; a test on another fixture would have to do that itself.
    core::gGlobalParam.ReportPeriod = period;
    core::clsGlobalParam context;
    context.DistrictType = QString::fromLatin1(districtType);
    context.ReportPeriod = period;
    context.ReportYear = 2017;
    return context;
}

// Finds a control by Qt object name and type together; the result is null when either does not
// match.
template <typename Control>
Control* child(const FieldGridControl& page, const char* name)
{
    return page.findChild<Control*>(QString::fromLatin1(name));
}

class AttCsPage : public ::testing::Test {
protected:
    // contextFor() changes the global period, which would otherwise carry over into the next test.
    void TearDown() override { core::gGlobalParam = core::clsGlobalParam(); }

    void setUpFor(const char* districtType, int period)
    {
        core::clsGlobalParam context = contextFor(districtType, period);
        page.SetLEAType(context);
    }

    // Members are built in this order and destroyed in reverse: the error handler is there before
    // the page and outlives it, and the spy needs a finished page to attach to.
    platform::errors::ScriptedErrorHandler errors;
    ctlAttCs_1 page;
    QSignalSpy propChanged{&page, &FieldGridControl::PropChanged};
};

// --- SetLEAType and DisableCSControls -------------------------------------------------

struct LeaCase {
    const char* name;
    const char* districtType;
    int period;
    // Must follow the order of probed, since the test compares whole lists.
    QStringList closed; // of the probed boxes
    // Applies to both answers, OpDayYes and OpDayNo, which open and close together.
    bool ceasedClosed;
};

void PrintTo(const LeaCase& c, std::ostream* out) { *out << c.name; }

// One box of each kind of Tag: level words on A-1 and B-2, B-4 and B-3 spans
// without a Tag, B-1's input box, the days box ("AM").
const QStringList probed{"RegularADA_GradesTKTO3", "RegularADA_Grades4TO6", "ExtYearSpEd_56366_Grades7TO8_CB",
    "ExtYearSpEd_56366_Grades9TO12_CB", "NCBAdaTKTO3", "NCBAdaGrades9TO12", "CourseBasedIndStudy_GradesTKTO3",
    "CourseBasedIndStudyNotElig_Grades9TO12", "ADA_TransK_GradesTKTO3", "NumberOfSchDayST"};

class LeaRule : public AttCsPage, public ::testing::WithParamInterface<LeaCase> {};

// Collects the probed boxes that are closed after SetLEAType and compares them with the case. The
// first-year answer, the date, the tracks list and the site type must stay open whatever the
// district type and period.
TEST_P(LeaRule, ClosesBoxesByTagDistrictTypeAndPeriod)
{
    const LeaCase& c = GetParam();
    // The second round applies the same rule to a page that already went through it, so repeating
    // the call must neither reopen nor close anything more.
    for (int call = 1; call <= 2; ++call) {
        setUpFor(c.districtType, c.period);
        QStringList closed;
        for (const QString& name : probed)
            if (!page.box(name)->isEnabled())
                closed << name;
        EXPECT_EQ(closed, c.closed) << "call " << call;
        EXPECT_EQ(!child<QRadioButton>(page, "OpDayYes")->isEnabled(), c.ceasedClosed);
        EXPECT_EQ(!child<QRadioButton>(page, "OpDayNo")->isEnabled(), c.ceasedClosed);
        EXPECT_TRUE(child<QRadioButton>(page, "Opt1")->isEnabled());
        EXPECT_TRUE(page.control("InstructionCommenceDate")->isEnabled());
        EXPECT_TRUE(child<QComboBox>(page, "cboMulti")->isEnabled());
        EXPECT_TRUE(child<QComboBox>(page, "cboSiteType")->isEnabled());
    }
    // Boxes tagged "disabled" are computed: no district type or period in the cases may open them,
    // and they must not take the focus as an open box would.
    for (const entry::FieldDescription& field : page.description().fields) {
        if (field.tag == QLatin1String("disabled")) {
            EXPECT_FALSE(page.box(field.name)->isEnabled()) << field.name.toStdString();
            EXPECT_NE(page.box(field.name)->focusPolicy(), Qt::StrongFocus) << field.name.toStdString();
        }
    }
}

// The probed boxes that period 1 closes, in the order of probed.
const QStringList notEligibleSpans{"NCBAdaTKTO3", "NCBAdaGrades9TO12", "CourseBasedIndStudyNotElig_Grades9TO12"};

// The district type is matched as spelled: "Elem" and "high" close boxes, while "ELEM", "HIGH" and
// "ELEMENTARY" do not. Period and type add up: period 1 closes three probed boxes and "Elem"
// three, but NCBAdaGrades9TO12 is in both sets, so together they close five.
INSTANTIATE_TEST_SUITE_P(Cases, LeaRule,
    ::testing::Values(
        LeaCase{"elem_closes_high_boxes", "Elem", 2,
            {"RegularADA_Grades4TO6", "ExtYearSpEd_56366_Grades9TO12_CB", "NCBAdaGrades9TO12"}, false},
        LeaCase{"high_closes_elem_boxes", "high", 2,
            {"RegularADA_GradesTKTO3", "ExtYearSpEd_56366_Grades7TO8_CB", "NCBAdaTKTO3"}, false},
        LeaCase{"upper_case_ELEM_closes_nothing", "ELEM", 2, {}, false},
        LeaCase{"upper_case_HIGH_closes_nothing", "HIGH", 2, {}, false},
        LeaCase{"ELEMENTARY_closes_nothing", "ELEMENTARY", 2, {}, false},
        LeaCase{"UNIF_closes_nothing", "UNIF", 2, {}, false},
        LeaCase{"empty_closes_nothing", "", 2, {}, false},
        LeaCase{"annual_closes_the_ceased_answer", "UNIF", 3, {}, true},
        LeaCase{"p1_closes_the_not_eligible_lines", "UNIF", 1, notEligibleSpans, false},
        LeaCase{"p1_and_elem", "Elem", 1,
            {"RegularADA_Grades4TO6", "ExtYearSpEd_56366_Grades9TO12_CB", "NCBAdaTKTO3", "NCBAdaGrades9TO12",
                "CourseBasedIndStudyNotElig_Grades9TO12"},
            false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttCsPage, DisableCSControlsGreysTheEightSpanBoxesAndLeavesTheirTotals)
{
    // This type and period close none of the probed boxes, so the closing seen below comes from
    // DisableCSControls.
    setUpFor("UNIF", 2);
    // Taken before the call, to show that the total keeps its own colour while the spans of its
    // line turn grey.
    const QColor totalColour = page.box("NCBAdaTotal")->backColor();
    page.DisableCSControls();
    for (const char* field : {"NCBAdaTKTO3", "NCBAdaGrades4TO6", "NCBAdaGrades7TO8", "NCBAdaGrades9TO12",
             "CourseBasedIndStudyNotElig_GradesTKTO3", "CourseBasedIndStudyNotElig_Grades4TO6",
             "CourseBasedIndStudyNotElig_Grades7TO8", "CourseBasedIndStudyNotElig_Grades9TO12"}) {
        EXPECT_FALSE(page.box(field)->isEnabled()) << field;
        EXPECT_EQ(page.box(field)->backColor(), QColor(0xC0, 0xC0, 0xC0)) << field;
    }
    EXPECT_EQ(page.box("NCBAdaTotal")->backColor(), totalColour);
    // CourseBasedIndStudy and CourseBasedIndStudyNotElig differ only in their ending; the first
    // must not be caught by the routine.
    EXPECT_TRUE(page.box("CourseBasedIndStudy_Grades9TO12")->isEnabled());
}

// --- the multiple-tracks answer and the days box ----------------------------------------

struct TrackCase {
    // One combination of period, ceased answer and tracks answer, with its effect on the days box.
    const char* name;
    int period;
    bool ceasedYes; // else the ceased answer is "No"
    const char* pick;
    bool daysClosed;
};

void PrintTo(const TrackCase& c, std::ostream* out) { *out << c.name; }

class TrackAnswer : public AttCsPage, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(TrackAnswer, ClosesTheDaysBoxUnlessTheSchoolMustGiveItsDays)
{
    const TrackCase& c = GetParam();
    setUpFor("UNIF", c.period);
    // The ceased answer and the days have to stand before the pick, because the pick decides from
    // them whether the box closes and whether there is a value to clear.
    c.ceasedYes ? page.setOptionDayYes(true) : page.setOptionDayNo(true);
    page.setNumberOfSchDayST(250);
    // Created after the setup, so that it counts the pick alone.
    QSignalSpy tracks(&page, &ctlAttCs_1::TrackSelection);

    // The user picks the answer.
    auto* list = child<QComboBox>(page, "cboMulti");
    // Changing the index of the list stands for the user's choice, unlike setSingle_Multi(), which
    // stands for the host writing the answer.
    list->setCurrentIndex(list->findText(QString::fromLatin1(c.pick)));

    EXPECT_EQ(tracks.count(), 1);
    EXPECT_EQ(page.box("NumberOfSchDayST")->isEnabled(), !c.daysClosed);
    // 250 is a marker: it must survive when the box stays open and become 0 when it closes.
    EXPECT_EQ(page.NumberOfSchDayST(), c.daysClosed ? 0.0 : 250.0);
    EXPECT_EQ(propChanged.count(), c.daysClosed ? 1 : 0) << "the days the user's pick set to 0 count as an edit";
}

// "YES" closes the box in both periods tried. "NO" leaves it open in period 3, or in period 2 when
// the school has ceased; with the ceased answer "No", periods 1 and 2 close it.
INSTANTIATE_TEST_SUITE_P(Cases, TrackAnswer,
    ::testing::Values(TrackCase{"yes_in_p1", 1, true, "YES", true}, TrackCase{"yes_in_annual", 3, false, "YES", true},
        TrackCase{"no_in_annual", 3, false, "NO", false}, TrackCase{"no_in_p2_ceased", 2, true, "NO", false},
        TrackCase{"no_in_p2_operating", 2, false, "NO", true}, TrackCase{"no_in_p1_operating", 1, false, "NO", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The host's "NO" has the same effect as the user's, one TrackSelection and the days closed and
// set to 0, but it must not mark the page as changed.
TEST_F(AttCsPage, ANoWrittenByTheHostClosesTheDaysWithoutCountingAsAnEdit)
{
    setUpFor("UNIF", 2);
    page.setOptionDayNo(true);
    page.setNumberOfSchDayST(250);
    QSignalSpy tracks(&page, &ctlAttCs_1::TrackSelection);
    QSignalSpy ceasedNo(&page, &ctlAttCs_1::OptionDayNo);

    page.setSingle_Multi("NO");
    EXPECT_EQ(page.Single_Multi(), "NO");
    EXPECT_FALSE(page.box("NumberOfSchDayST")->isEnabled());
    EXPECT_EQ(page.NumberOfSchDayST(), 0.0);
    EXPECT_EQ(tracks.count(), 1);

    // Neither text is an entry of the list, so the answer stays and no second TrackSelection is
    // raised.
    page.setSingle_Multi("MAYBE");
    page.setSingle_Multi("");
    EXPECT_EQ(page.Single_Multi(), "NO") << "a text that is no entry is refused";
    EXPECT_EQ(tracks.count(), 1);
    // "Campus" is refused in the same way. As no site type was chosen before, the answer remains
    // empty.
    page.setSite_IS_Combo("Campus");
    EXPECT_EQ(page.Site_IS_Combo(), "");
    page.setSite_IS_Combo("Combination");
    EXPECT_EQ(page.Site_IS_Combo(), "Combination");
    EXPECT_EQ(tracks.count(), 1) << "the site type raises nothing";
    EXPECT_EQ(ceasedNo.count(), 0) << "written before the spy";
    EXPECT_EQ(propChanged.count(), 0);
}

// The two routines are not mirror images: disabling discards the days, while enabling leaves
// whatever value is there.
TEST_F(AttCsPage, SetControlDisableZeroesTheDaysAndSetControlEnableOpensThemKeepingTheValue)
{
    core::clsGlobalParam context = contextFor("UNIF", 2);
    page.SetLEAType(context);
    page.setNumberOfSchDayST(180);
    page.SetControlEnable(context);
    EXPECT_TRUE(page.box("NumberOfSchDayST")->isEnabled());
    EXPECT_EQ(page.NumberOfSchDayST(), 180.0);

    page.SetControlDisable(context);
    EXPECT_FALSE(page.box("NumberOfSchDayST")->isEnabled());
    EXPECT_EQ(page.NumberOfSchDayST(), 0.0);

    page.setSingle_Multi("NO");
    // Written while the box is closed. Code can still set the value, and enabling must then show
    // 200 rather than clear it.
    page.setNumberOfSchDayST(200);
    page.SetControlEnable(context);
    EXPECT_TRUE(page.box("NumberOfSchDayST")->isEnabled()) << "a school that ceased can give its days";
    EXPECT_EQ(page.NumberOfSchDayST(), 200.0);
    // The reopened box has to take keys again and report them as edits.
    QTest::keyClicks(page.box("NumberOfSchDayST"), "9");
    EXPECT_GE(propChanged.count(), 1);
}

// --- the first-year answer and the date box --------------------------------------------

TEST_F(AttCsPage, FirstYearNoClosesAndClearsTheDateAndYesOpensItAgain)
{
    // control() gives the general type, and the cast is not checked at run time, so the field must
    // really be a GTMaskText.
    auto* date = static_cast<platform::ui::GTMaskText*>(page.control("InstructionCommenceDate"));
    // The date needs a value first; clearing an empty box would change nothing and raise no edit.
    page.setInstructionCommenceDate("08/15/2017");
    QSignalSpy yes(&page, &ctlAttCs_1::OptionYes);
    QSignalSpy no(&page, &ctlAttCs_1::OptionNo);

    QTest::mouseClick(child<QRadioButton>(page, "Opt2"), Qt::LeftButton);
    EXPECT_TRUE(page.optionNo());
    EXPECT_FALSE(date->isEnabled());
    EXPECT_EQ(page.InstructionCommenceDate(), "__/__/____");
    EXPECT_EQ(no.count(), 1);
    EXPECT_EQ(propChanged.count(), 1) << "the date cleared counts as an edit, the answer itself raises none";

    QTest::mouseClick(child<QRadioButton>(page, "Opt1"), Qt::LeftButton);
    EXPECT_TRUE(page.optionYes());
    EXPECT_FALSE(page.optionNo());
    EXPECT_TRUE(date->isEnabled());
    // Opening the box does not bring the old date back, so the user has to enter it again.
    EXPECT_EQ(page.InstructionCommenceDate(), "__/__/____");
    EXPECT_EQ(yes.count(), 1);
    EXPECT_EQ(no.count(), 1);
    EXPECT_EQ(propChanged.count(), 1);
}

// Same course as the mouse click on "No", but written by the host: the date is closed and cleared
// and OptionNo raised, with no edit counted.
TEST_F(AttCsPage, AFirstYearNoWrittenByTheHostClearsTheDateWithoutAnEdit)
{
    page.setOptionYes(true);
    page.setInstructionCommenceDate("08/15/2017");
    QSignalSpy no(&page, &ctlAttCs_1::OptionNo);
    QSignalSpy yes(&page, &ctlAttCs_1::OptionYes);

    page.setOptionNo(true);
    EXPECT_FALSE(page.control("InstructionCommenceDate")->isEnabled());
    EXPECT_EQ(page.InstructionCommenceDate(), "__/__/____");
    EXPECT_EQ(no.count(), 1);
    EXPECT_EQ(propChanged.count(), 0);

    // Qt does not let setChecked(false) clear the checked button of an exclusive group, so
    // withdrawing an answer is a case of its own. It must leave both answers unset and must not
    // raise the opposite one.
    page.setOptionNo(false);
    EXPECT_FALSE(page.optionNo());
    EXPECT_FALSE(page.optionYes()) << "neither answer is chosen";
    // The 1 is the OptionNo raised by the earlier setOptionNo(true).
    EXPECT_EQ(no.count() + yes.count(), 1) << "clearing raises nothing";
}

TEST_F(AttCsPage, TheCeasedAnswersRaiseTheirEvents)
{
    QSignalSpy yes(&page, &ctlAttCs_1::OptionDayYes);
    QSignalSpy no(&page, &ctlAttCs_1::OptionDayNo);
    // One answer is clicked and the other set by code; both ways raise the event exactly once.
    QTest::mouseClick(child<QRadioButton>(page, "OpDayYes"), Qt::LeftButton);
    page.setOptionDayNo(true);
    EXPECT_EQ(yes.count(), 1);
    EXPECT_EQ(no.count(), 1);
    EXPECT_TRUE(page.optionDayNo());
    EXPECT_FALSE(page.optionDayYes());
    EXPECT_TRUE(page.optionYes() == false && page.optionNo() == false) << "the two questions are apart";

    auto* site = child<QComboBox>(page, "cboSiteType");
    site->setCurrentIndex(site->findText("Independent Study"));
    EXPECT_EQ(page.Site_IS_Combo(), "Independent Study");
    EXPECT_EQ(propChanged.count(), 0) << "answers raise no PropChanged of their own";
}

struct DateCase {
    const char* name;
    const char* text;
    // What the box holds afterwards: the new text if it fits the mask, otherwise the date written
    // before it.
    const char* shown; // after the write
    // Judges the shown text, not the written one. The refused "2017-08-15" is therefore true,
    // because the box still shows 07/01/2017.
    bool isDate;
};

void PrintTo(const DateCase& c, std::ostream* out) { *out << c.name; }

class DateBox : public AttCsPage, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateBox, KeepsTheTextAsWrittenAndReadsItMonthFirstInEveryLocale)
{
    const DateCase& c = GetParam();
    // A known date goes in first, so that a refused text can be told from one that cleared the
    // box.
    page.setInstructionCommenceDate("07/01/2017");
    page.setInstructionCommenceDate(QString::fromLatin1(c.text));
    EXPECT_EQ(page.InstructionCommenceDate(), QString::fromLatin1(c.shown));
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
        // The conversion could follow the default locale. German writes the day first, so it would
        // read 08/15/2017 differently from the United States order if the locale had a say.
        QLocale::setDefault(locale);
        const QDateTime read = Value(page.InstructionCommenceDate()).toDateTime();
        EXPECT_EQ(read.isValid(), c.isDate) << locale.name().toStdString();
        // The exact day is checked for this date only. With 15 as the second part, a swap of day
        // and month cannot go unnoticed.
        if (c.isDate && QByteArray(c.shown) == "08/15/2017") {
            EXPECT_EQ(read.date(), QDate(2017, 8, 15));
        }
    }
    // The default locale belongs to the whole process, so it is set back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

// The mask checks the shape and not the calendar: 02/30/2017 is kept although it is no date. An
// empty text clears the box to its mask, whereas a text of another shape, even 8/15/2017 without
// its leading zero, is refused.
INSTANTIATE_TEST_SUITE_P(Cases, DateBox,
    ::testing::Values(DateCase{"a_date", "08/15/2017", "08/15/2017", true},
        DateCase{"an_impossible_date", "02/30/2017", "02/30/2017", false},
        DateCase{"the_empty_mask", "__/__/____", "__/__/____", false},
        DateCase{"the_empty_text", "", "__/__/____", false},
        DateCase{"iso_text_refused", "2017-08-15", "07/01/2017", true},
        DateCase{"short_text_refused", "8/15/2017", "07/01/2017", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttCsPage, ATypedDateIsKeptAsTyped)
{
    PageHost<ctlAttCs_1> host({1000, 600});
    ASSERT_TRUE(host.show());
    auto* date = static_cast<platform::ui::GTMaskText*>(host.page->control("InstructionCommenceDate"));
    date->setFocus();
    // Puts the cursor on the first place of the mask, so that the digits fill it from the left.
    QTest::keyClick(date, Qt::Key_Home);
    // Seven digits fill month, day and three places of the year. The slashes are passed over
    // without being typed, and the last place keeps its underscore.
    QTest::keyClicks(date, "0815201");
    EXPECT_EQ(host.page->InstructionCommenceDate(), "08/15/201_");
}

// --- formats, numbers, tab order -----------------------------------------------------------

struct ShownCase {
    const char* field;
    double value;
    const char* shown;
};

// The format differs by box: the days have no decimals, and the negative total carries a blank
// before its bracket. The value must come back as a number in each case, and writing it by code is
// no edit.
TEST_F(AttCsPage, BoxesShowTheirFormatAndGiveBackTheNumber)
{
    const ShownCase cases[] = {
        {"RegularADA_GradesTKTO3", 1234.5, "1,234.50"},
        {"ADATotal_Grades7TO8_NCB", -2.5, " (2.50)"},
        {"CourseBasedIndStudy_Total", 1234.5, "1,234.50"},
        {"NumberOfSchDayST", 1234, "1,234"},
        {"NumberOfSchDayST", 180, "180"},
    };
    for (const ShownCase& c : cases) {
        page.setValue(QString::fromLatin1(c.field), c.value);
        EXPECT_EQ(page.box(QString::fromLatin1(c.field))->text(), QString::fromLatin1(c.shown)) << c.field;
        EXPECT_EQ(page.value(QString::fromLatin1(c.field)), c.value) << c.field;
    }
    EXPECT_EQ(propChanged.count(), 0);
    // This line offers its total as a property but not its span for grades 4 to 6.
    EXPECT_FALSE(page.hasProperty("ADA_TransK_Grades4TO6"));
    EXPECT_TRUE(page.hasProperty("ADA_TransK_Total"));
}

TEST_F(AttCsPage, TabAndEnterVisitTheOpenBoxesInOrderAndSkipTheTotals)
{
    PageHost<ctlAttCs_1> host({1000, 600});
    // With this type and period none of the probed boxes is closed, so what the keys pass over is
    // closed by design and not by the district rule.
    core::clsGlobalParam context = contextFor("UNIF", 2);
    host.page->SetLEAType(context);
    ASSERT_TRUE(host.show());

    host.box("RegularADA_Grades9TO12")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "txtRegularADA_GradesTKTO3_CB") << "the total is passed over";

    host.box("ExtYearSpEd_56366_Grades9TO12_CB")->setFocus();
    // Enter has to move on as Tab does, also across the run of closed lines.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focusedName(), "txtADA_TransK_GradesTKTO3") << "A-9 to A-11 and B-1's grades are display-only";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focusedName(), "txtNCBAdaTKTO3");

    host.box("CourseBasedIndStudy_Grades9TO12")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "txtCourseBasedIndStudyNotElig_GradesTKTO3");

    host.box("CourseBasedIndStudyNotElig_Grades9TO12")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // This box is the last stop: Tab raises the end of the page instead of going round to the days
    // box.
    EXPECT_EQ(host.reachEndCount, 1);

    // The days box and the site type come ahead of the lines, so Tab leads from them into the
    // first box of the grid.
    host.box("NumberOfSchDayST")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "cboSiteType");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "txtRegularADA_GradesTKTO3");
}

TEST_F(AttCsPage, EveryTextShowsWhole)
{
    PageHost<ctlAttCs_1> host({1000, 600});
    // The widest values and a long site type are in place before the page is shown, so that a box
    // too narrow for its content is found.
    fillWidest(*host.page);
    host.page->setSite_IS_Combo("Independent Study");
    ASSERT_TRUE(host.show());
    EXPECT_EQ(tests::cutTexts(*host.page), QStringList());
}

// --- the AttCs row ----------------------------------------------------------------------------

class AttCsRow : public entry_test::EntryTestDatabase {
protected:
    // The base class has to prepare the database before the row can be inserted. Only the key
    // columns are filled; the test supplies the rest.
    void SetUp() override
    {
        EntryTestDatabase::SetUp();
        execute("INSERT INTO AttCs (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
                "VALUES (2017, 2, 19, 64733, 7)");
    }
    // Each call opens a new recordset that the caller owns, so a load after a save reads the
    // stored row.
    std::unique_ptr<platform::db::Recordset> row() const
    {
        return core::clsDataAccess().GetRecordset(
            "SELECT * FROM AttCs WHERE SCHOOL_ID = 7", {}, core::gConnectionString, &core::gAdoUtils->Conn());
    }

    platform::errors::ScriptedErrorHandler errors;
};

TEST_F(AttCsRow, EveryBoxIsStoredInItsColumnAndLoadsBack)
{
    ctlAttCs_1 typed;
    // Each number box gets a value of its own, 1.25, 2.25 and so on, which would reveal two
    // swapped columns. The quarter is exact in binary, so equality is a fair comparison.
    double figure = 1.25;
    QStringList numbers;
    for (const entry::FieldDescription& field : typed.description().fields)
        if (field.kind == FieldKind::Number) {
            // Set on the box itself, computed boxes included, although the user cannot type into
            // those.
            typed.box(field.name)->setValue(figure);
            figure += 1.0;
            numbers << field.name;
        }
    typed.setInstructionCommenceDate("08/15/2017");
    {
        auto rs = row();
        entry::modCOE::SetValuesInRs(*rs, typed.Controls());
        core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    EXPECT_EQ(scalar("SELECT RegularADA_GradesTKTO3 FROM AttCs").toDouble(), typed.box("RegularADA_GradesTKTO3")->value());
    EXPECT_EQ(scalar("SELECT NumberOfSchDayST FROM AttCs").toDouble(), typed.NumberOfSchDayST());
    // After the loop figure is one step past the last value given, so figure - 1.0 belongs to the
    // last number field described. This check relies on CourseBasedIndStudyNotElig_Total being
    // that field.
    EXPECT_EQ(scalar("SELECT CourseBasedIndStudyNotElig_Total FROM AttCs"), Value(figure - 1.0));
    EXPECT_EQ(scalar("SELECT ADA_TransK_Grades9TO12 FROM AttCs").toDouble(), typed.box("ADA_TransK_Grades9TO12")->value());
    // The date is stored as the text of the box, with its slashes, and not converted.
    EXPECT_EQ(scalar("SELECT InstructionCommenceDate FROM AttCs"), Value("08/15/2017"));

    ctlAttCs_1 loaded;
    auto rs = row();
    // Loads into a second, untouched page, so that the values compared can only have come from the
    // database.
    entry::modCOE::SetValuesFromRs(*rs, loaded.Controls(), false);
    for (const QString& name : numbers)
        EXPECT_EQ(loaded.box(name)->value(), typed.box(name)->value()) << name.toStdString();
    EXPECT_EQ(loaded.InstructionCommenceDate(), "08/15/2017");
    EXPECT_TRUE(errors.reports().empty());
}

} // namespace
