/*
 * Checks the charter page for days of operation, where a single-track box, a multi-track half with
 * a track list and a waiver open and close by row type, period and chosen mode. The page takes
 * part of its input from core globals, so the fixture resets them after each test and a test sets
 * them before the call that reads them. A second fixture plays the host: it listens for picked
 * tracks, loads figures or refuses through a global flag, and so exercises the exchange between
 * page and host. Signal spies separate writes by code from edits by the user.
 */
#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/GTMaskNum.h"
#include "screens/charter/ATT_CS_BG_U/TrackQuantity.h"
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_3.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/screens/PageWalk.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using entry::FieldGridControl;
using screens::charter::ctlATT_CS_BG_U_3;
using screens::charter::TrackQuantity;
using screens_test::focusedName;
using screens_test::PageHost;

namespace {

// The order counts: the lists are compared entry by entry, so a refill that reorders, drops or
// doubles a track fails.
const QStringList trackNames{"Track A", "Track B", "Track C", "Track D", "Track E"};

QStringList listEntries(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

// Whether every one of the 31 track boxes is open (true), every one closed
// (false); a mix fails the comparison.
std::optional<bool> trackBoxesOpen(const ctlATT_CS_BG_U_3& page)
{
    int open = 0;
    for (const QString& name : TrackQuantity())
        open += page.box(name)->isEnabled() ? 1 : 0;
    // With 31 boxes, a count of 0 gives false and 31 gives true. Anything from 1 to 30 gives an
    // empty optional, which equals neither true nor false in the comparison.
    if (open == 0)
        return false;
    if (open == TrackQuantity().size())
        return true;
    return std::nullopt;
}

// The globals the page reads, put back after each test.
class DaysPage : public ::testing::Test {
protected:
    // The table test also calls this at the start of each row, so it must stay safe to run several
    // times within one test. It leaves the fixture's own context alone.
    void TearDown() override
    {
        core::gBlockGrantType = 0;
        core::gDaysOfOperationRequired = 0;
        core::gTrackChangeRefused = 0;
        core::gGlobalParam = core::clsGlobalParam();
    }

    // Writes the period to both the context passed to SetLEAType and the global copy, so the two
    // cannot disagree whichever one the page reads.
    void setPeriod(qint32 period)
    {
        context.ReportPeriod = period;
        core::gGlobalParam.ReportPeriod = period;
    }

    platform::errors::ScriptedErrorHandler errors;
    core::clsGlobalParam context;
};

TEST_F(DaysPage, SetLEATypeOpensThePageByRowTypePeriodAndDaysRequired)
{
    // Multi and MultiWithTrack both choose multi-track; only the second goes on to select Track C,
    // which is what lets the 31 boxes open.
    enum Mode { None, Single, Multi, MultiWithTrack };
    struct Case {
        qint16 type;
        qint32 period;
        qint16 required;
        double days;
        Mode mode;
        // Expected: B-1 open, the 31 track boxes open, options and waiver
        // open, list open, single track chosen, SingleTrackCheck raised, B-1 grey.
        bool singleDays;
        bool trackBoxes;
        bool answers;
        bool list;
        bool single;
        int singleChecks;
        bool grey;
    };
    // Rows 5 and 6 differ only in the mode set beforehand. With none chosen, type 11 in period 3
    // with 180 days makes SetLEAType choose single track and raise SingleTrackCheck once; with
    // single track already chosen the result is the same but nothing is raised. Rows 8 and 9 show
    // that multi-track opens the list by itself, while the boxes wait for a track.
    const Case cases[] = {
        {2, 1, 0, 0, None, false, false, false, false, false, 0, true},
        {2, 3, -1, 180, None, true, false, false, false, true, 1, true},
        {1, 1, 0, 0, None, false, false, false, false, false, 0, true},
        {1, 1, 0, 0, Single, true, false, false, false, true, 0, true},
        {11, 3, 0, 180, None, true, false, true, false, true, 1, false},
        {11, 3, 0, 180, Single, true, false, true, false, true, 0, false},
        {1, 3, 0, 0, MultiWithTrack, false, true, true, true, false, 0, false},
        {1, 1, -1, 0, Multi, false, false, true, true, false, 0, false},
        {1, 1, -1, 0, MultiWithTrack, false, true, true, true, false, 0, false},
        {0, 3, 0, 0, None, false, false, false, false, false, 0, false},
        {0, 1, 0, 180, None, true, true, false, false, false, 0, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        ++row;
        // Clears what the row before left in the globals, before the new page is built. The period
        // goes in afterwards, since the reset would wipe it.
        TearDown();
        ctlATT_CS_BG_U_3 page;
        setPeriod(c.period);
        page.setNumberOfSchDayST(c.days);
        if (c.mode == Single)
            page.setSingleTrack(true);
        if (c.mode == Multi || c.mode == MultiWithTrack)
            page.setMultiTrack(true);
        if (c.mode == MultiWithTrack)
            page.setSelectedTrack("Track C");
        // Writes the days again once the mode is set, so None and Single rows reach SetLEAType
        // with the row's figure. The multi-track rows are left as the mode change made them.
        if (c.mode != Multi && c.mode != MultiWithTrack)
            page.setNumberOfSchDayST(c.days);
        core::gBlockGrantType = c.type;
        core::gDaysOfOperationRequired = c.required;
        // Made after the page is set up, so it counts only what SetLEAType raises. Row 4 chooses
        // single track above and still expects 0.
        QSignalSpy singleChecks(&page, &ctlATT_CS_BG_U_3::SingleTrackCheck);

        page.SetLEAType(context);
        const std::string name = "case " + std::to_string(row);
        EXPECT_EQ(page.box("NumberOfSchDayST")->isEnabled(), c.singleDays) << name;
        EXPECT_EQ(trackBoxesOpen(page), c.trackBoxes) << name;
        EXPECT_EQ(page.option("optSingleTrack")->isEnabled(), c.answers) << name;
        EXPECT_EQ(page.option("optMultiTrack")->isEnabled(), c.answers) << name;
        EXPECT_EQ(page.waiver()->isEnabled(), c.answers) << name;
        EXPECT_EQ(page.trackList()->isEnabled(), c.list) << name;
        EXPECT_EQ(page.SingleTrack(), c.single) << name;
        EXPECT_EQ(singleChecks.count(), c.singleChecks) << name;
        // Grey is checked apart from enabled because the two do not go together: row 2 expects an
        // open box that is grey, row 10 a closed one that is not.
        EXPECT_EQ(page.box("NumberOfSchDayST")->backColor() == platform::ui::disabledBackColor(), c.grey) << name;
        EXPECT_EQ(listEntries(page.trackList()), trackNames) << name;
        EXPECT_EQ(page.SelectedTrack(), c.mode == MultiWithTrack ? "Track C" : "") << name;
    }
}

TEST_F(DaysPage, TheEndRaisesOnReachEndOnlyOnceATrackModeIsChosenOnALineThatIsNotSupplemental)
{
    struct Case {
        qint16 type;
        bool single;
        bool multi;
        int reached;
    };
    // Type 1 holds the end back only while neither mode is chosen. Type 2 holds it back even with
    // single track chosen, whereas type 0 lets it through.
    const Case cases[] = {{1, false, false, 0}, {1, true, false, 1}, {11, false, true, 1}, {2, true, false, 0},
        {0, false, true, 1}};
    for (const Case& c : cases) {
        ctlATT_CS_BG_U_3 page;
        page.setSingleTrack(c.single);
        page.setMultiTrack(c.multi);
        core::gBlockGrantType = c.type;
        QSignalSpy reached(&page, &FieldGridControl::OnReachEnd);
        // Raising the sentinel's signal directly stands for focus arriving there, so the page need
        // not be shown.
        emit page.endSentinel()->focusEntered();
        EXPECT_EQ(reached.count(), c.reached) << c.type << c.single << c.multi;
    }
}

TEST_F(DaysPage, EnableByTrackTagSwitchesTheSingleAndMultiTrackHalvesAlone)
{
    ctlATT_CS_BG_U_3 page;
    // Tags the page does not use, on boxes of the track half.
    page.box("KADA")->setProperty("tag", "SM");
    page.box("KClassADA")->setProperty("tag", "m");
    page.box("G1to3ADA")->setProperty("tag", "");
    for (int mode : {0, 1}) {
        // Both boxes are put back before each mode, one open and one closed. If "m" counted as M,
        // mode 0 would close the first; if an empty tag matched a half, one of the modes would
        // open the second.
        page.box("KClassADA")->setEnabled(true);
        page.box("G1to3ADA")->setEnabled(false);
        page.EnableByTrackTag(mode);
        EXPECT_EQ(page.box("NumberOfSchDayST")->isEnabled(), mode == 0) << "S, mode " << mode;
        EXPECT_EQ(page.box("NumberOfSchDayMT")->isEnabled(), mode == 1) << "M, mode " << mode;
        EXPECT_EQ(page.trackList()->isEnabled(), mode == 1) << "the list is M, mode " << mode;
        EXPECT_EQ(page.box("KADA")->isEnabled(), mode == 0) << "SM follows S, mode " << mode;
        EXPECT_TRUE(page.box("KClassADA")->isEnabled()) << "lower-case m is not M";
        EXPECT_FALSE(page.box("G1to3ADA")->isEnabled()) << "no Tag, no change";
        EXPECT_TRUE(page.option("optSingleTrack")->isEnabled()) << "options (A) are left alone";
        EXPECT_TRUE(page.waiver()->isEnabled()) << "the waiver (chk) is left alone";
    }
}

// A host that takes a picked track over, or refuses a switch away from the
// track it holds while `refusing` is set.
class DaysTrackHost : public DaysPage {
protected:
    // The handler is connected before multi-track is chosen, so a pick raised by that step would
    // be recorded too and upset the counts in the tests.
    void SetUp() override
    {
        QObject::connect(&page, &ctlATT_CS_BG_U_3::MultiTrackClicked, &page, [this] {
            // Recorded before the decision below, so refused picks and the page's own switch back
            // appear in the list as well.
            picks << page.SelectedTrack();
            boxesOpenAtPick << page.box("KADA")->isEnabled();
            // The first pick cannot be refused, as no track is held yet. A return to the held
            // track is accepted even while refusing, which is what ends the exchange after a
            // refusal.
            if (refusing && !held.isEmpty() && page.SelectedTrack() != held) {
                // The page learns of the refusal through this global, not through the signal.
                // Returning here keeps the held track and the loaded figures as they were.
                core::gTrackChangeRefused = -1;
                return;
            }
            core::gTrackChangeRefused = 0;
            held = page.SelectedTrack();
            page.setValue("KADA", held == "Track B" ? 20.0 : 10.0);
        });
        page.setMultiTrack(true);
    }

    // A combo box signals an index change only when the index differs, so picking the entry
    // already shown does nothing. A text not in the list would give index -1 and clear the
    // selection.
    void pick(const QString& track) { page.trackList()->setCurrentIndex(page.trackList()->findText(track)); }

    ctlATT_CS_BG_U_3 page;
    // Must stay declared after the page: members are built in order of declaration, and the spy
    // attaches to it.
    QSignalSpy propChanged{&page, &FieldGridControl::PropChanged};
    QStringList picks;
    QList<bool> boxesOpenAtPick;
    QString held;
    bool refusing = false;
};

TEST_F(DaysTrackHost, AnAcceptedPickIsRaisedBeforeTheBoxesOpen)
{
    EXPECT_FALSE(*trackBoxesOpen(page)) << "multi-track without a track";
    EXPECT_TRUE(page.trackList()->isEnabled());
    pick("Track B");
    EXPECT_EQ(picks, QStringList{"Track B"});
    // The boxes were still closed when the handler ran. The host can therefore load the new
    // track's figures before the user is able to type over the old ones.
    EXPECT_EQ(boxesOpenAtPick, QList<bool>{false});
    EXPECT_EQ(page.SelectedTrack(), "Track B");
    EXPECT_EQ(page.value("KADA"), 20.0);
    EXPECT_TRUE(*trackBoxesOpen(page));
    EXPECT_FALSE(page.box("NumberOfSchDayST")->isEnabled());
    pick("Track B");
    EXPECT_EQ(picks.size(), 1) << "the entry shown is no new pick";
    EXPECT_EQ(propChanged.count(), 0) << "picking and loading are no edits";
}

TEST_F(DaysTrackHost, ARefusedSwitchPutsThePreviousTrackBackOnceWithoutALoop)
{
    pick("Track A");
    refusing = true;
    pick("Track D");
    // Track D is raised and refused, the page selects Track A again, and that raises the third
    // pick. The host accepts it, clears the flag and loads 10 for Track A, so no fourth pick
    // follows.
    EXPECT_EQ(picks, (QStringList{"Track A", "Track D", "Track A"}));
    EXPECT_EQ(page.SelectedTrack(), "Track A");
    EXPECT_EQ(page.value("KADA"), 10.0);
    EXPECT_TRUE(*trackBoxesOpen(page));
}

TEST_F(DaysTrackHost, SelectedTrackTakesAnEntryOnlyAndSingleTrackRefillsTheList)
{
    page.setSelectedTrack("Track B");
    page.setSelectedTrack("Track F");
    page.setSelectedTrack("");
    // Neither the unknown "Track F" nor the empty text clears the selection, and neither raises a
    // pick.
    EXPECT_EQ(page.SelectedTrack(), "Track B");
    EXPECT_EQ(picks, QStringList{"Track B"});

    // Written while multi-track is on, so the check after the switch can tell closed boxes from
    // emptied ones.
    page.setValue("G9to12ClassADA", 4.5);
    QSignalSpy singleChecks(&page, &ctlATT_CS_BG_U_3::SingleTrackCheck);
    page.option("optSingleTrack")->click();
    EXPECT_EQ(singleChecks.count(), 1);
    EXPECT_EQ(listEntries(page.trackList()), trackNames);
    EXPECT_EQ(page.SelectedTrack(), "");
    EXPECT_FALSE(page.trackList()->isEnabled());
    EXPECT_FALSE(*trackBoxesOpen(page));
    EXPECT_EQ(page.value("G9to12ClassADA"), 4.5) << "closing keeps the figures";
    EXPECT_TRUE(page.box("NumberOfSchDayST")->isEnabled());

    // A track written while single-track raises no pick and keeps B-1 open.
    page.setSelectedTrack("Track B");
    EXPECT_EQ(picks.size(), 1);
    EXPECT_TRUE(page.box("NumberOfSchDayST")->isEnabled());
    EXPECT_FALSE(page.trackList()->isEnabled());
    EXPECT_FALSE(*trackBoxesOpen(page));
}

TEST_F(DaysTrackHost, MultiTrackClearsTheSingleTrackDaysAsNoEdit)
{
    // The fixture has already chosen multi-track, so the page goes to single track first;
    // otherwise the click below would change nothing.
    page.setSingleTrack(true);
    page.setNumberOfSchDayST(180);
    QSignalSpy multiChecks(&page, &ctlATT_CS_BG_U_3::MultiTrackCheck);
    page.option("optMultiTrack")->click();
    EXPECT_EQ(multiChecks.count(), 1);
    EXPECT_EQ(page.NumberOfSchDayST(), 0.0);
    EXPECT_FALSE(page.box("NumberOfSchDayST")->isEnabled());
    EXPECT_TRUE(page.trackList()->isEnabled());
    EXPECT_FALSE(*trackBoxesOpen(page)) << "no track picked yet";
    EXPECT_EQ(propChanged.count(), 0);
}

TEST_F(DaysPage, TheWaiverHasThreeStatesAndAClickIsAnEdit)
{
    ctlATT_CS_BG_U_3 page;
    QSignalSpy propChanged(&page, &FieldGridControl::PropChanged);
    struct Case {
        qint16 written;
        qint16 read;
    };
    // Values outside 0 to 2 read back as 2, as -1 and 3 show. The closing 1 shows that the box
    // still takes a normal value afterwards.
    const Case cases[] = {{1, 1}, {0, 0}, {2, 2}, {-1, 2}, {3, 2}, {1, 1}};
    for (const Case& c : cases) {
        page.setQ47(c.written);
        EXPECT_EQ(page.Q47(), c.read) << c.written;
    }
    EXPECT_EQ(propChanged.count(), 0) << "a write is no edit";

    page.setQ47(2);
    // From the third state the first click leads to 1 and the next to 0, and each counts as one
    // edit.
    page.waiver()->click();
    EXPECT_EQ(page.Q47(), 1) << "a click on the greyed box ticks it";
    page.waiver()->click();
    EXPECT_EQ(page.Q47(), 0);
    EXPECT_EQ(propChanged.count(), 2);

    // The first keystroke after the writes counts too.
    page.setSingleTrack(true);
    page.setSelectedTrack("Track A");
    page.setQ47(1);
    page.setSBEAppWa(1);
    // Reads 0 although 1 has just been written and Q47 holds 1, so this value follows neither.
    EXPECT_EQ(page.SBEAppWa(), 0);
    // One key typed gives one notice, raising the count from 2 to 3; the four writes before it
    // added none.
    QTest::keyClicks(page.box("NumberOfSchDayST"), "9");
    EXPECT_EQ(propChanged.count(), 3);
}

TEST_F(DaysPage, WritesAreReadBackAsNumbersInTheirFormats)
{
    ctlATT_CS_BG_U_3 page;
    QSignalSpy propChanged(&page, &FieldGridControl::PropChanged);
    page.setNumberOfSchDayST(180);
    EXPECT_EQ(page.box("NumberOfSchDayST")->text(), "180");
    for (const QString& name : TrackQuantity()) {
        // The days box gets a whole number, the others a negative one with a fraction, so sign and
        // decimals are both tested.
        const double figure = name == "NumberOfSchDayMT" ? 175.0 : -12.5;
        page.setValue(name, figure);
        EXPECT_EQ(page.value(name), figure) << name.toStdString();
    }
    // Negative figures show in brackets after a leading blank, while the value read back stays
    // -12.5.
    EXPECT_EQ(page.box("KADA")->text(), " (12.50)");
    EXPECT_EQ(page.box("ClassAda9to12NpsLciMulti")->text(), " (12.50)");
    EXPECT_EQ(propChanged.count(), 0);
    EXPECT_EQ(page.value("ClassAda1to3NpsLciMulti"), -12.5);
}

TEST_F(DaysPage, TabAndEnterRunThroughTheOpenBoxesToTheEnd)
{
    // Type and period must stand before SetLEAType runs, and the track is selected after it, so
    // that the list and the boxes are open when the walk starts.
    core::gBlockGrantType = 1;
    setPeriod(3);
    PageHost<ctlATT_CS_BG_U_3> host({900, 480});
    int ends = 0;
    QObject::connect(host.page, &FieldGridControl::OnReachEnd, host.page, [&] { ++ends; });
    host.page->setMultiTrack(true);
    host.page->SetLEAType(context);
    host.page->setSelectedTrack("Track A");
    ASSERT_TRUE(host.show());
    ASSERT_EQ(focusedName(), "cboTrack");
    const QStringList expected = screens_test::tabStopsFromData(*host.page);
    ASSERT_EQ(expected.size(), 32) << "the list and the 31 track boxes";
    EXPECT_EQ(screens_test::walkToEnd(*host.page, Qt::Key_Tab), expected);
    // Read here, before the Enter walk begins, so it covers the Tab walk alone.
    EXPECT_EQ(ends, 1);

    host.page->box("NumberOfSchDayMT")->setFocus(Qt::OtherFocusReason);
    // This walk starts one stop after the list, so the expected names drop the first entry and
    // leave the 31 boxes.
    EXPECT_EQ(screens_test::walkToEnd(*host.page, Qt::Key_Return), expected.mid(1)) << "Enter moves on as Tab";

    host.page->box("NumberOfSchDayMT")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "cboTrack");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "cboTrack") << "Shift+Tab at the first stop comes back to it";
}

} // namespace
