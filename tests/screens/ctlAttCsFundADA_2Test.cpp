/*
 * Exercises the track page ctlAttCsFundADA_2 from its described layout to a round trip through the
 * AttCsFundADATrack table. The layout tests read the page description and render the page at three
 * window sizes. The track tests run on a host fixture that answers a chosen track by writing
 * figures back or by refusing it, and compare the selector with strTmpTrack, the track last taken
 * over. PropChanged is the measure of an edit throughout: typing, clicking and resetting raise it,
 * while values written by code must not. The last test stores one page in the database and loads
 * it into a second.
 */
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsGlobalParam.h"
#include "entry/FieldBinding.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/value/Value.h"
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_2.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/screens/TrackPageHost.h"
#include "tests/screens/WidestValues.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/TextFits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using entry::FieldGridControl;
using entry::FieldKind;
using platform::Value;
using screens::charter::ctlAttCsFundADA_2;
using screens_test::focusedName;
using screens_test::PageHost;

namespace {

// Back colour expected on a computed box that stays closed after SetControlEnable.
const QColor computedGrey(224, 224, 224);

// The description marks a computed box by the exact tag "disabled"; these boxes must stay closed
// whichever enabling routine runs.
bool isComputed(const entry::FieldDescription& field) { return field.tag == QLatin1String("disabled"); }

// The page's number boxes of lines C-3 to C-14: all 60, or the 40 that take input.
QStringList lineBoxes(bool inputOnly)
{
    // The tabIndex limit keeps the days box out of the list: the storing test sets the days to 175
    // before it numbers these boxes and still reads 175 afterwards. Names come in description
    // order, which the tab order test and the list comparisons rely on.
    QStringList names;
    for (const entry::FieldDescription& field : ctlAttCsFundADA_2::pageDescription().fields)
        if (field.kind == FieldKind::Number && field.tabIndex < 105 && !(inputOnly && isComputed(field)))
            names << field.name;
    return names;
}

// The order counts: the layout test compares this list with a slice of trackBoxes(), and the
// first-choice test inserts the two names by index.
const QStringList checkBoxes{"Other_Opportunity", "Other_SpecializedSecondarySchools"};

// Keeps the order of trackBoxes(), so callers can compare whole lists. The days box is not a track
// box, so opening it leaves this list unchanged.
QStringList openControls(const ctlAttCsFundADA_2& page)
{
    QStringList open;
    for (const QString& name : ctlAttCsFundADA_2::trackBoxes())
        if (page.control(name)->isEnabled())
            open << name;
    return open;
}

// The selector is looked up by its Qt object name; the result is null if the page has no combo box
// of that name.
QComboBox* selectorOf(const ctlAttCsFundADA_2& page) { return page.findChild<QComboBox*>("cboTrack"); }

// --- layout --------------------------------------------------------------------------

TEST(FundAdaTrackLayout, HoldsItsLinesCodesAndCaptionsAtTheirPlaces)
{
    // C-3 to C-14 are 12 lines of five boxes, hence 60, and the two check boxes make 62. The nine
    // lines C-3 to C-11 fill the places 0 to 44, so the check boxes must sit at 45 and 46.
    const ctlAttCsFundADA_2 page;
    EXPECT_EQ(lineBoxes(false).size(), 60);
    EXPECT_EQ(lineBoxes(true).size(), 40);
    EXPECT_EQ(ctlAttCsFundADA_2::trackBoxes().size(), 62);
    EXPECT_EQ(ctlAttCsFundADA_2::trackBoxes().mid(45, 2), checkBoxes) << "between C-11 and C-12";

    // A caption is identified by name and index together: lblFields1 and lblFields both have an
    // index 13 with different texts. An index of -1 stands for a label that has none.
    struct Caption {
        const char* label;
        int index;
        const char* text;
    };
    const Caption captions[] = {
        {"Label1", -1, "Select Track"},
        {"lblFields1", 13, "C-1"},
        {"lblFields", 1004, "Number of school days from July 1 through June 30"},
        {"lblFields1", 1501, "C-3"},
        {"lblFields", 1001, "County Community Schools (Divisor 70/135/175)"},
        {"lblFields1", 4, "C-5"},
        {"lblFields", 2, "Special Zerirovad - Special Day Class"},
        {"lblFields1", 5, "C-7"},
        {"lblFields1", 10, "C-10"},
        {"lblFields", 13, "Classroom-based ADA included in C-11"},
        {"lblFields1", 0, "C-13"},
        {"lblFields", 8, "Classroom-based ADA Totals (Sum of C-4 through C-12 including only classroom-based ADA)"},
        {"lblFieldsH", 1501, "Check all that are applicable for the ADA reported on Line C-11"},
        {"lblFields", 11, "Specialized Secondary Schools [EC 58801]"},
        {"lblTotal", -1, "Total"},
    };
    for (const Caption& c : captions)
        EXPECT_EQ(page.caption(c.label, c.index), QString::fromLatin1(c.text)) << c.label << ' ' << c.index;

    // Each line's code, caption and boxes share its row; two boxes stand off
    // their column.
    const QMap<QString, QRect> places{{"SpEd_SpecialDayClass_Grades9TO12", {10200, 4770, 1380, 300}},
        {"SpEd_56366_Grades4TO6_CB", {7440, 6250, 1380, 300}}, {"SpEd_56366_Grades4TO6", {7410, 5640, 1380, 300}},
        {"CountyCommunitySchools_GradesTKTO3", {6000, 3915, 1380, 300}},
        {"ADATotal_Total_CB", {11640, 10680, 1380, 300}}, {"Track", {6000, 1680, 1500, 315}},
        {"NumberOfSchDayMT", {6000, 2160, 1500, 300}}, {"Other_Opportunity", {360, 8895, 255, 255}},
        {"Other_SpecializedSecondarySchools", {4680, 8895, 255, 255}}};
    // The rectangles are in the design's own units, not in window pixels: ADATotal_Total_CB ends
    // at 11640 + 1380 = 13020, yet the whole canvas fits a window 1000 wide in the bars test.
    for (const entry::FieldDescription& field : page.description().fields) {
        if (places.contains(field.name)) {
            EXPECT_EQ(field.rect, places.value(field.name)) << field.name.toStdString();
        }
    }

    // The host reaches a caption by its name and index: no two share them.
    QStringList seen;
    for (const entry::LabelDescription& label : page.description().labels) {
        // The bracket keeps name and index apart. Joined without it, lblFields1 with index 3 and
        // lblFields with index 13 would both give "lblFields13" and be taken for a duplicate.
        const QString key = label.name + u'(' + QString::number(label.index) + u')';
        EXPECT_FALSE(seen.contains(key)) << key.toStdString();
        seen << key;
    }
}

// One window size with the scroll bars it must bring up.
struct BarsCase {
    const char* name;
    QSize size;
    bool horizontal;
    bool vertical;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the type. It makes a failure name the case instead of dumping the bytes of the struct.
void PrintTo(const BarsCase& c, std::ostream* out) { *out << c.name; }

class FundAdaTrackBars : public ::testing::TestWithParam<BarsCase> {};

// The page is enabled, filled with its widest values and given a track before it is shown, so
// bars, text fit and overlap are judged on a filled page.
TEST_P(FundAdaTrackBars, ShowOnlyWhileTheCanvasExceedsTheViewportAndNothingIsCut)
{
    const BarsCase& c = GetParam();
    PageHost<ctlAttCsFundADA_2> host(c.size);
    core::clsGlobalParam context;
    host.page->SetControlEnable(context);
    screens_test::fillWidest(*host.page);
    host.page->setSelectedTrack("Track C");
    ASSERT_TRUE(host.show());

    EXPECT_EQ(host.page->horizontalBar()->isVisible(), c.horizontal);
    EXPECT_EQ(host.page->verticalBar()->isVisible(), c.vertical);
    // The canvas is measured rather than the viewport, so controls scrolled out of sight in the
    // two smaller windows are checked as well.
    EXPECT_EQ(tests::cutTexts(*host.page->canvas()), QStringList());

    EXPECT_EQ(screens_test::overlappingControls(*host.page->canvas()), QStringList());

    // VENTRASOL_BINARY_DIR must be a string literal, as it is joined to the next literal at
    // compile time. mkpath also succeeds when the folder exists, and the case name in the file
    // name keeps the three pictures apart.
    const QString folder = QStringLiteral(VENTRASOL_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(host.window.grab().save(folder + QStringLiteral("/ctlAttCsFundADA_2-%1.png").arg(c.name)));
}

// Height 860 shows the full canvas and 480 does not; width 1000 is enough and 700 is not. The
// names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FundAdaTrackBars,
    ::testing::Values(BarsCase{"whole", {1000, 860}, false, false}, BarsCase{"low", {1000, 480}, false, true},
        BarsCase{"small", {700, 480}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- track selection ---------------------------------------------------------------------

// A host that takes a chosen track over, its opportunity answer "1" for
// Track A only.
class FundAdaTrackHost : public screens_test::TrackPageHost<ctlAttCsFundADA_2> {
protected:
    // Plays the host's loading of a track. A track without a stored figure gives 0.0, which is
    // what the new Track E shows, while Track A gives 10.0 and Track B 20.0. Only these two
    // controls are written, so a test can use another box to see that the page itself touches
    // nothing.
    void takeOver(const QString& chosen) override
    {
        page.setValue("Other_GradesTKTO3", stored.value(chosen, 0.0));
        page.setOther_Opportunity(chosen == "Track A" ? "1" : "0");
    }
};

// A fresh page has neither a selected nor a taken track, so the first pick has nothing to be put
// back to. It must raise one click, record the track and let the host's figures in.
TEST_F(FundAdaTrackHost, TheFirstChoiceOnAFreshPageLoadsTheTrackWithTheInputControlsOpen)
{
    EXPECT_EQ(page.SelectedTrack(), "");
    EXPECT_EQ(page.strTmpTrack, "");
    pick("Track A");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(page.strTmpTrack, "Track A");
    EXPECT_EQ(page.value("Other_GradesTKTO3"), 10.0);
    EXPECT_EQ(page.Other_Opportunity(), "1");
    QStringList open = lineBoxes(true);
    // Builds the expected order from the 40 input boxes. The second check box goes in front of the
    // first box of C-12, then the first check box in front of the second, which leaves
    // Opportunity, SpecializedSecondarySchools, Other_GradesTKTO3_CB.
    open.insert(open.indexOf("Other_GradesTKTO3_CB"), checkBoxes[1]);
    open.insert(open.indexOf(checkBoxes[1]), checkBoxes[0]);
    EXPECT_EQ(openControls(page), open);
    EXPECT_EQ(propChanged.count(), 0) << "choosing and loading are no edits";
}

struct ChoiceCase {
    const char* name;
    bool refusing;
    const char* chosen;
    // What the page shows afterwards and how many MultiTrackClicked in all.
    const char* shown;
    // The value of Other_GradesTKTO3, the box takeOver() writes; it tells whose figures are on the
    // page.
    double figure;
    // Includes the click raised by the opening choice of Track A, so 1 means that the pick raised
    // none.
    int clicks;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

// FundAdaTrackHost is already a test fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second testing::Test base.
class FundAdaTrackChoice : public FundAdaTrackHost, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(FundAdaTrackChoice, AfterTrackAIsShown)
{
    const ChoiceCase& c = GetParam();
    page.setSelectedTrack("Track A");
    ASSERT_EQ(clicks, 1);
    // takeOver() does not write this box, so 3.5 must outlast any change of track.
    page.setValue("Other_Grades4TO6", 3.5);
    // Set only now, because the opening choice of Track A has to be accepted for the page to have
    // a track to return to.
    refusing = c.refusing;

    pick(c.chosen);

    // In the refused case Track D raises the second click, the host declines, and the page goes
    // back to Track A with its 10.0. Selector and strTmpTrack must agree again, and the way back
    // must not count as a third click.
    EXPECT_EQ(page.SelectedTrack(), c.shown);
    EXPECT_EQ(page.strTmpTrack, c.shown);
    EXPECT_EQ(page.value("Other_GradesTKTO3"), c.figure);
    EXPECT_EQ(page.value("Other_Grades4TO6"), 3.5) << "the host alone writes the figures";
    EXPECT_EQ(clicks, c.clicks) << "once per change; the put-back raises none";
    EXPECT_EQ(propChanged.count(), 0);
}

// The last case picks the track already shown: that is no change, so the count stays at the 1 from
// the opening choice.
INSTANTIATE_TEST_SUITE_P(Cases, FundAdaTrackChoice,
    ::testing::Values(ChoiceCase{"accepted", false, "Track B", "Track B", 20.0, 2},
        ChoiceCase{"accepted_new_track", false, "Track E", "Track E", 0.0, 2},
        ChoiceCase{"refused", true, "Track D", "Track A", 10.0, 2},
        ChoiceCase{"shown_again", false, "Track A", "Track A", 10.0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FundAdaTrackHost, AnEmptyOrUnknownTextChangesNothingAndTheNextEditCounts)
{
    // After Track B is taken, the three texts fail for different reasons: empty, not in the list,
    // and differing in case with a trailing blank. The match is therefore exact, and none of them
    // raises a click.
    page.setSelectedTrack("Track B");
    page.setSelectedTrack("");
    page.setSelectedTrack("Track F");
    page.setSelectedTrack("track b ");
    EXPECT_EQ(page.SelectedTrack(), "Track B");
    EXPECT_EQ(clicks, 1);
    // One real keystroke must still count as one edit, which shows that the refused texts did not
    // leave the page ignoring changes.
    QTest::keyClicks(page.box("CountyCommunitySchools_Grades7TO8"), "4");
    EXPECT_EQ(propChanged.count(), 1);
}

// The clicks add up to 3: Track A accepted, Track C refused and put back, Track D kept. Each
// attempt counts, whatever its outcome.
TEST_F(FundAdaTrackHost, AChoiceAfterTheTakenTrackWasEmptiedIsKeptThoughTheRefusalFlagStays)
{
    page.setSelectedTrack("Track A");
    refusing = true;
    pick("Track C");
    ASSERT_EQ(page.SelectedTrack(), "Track A");
    // The host saved with one track and forgot it; the refusal flag stays set.
    page.strTmpTrack.clear();
    // With strTmpTrack empty there is no track to go back to, so Track D stands and becomes the
    // taken track although refusing is still true.
    pick("Track D");
    EXPECT_EQ(page.SelectedTrack(), "Track D");
    EXPECT_EQ(page.strTmpTrack, "Track D");
    EXPECT_EQ(clicks, 3);
}

// --- enabling and reset ------------------------------------------------------------------

struct ControlCase {
    const char* name;
    const char* control;
    // False for the computed boxes, which SetControlEnable must leave closed.
    bool openAfterEnable;
    // Value written before the reset. With 0.0 the reset has nothing to change, so no change may
    // be reported for that control.
    double loaded;
};

void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

class FundAdaTrackReset : public FundAdaTrackHost, public ::testing::WithParamInterface<ControlCase> {};

// Follows one control through load, reset and enabling. The reset closes it and sets it to zero,
// enabling reopens only input controls, and the loaded value does not come back.
TEST_P(FundAdaTrackReset, DisableClosesAndZeroesAsEditsAndEnableOpensOnlyTheInputControls)
{
    const ControlCase& c = GetParam();
    const QString name = QString::fromLatin1(c.control);
    page.setSelectedTrack("Track B");
    page.setValue(name, c.loaded);
    // Started after the load, and propChanged is emptied beside it, so both spies hold only what
    // the reset causes. This one carries the field name as its first argument, which lets the test
    // match names against the number of edits.
    QSignalSpy changed(&page, &FieldGridControl::propertyChanged);
    propChanged.clear();

    page.SetControlDisable(context);
    EXPECT_FALSE(page.control(name)->isEnabled());
    EXPECT_EQ(page.value(name), 0.0);
    // box() gives null for the two check boxes, so the text is compared for number boxes only.
    if (page.box(name)) {
        EXPECT_EQ(page.box(name)->text(), "0.00");
    }
    QStringList named;
    for (const QList<QVariant>& call : changed)
        named << call.at(0).toString();
    EXPECT_EQ(named.contains(name), c.loaded != 0.0) << "a control the reset changed reports its change";
    EXPECT_EQ(propChanged.count(), named.size()) << "each as an edit";
    EXPECT_FALSE(selectorOf(page)->isEnabled());
    EXPECT_EQ(page.SelectedTrack(), "");
    // The reset takes away the choice but keeps the five entries, so a track can be picked again
    // once the selector opens.
    EXPECT_EQ(selectorOf(page)->count(), 5);
    EXPECT_EQ(page.strTmpTrack, "Track B") << "a reset keeps the track taken over";

    page.SetControlEnable(context);
    EXPECT_EQ(page.control(name)->isEnabled(), c.openAfterEnable);
    EXPECT_EQ(page.value(name), 0.0);
    EXPECT_TRUE(selectorOf(page)->isEnabled());
    EXPECT_EQ(page.SelectedTrack(), "");
    if (!c.openAfterEnable && page.box(name)) {
        EXPECT_EQ(page.box(name)->backColor(), computedGrey);
    }
}

// The cases pair input boxes, computed boxes and check boxes with zero and nonzero loads. A check
// box is loaded through the same number: 1.0 ticks it and 0.0 leaves it unticked.
INSTANTIATE_TEST_SUITE_P(Cases, FundAdaTrackReset,
    ::testing::Values(ControlCase{"first_span", "CountyCommunitySchools_GradesTKTO3", true, 1.5},
        ControlCase{"unchanged_span", "SpEd_56366_Grades4TO6_CB", true, 0.0},
        ControlCase{"line_total", "SpEd_SpecialDayClass_Total_CB", false, 7.0},
        ControlCase{"total_line", "ADATotal_Grades7TO8", false, 3.0},
        ControlCase{"last_total", "ADATotal_Total_CB", false, 9.0},
        ControlCase{"ticked_box", "Other_Opportunity", true, 1.0},
        ControlCase{"unticked_box", "Other_SpecializedSecondarySchools", true, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The computed boxes must withstand a track choice and both enabling routines in a row. The days
// box follows its own pair of routines, apart from the track boxes in both directions.
TEST_F(FundAdaTrackHost, NoRoutineOpensADisplayBoxAndTheDaysSwitchOnTheirOwn)
{
    page.setNumberOfSchDayMT(180);
    EXPECT_EQ(page.box("NumberOfSchDayMT")->text(), "180");
    pick("Track A");
    page.SetControlEnable(context);
    page.SetControlDaysEnable(context);
    for (const QString& name : lineBoxes(false)) {
        // What is left after taking the 40 input boxes from the 60 is the 20 computed ones.
        if (!lineBoxes(true).contains(name)) {
            EXPECT_FALSE(page.box(name)->isEnabled()) << name.toStdString();
        }
    }
    EXPECT_EQ(page.NumberOfSchDayMT(), 180.0);

    page.SetControlDisable(context);
    EXPECT_TRUE(page.box("NumberOfSchDayMT")->isEnabled()) << "the reset leaves the days alone";
    EXPECT_EQ(page.NumberOfSchDayMT(), 180.0);
    // The track reset before this may have raised edits of its own; emptied here, the spy counts
    // just the days going from 180 to 0.
    propChanged.clear();
    page.SetControlDaysDisable(context);
    EXPECT_FALSE(page.box("NumberOfSchDayMT")->isEnabled());
    EXPECT_EQ(page.box("NumberOfSchDayMT")->text(), "0");
    EXPECT_EQ(propChanged.count(), 1);
    page.SetControlDaysEnable(context);
    EXPECT_TRUE(page.box("NumberOfSchDayMT")->isEnabled());
    EXPECT_EQ(page.NumberOfSchDayMT(), 0.0);
    // SetControlDisable closed the track boxes above, and opening the days afterwards must not
    // reopen them.
    EXPECT_EQ(openControls(page), QStringList()) << "the days leave the track boxes alone";
}

// --- entry -------------------------------------------------------------------------------

TEST_F(FundAdaTrackHost, BoxesShowTheirFormatTakeTheirDigitsAndReadAsNumbers)
{
    pick("Track A");
    // Written values get thousands separators and two decimals, and a negative one stands in
    // brackets: -3.0 shows as "(3.00)". Reading back must give the number, not the text.
    const struct {
        const char* field;
        double value;
        const char* shown;
    } shown[] = {
        {"CountyCommunitySchools_GradesTKTO3", 1234.5, "1,234.50"},
        {"SpEd_56366_Total", -3.0, "(3.00)"},
        {"ADATotal_Total_CB", 1234567890.25, "1,234,567,890.25"},
    };
    for (const auto& c : shown) {
        page.setValue(QString::fromLatin1(c.field), c.value);
        EXPECT_EQ(page.box(QString::fromLatin1(c.field))->text(), QString::fromLatin1(c.shown)) << c.field;
        EXPECT_EQ(page.value(QString::fromLatin1(c.field)), c.value) << c.field;
    }
    // Typing is cut to what a box takes: the eighth digit is dropped from 12345678, -1.239 loses
    // its minus sign and third decimal, and the days box stops after three digits.
    const struct {
        const char* field;
        const char* typed;
        const char* valueText;
    } typed[] = {
        {"Other_Grades9TO12", "12345678", "1234567"},
        {"ExtYearSpEd_56366_Grades7TO8_CB", "-1.239", "1.23"},
        {"NumberOfSchDayMT", "1234", "123"},
    };
    for (const auto& c : typed) {
        // Emptied first, so that valueText() holds nothing but the typed keys.
        page.box(QString::fromLatin1(c.field))->clear();
        QTest::keyClicks(page.box(QString::fromLatin1(c.field)), QString::fromLatin1(c.typed));
        EXPECT_EQ(page.box(QString::fromLatin1(c.field))->valueText(), QString::fromLatin1(c.valueText)) << c.field;
    }
    EXPECT_EQ(page.box("ADATotal_GradesTKTO3")->digits(), 10);
}

TEST_F(FundAdaTrackHost, WritesByCodeLeaveThePageCleanAndTheNextKeystrokeOrClickMarksIt)
{
    pick("Track B");
    page.setValue("SpEd_56366_GradesTKTO3", 2.5);
    page.setValue("ADATotal_Total", 99.0);
    page.setNumberOfSchDayMT(175);
    // Ticked by code so that the mouse click further down has a tick to remove and must read "0".
    page.setOther_Opportunity("1");
    page.setOther_SpecializedSecondarySchools("x");
    EXPECT_EQ(page.Other_SpecializedSecondarySchools(), "0") << "no number: left as it was";
    EXPECT_EQ(propChanged.count(), 0);

    QTest::keyClicks(page.box("ExtYearSpEd_56366_GradesTKTO3_CB"), "3");
    EXPECT_EQ(propChanged.count(), 1);
    auto* opportunity = page.findChild<QCheckBox*>("txtOther_Opportunity");
    QTest::mouseClick(opportunity, Qt::LeftButton, {}, opportunity->rect().center());
    EXPECT_EQ(page.Other_Opportunity(), "0");
    EXPECT_EQ(propChanged.count(), 2);
}

TEST(FundAdaTrackKeys, EnterVisitsTheOpenBoxesInDesignOrderAndSkipsClosedOnes)
{
    // At a height of 480 the lower lines lie outside the viewport, which the scrolling check at
    // the end needs.
    PageHost<ctlAttCsFundADA_2> host({1000, 480});
    core::clsGlobalParam context;
    host.page->SetControlEnable(context);
    ASSERT_TRUE(host.show());
    EXPECT_EQ(host.enterCount, 1);

    QStringList visited;
    // The limit of 100 is well above the 42 open controls and ends the loop if the page does not
    // report its end.
    for (int step = 0; step < 100 && host.reachEndCount == 0; ++step) {
        // Noted before the key is sent, so the last control is in the list when its Enter key
        // reaches the end of the page.
        visited << focusedName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(host.reachEndCount, 1);
    QStringList expected;
    for (const QString& name : ctlAttCsFundADA_2::trackBoxes())
        if (host.page->control(name)->isEnabled())
            expected << QStringLiteral("txt") + name;
    EXPECT_EQ(visited, expected);
    // 40 input boxes and the two check boxes.
    EXPECT_EQ(visited.size(), 42);
    const qsizetype c11 = visited.indexOf("txtOther_Grades9TO12");
    EXPECT_EQ(visited.mid(c11 + 1, 3), (QStringList{"txtOther_Opportunity", "txtOther_SpecializedSecondarySchools",
                                           "txtOther_GradesTKTO3_CB"}));

    // Tab passes the closed totals the same way.
    host.box("SpEd_SpecialDayClass_Grades9TO12")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "txtSpEd_SpecialDayClass_GradesTKTO3_CB");
    host.page->control("Other_SpecializedSecondarySchools")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "txtOther_GradesTKTO3_CB");

    // A box focused below the window scrolls in with its text selected.
    host.page->setValue("Other_Grades9TO12_CB", 12.5);
    host.box("CountyCommunitySchools_GradesTKTO3")->setFocus(Qt::TabFocusReason);
    auto* low = host.box("Other_Grades9TO12_CB");
    const QRect viewport = host.page->viewport()->contentsRect();
    // Maps the bottom pixel row of the box into the viewport; height() - 1 is the last row still
    // inside it. It must be out of view first, or the check after setFocus would prove nothing.
    ASSERT_FALSE(viewport.contains(low->mapTo(host.page->viewport(), QPoint(0, low->height() - 1))));
    low->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(viewport.contains(low->mapTo(host.page->viewport(), QPoint(0, low->height() - 1))));
    // While focused the box holds the plain number, without the second decimal of its display
    // format.
    EXPECT_EQ(low->selectedText(), "12.5");
}

// --- the track row -----------------------------------------------------------------------

class FundAdaTrackRow : public entry_test::EntryTestDatabase {
protected:
    // Gathers the errors reported while the test runs; the test ends by requiring that there were
    // none.
    platform::errors::ScriptedErrorHandler errors;
};

TEST_F(FundAdaTrackRow, EveryBoxAndBothCheckBoxesAreStoredInTheirColumnsAndLoadBack)
{
    // Only the key columns and the track number are filled. As this is the sole row, the queries
    // below need no WHERE clause.
    execute("INSERT INTO AttCsFundADATrack (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
            " TrackNumber) VALUES (2017, 2, 19, 64733, 7, 2)");
    // Opens a new recordset on each call, so the loading half reads what the database stored and
    // not the rows edited before.
    const auto row = [] {
        return core::clsDataAccess().GetRecordset(
            "SELECT * FROM AttCsFundADATrack", {}, core::gConnectionString, &core::gAdoUtils->Conn());
    };
    ctlAttCsFundADA_2 typed;
    typed.setNumberOfSchDayMT(175);
    typed.setOther_Opportunity("0");
    typed.setOther_SpecializedSecondarySchools("1");
    // Steps of 1.0 give the 60 boxes separate values from 0.25 to 59.25, so two swapped columns
    // would show. Quarters are exact in binary, which allows comparing with equality.
    double figure = 0.25;
    for (const QString& name : lineBoxes(false)) {
        typed.setValue(name, figure);
        figure += 1.0;
    }
    {
        auto rs = row();
        // The controls are bound to columns of the same name, computed boxes included, which is
        // why the loop below can use the field name as the column name.
        entry::modCOE::SetValuesInRs(*rs, typed.Controls());
        core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    for (const QString& name : lineBoxes(false))
        EXPECT_EQ(scalar("SELECT " + name + " FROM AttCsFundADATrack").toDouble(), typed.value(name))
            << name.toStdString();
    EXPECT_EQ(scalar("SELECT NumberOfSchDayMT FROM AttCsFundADATrack"), Value(175.0));
    EXPECT_EQ(scalar("SELECT Other_Opportunity FROM AttCsFundADATrack").toDouble(), 0.0);
    EXPECT_EQ(scalar("SELECT Other_SpecializedSecondarySchools FROM AttCsFundADATrack").toDouble(), 1.0);

    ctlAttCsFundADA_2 loaded;
    auto rs = row();
    entry::modCOE::SetValuesFromRs(*rs, loaded.Controls(), false);
    for (const QString& name : lineBoxes(false))
        EXPECT_EQ(loaded.value(name), typed.value(name)) << name.toStdString();
    EXPECT_EQ(loaded.NumberOfSchDayMT(), 175.0);
    EXPECT_EQ(loaded.Other_Opportunity(), "0");
    EXPECT_EQ(loaded.Other_SpecializedSecondarySchools(), "1");
    EXPECT_EQ(loaded.SelectedTrack(), "") << "the binding leaves the selector alone";
    EXPECT_TRUE(errors.reports().empty());
}

} // namespace
