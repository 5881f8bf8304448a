/*
 * Tests the track page in three settings: in a host that accepts or refuses a chosen track, in a
 * plain window driven by keystrokes, and against a database row. In the host tests a pick goes
 * through the page to the host, which either loads that track's figures in takeOver() or puts the
 * kept track back in refused(). The tests then compare the page's choice, its strTmpTrack, the
 * clicks and the edits counted. Those counters, the refusing switch and the global
 * gTrackChangeRefused last from step to step, so a starting state is built first and the counters
 * are reset afterwards.
 */
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsGlobalParam.h"
#include "entry/FieldBinding.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/value/Value.h"
#include "screens/charter/ATTCOECS/ctlAttCoeCs_2.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/screens/TrackPageHost.h"
#include "tests/screens/WidestValues.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/TextFits.h"

#include <QComboBox>
#include <QDir>
#include <QMap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using entry::FieldGridControl;
using platform::Value;
using screens::charter::ctlAttCoeCs_2;
using screens_test::focusedName;
using screens_test::openBoxes;
using screens_test::PageHost;
using screens_test::trackList;

namespace {

const QStringList trackTexts{"Track A", "Track B", "Track C", "Track D", "Track E"};

// Meant for names out of trackBoxes(). NumberOfSchDayMT ends in T as well, so a caller has to rule
// the days box out first.
bool isTotal(const QString& field) { return field.endsWith(u'T'); }

// Keeps the order of trackBoxes(), because callers compare the result with the open boxes and the
// Tab walk as ordered lists. Six lines of E, H and T leave 6 x 2 = 12 names.
QStringList levelBoxes()
{
    QStringList names;
    for (const QString& name : ctlAttCoeCs_2::trackBoxes())
        if (!isTotal(name))
            names << name;
    return names;
}

// A host that takes a chosen track over through the properties and, on a
// refusal, shows the track it kept, as the county-operated charter screen
// does.
class CoeTrackHost : public screens_test::TrackPageHost<ctlAttCoeCs_2> {
protected:
    // Gives Track D a figure of its own, so that a load that should have been refused would show
    // as 4.5.
    CoeTrackHost() { stored.insert(QStringLiteral("Track D"), 4.5); }

    void takeOver(const QString& chosen) override
    {
        // Track B, stored as 20.0, gives 200 days and 20.0 in the line boxes. A track without a
        // stored figure, such as Track C, falls back to 0.0 and so replaces the previous track's
        // figures.
        page.setNumberOfSchDayMT(stored.value(chosen, 0.0) * 10);
        for (const QString& name : ctlAttCoeCs_2::trackBoxes())
            page.setValue(name, stored.value(chosen, 0.0));
    }
    // With an empty strTmpTrack this write names no track and changes nothing, so the refused pick
    // stays on show.
    void refused() override { page.setSelectedTrack(page.strTmpTrack); }
};

// --- the choice -------------------------------------------------------------------------

struct ChoiceCase {
    const char* name;
    const char* shownBefore; // "" for none
    bool emptiedByHost;      // the host emptied strTmpTrack after showing it
    bool refusing;
    const char* picked;
    // Expected of both SelectedTrack() and strTmpTrack.
    const char* shownAfter;
    // Counts the last pick alone; zero when that track is already on show.
    int clicks;
    double figure; // CtyGrpHomeE afterwards
};

// A refused pick still counts as a click but loads nothing: from Track A, a refused Track D leaves
// 10.0 in the boxes and not 4.5.
TEST_F(CoeTrackHost, AChoiceTheHostAcceptsOrRefuses)
{
    const ChoiceCase cases[] = {
        {"accepted", "Track A", false, false, "Track B", "Track B", 1, 20.0},
        {"accepted, a track without a row", "Track A", false, false, "Track C", "Track C", 1, 0.0},
        {"refused", "Track A", false, true, "Track D", "Track A", 1, 10.0},
        {"the shown track again", "Track B", false, false, "Track B", "Track B", 0, 20.0},
        {"the shown track again, flag set", "Track B", false, true, "Track B", "Track B", 0, 20.0},
        {"refused after the host emptied it", "Track B", true, true, "Track D", "Track D", 1, 20.0},
        {"refused with none taken over", "", false, true, "Track D", "Track D", 1, 7.0},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting pick has to be accepted for its figures to load, so the case's own refusal
        // is switched on only after it.
        refusing = false;
        core::gTrackChangeRefused = 0;
        page.ClearTrackChoice();
        // The 7.0 marks boxes that no track has loaded. It survives in the case with none taken
        // over; in the others the starting pick overwrites it.
        for (const QString& name : ctlAttCoeCs_2::trackBoxes())
            page.setValue(name, 7.0);
        if (*c.shownBefore)
            pick(QString::fromLatin1(c.shownBefore));
        // Has to follow the pick, which leaves its track in strTmpTrack.
        if (c.emptiedByHost)
            page.strTmpTrack.clear();
        clicks = 0;
        propChanged.clear();
        refusing = c.refusing;

        pick(QString::fromLatin1(c.picked));
        EXPECT_EQ(page.SelectedTrack(), c.shownAfter);
        EXPECT_EQ(page.strTmpTrack, c.shownAfter);
        EXPECT_EQ(clicks, c.clicks);
        // takeOver() writes one figure to each box, so a single number serves for all eighteen.
        for (const QString& name : ctlAttCoeCs_2::trackBoxes())
            EXPECT_EQ(page.value(name), c.figure) << name.toStdString();
        EXPECT_EQ(propChanged.count(), 0) << "choosing and loading are no edits";
        EXPECT_EQ(openBoxes(page), levelBoxes());
    }
}

// The text has to match an entry exactly: "track a" differs from an entry by case alone and is
// ignored, like the empty text and Track F.
TEST_F(CoeTrackHost, WritingSelectedTrackChoosesAsAClickDoesAndAnyOtherTextChangesNothing)
{
    pick("Track C");
    QStringList texts = trackTexts;
    texts << "" << "Track F" << "track a";
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Returns to the same choice before each write, so that an ignored text has something to
        // leave in place.
        pick("Track C");
        clicks = 0;
        page.setSelectedTrack(text);
        const bool known = trackTexts.contains(text);
        EXPECT_EQ(page.SelectedTrack(), known ? text : QStringLiteral("Track C"));
        EXPECT_EQ(clicks, known && text != QLatin1String("Track C") ? 1 : 0);
    }
}

// --- switching --------------------------------------------------------------------------

TEST_F(CoeTrackHost, SetControlDisableEmptiesTheChoiceAndZeroesTheEighteenBoxesAsEdits)
{
    // The pick below replaces these 180 days by 20.0 x 10 = 200.
    page.setNumberOfSchDayMT(180);
    pick("Track B");
    // One box is already at zero when the page is disabled, so 17 of the 18 boxes change and count
    // as edits.
    page.setValue("CtyGrpHomeE", 0.0);
    propChanged.clear();

    page.SetControlDisable(context);
    EXPECT_EQ(openBoxes(page), QStringList());
    EXPECT_FALSE(trackList(page)->isEnabled());
    QStringList entries;
    for (int i = 0; i < trackList(page)->count(); ++i)
        entries << trackList(page)->itemText(i);
    EXPECT_EQ(entries, trackTexts);
    EXPECT_EQ(page.SelectedTrack(), "");
    for (const QString& name : ctlAttCoeCs_2::trackBoxes())
        EXPECT_EQ(page.box(name)->text(), "0.00") << name.toStdString();
    EXPECT_EQ(propChanged.count(), 17) << "one per box whose value changed";
    EXPECT_EQ(page.NumberOfSchDayMT(), 200.0) << "the days stay";
    EXPECT_TRUE(page.box("NumberOfSchDayMT")->isEnabled());
    // This is the click of the pick; emptying the choice adds none.
    EXPECT_EQ(clicks, 1);

    page.SetControlEnable(context);
    EXPECT_EQ(openBoxes(page), levelBoxes()) << "the twelve E and H boxes, never a T";
    EXPECT_EQ(levelBoxes().size(), 12);
    EXPECT_TRUE(trackList(page)->isEnabled());
    // Closes the days first, so that the enabling after it would be caught if it opened them.
    page.SetControlDaysDisable(context);
    page.SetControlEnable(context);
    EXPECT_FALSE(page.box("NumberOfSchDayMT")->isEnabled()) << "SetControlEnable leaves the days";
}

// Closing takes 180 to 0 as one edit, while setting the 180 by code counted as none. Reopening
// does not bring the earlier days back.
TEST_F(CoeTrackHost, TheDaysBoxClosesAtZeroAndOpensKeepingIt)
{
    page.setNumberOfSchDayMT(180);
    EXPECT_EQ(page.box("NumberOfSchDayMT")->text(), "180");
    page.SetControlDaysDisable(context);
    EXPECT_FALSE(page.box("NumberOfSchDayMT")->isEnabled());
    EXPECT_EQ(page.NumberOfSchDayMT(), 0.0);
    EXPECT_EQ(propChanged.count(), 1);
    page.SetControlDaysEnable(context);
    EXPECT_TRUE(page.box("NumberOfSchDayMT")->isEnabled());
    EXPECT_EQ(page.NumberOfSchDayMT(), 0.0);
    EXPECT_EQ(openBoxes(page), levelBoxes()) << "the days leave the line boxes alone";
    page.SetLEAType(context);
    page.SetTrackEnableDisable();
    EXPECT_EQ(openBoxes(page), levelBoxes());
}

// --- the boxes --------------------------------------------------------------------------

TEST(CoeTrackPage, HoldsTheEighteenBoxesInLineOrderWithoutTheTuitionFundLines)
{
    const QStringList boxes = ctlAttCoeCs_2::trackBoxes();
    // The names are spelled out because the other tests take their lists from trackBoxes() itself
    // and would not notice a missing or moved box.
    EXPECT_EQ(boxes, QStringList({"CtyGrpHomeE", "CtyGrpHomeH", "CtyGrpHomeT", "ClassCtyGrpHomeE", "ClassCtyGrpHomeH",
                         "ClassCtyGrpHomeT", "JuvHallsHomesE", "JuvHallsHomesH", "JuvHallsHomesT",
                         "ClassJuvHallsHomesE", "ClassJuvHallsHomesH", "ClassJuvHallsHomesT", "CommSchlProbationE",
                         "CommSchlProbationH", "CommSchlProbationT", "ClassCommSchlProbationE",
                         "ClassCommSchlProbationH", "ClassCommSchlProbationT"}));
    EXPECT_EQ(screens_test::fieldNames(ctlAttCoeCs_2()), QStringList({"Track", "NumberOfSchDayMT"}) + boxes);
    for (const entry::FieldDescription& field : ctlAttCoeCs_2::pageDescription().fields) {
        if (field.name == QLatin1String("Track"))
            continue;
        EXPECT_EQ(field.format, field.name == QLatin1String("NumberOfSchDayMT") ? "#,##0" : "#,##0.00; (#,##0.00)");
        // The days are asked for first: their name also ends in T and would otherwise be expected
        // to take 10 digits.
        EXPECT_EQ(field.digits, field.name == QLatin1String("NumberOfSchDayMT") ? 3 : isTotal(field.name) ? 10 : 7)
            << field.name.toStdString();
    }
}

TEST(CoeTrackPage, EnterTabsOverTheOpenBoxesPassingTheTotals)
{
    platform::errors::ScriptedErrorHandler errors;
    // The low window makes the frame scroll during the walk.
    PageHost<ctlAttCoeCs_2> host({860, 200});
    ASSERT_TRUE(host.show());
    trackList(*host.page)->setFocus();
    QStringList visited;
    // The cap ends the loop if the focus gets stuck. A full walk takes 14 steps: the list, the
    // days and twelve boxes.
    for (int step = 0; step < 40 && host.reachEndCount == 0; ++step) {
        QWidget* focused = QApplication::focusWidget();
        visited << focusedName();
        // The frame scrolls until the box's top is within the window.
        const int top = focused->mapTo(host.page->viewport(), QPoint(0, 0)).y();
        EXPECT_TRUE(top >= 0 && top < host.page->viewport()->height()) << focusedName().toStdString();
        QTest::keyClick(focused, focusedName() == "cboTrack" ? Qt::Key_Tab : Qt::Key_Return);
    }
    EXPECT_EQ(host.reachEndCount, 1);
    QStringList expected{"cboTrack", "txtNumberOfSchDayMT"};
    for (const QString& name : levelBoxes())
        expected << QStringLiteral("txt") + name;
    EXPECT_EQ(visited, expected);
}

TEST(CoeTrackPage, FiguresShowInTheirFormatAndTypingCountsOncePerEdit)
{
    platform::errors::ScriptedErrorHandler errors;
    PageHost<ctlAttCoeCs_2> host({860, 480});
    ASSERT_TRUE(host.show());
    QSignalSpy edits(host.page, &FieldGridControl::PropChanged);
    host.page->setValue("CtyGrpHomeT", 1234.5);
    host.page->setValue("ClassCommSchlProbationT", -2.5);
    EXPECT_EQ(host.box("CtyGrpHomeT")->text(), "1,234.50");
    EXPECT_EQ(host.box("ClassCommSchlProbationT")->text(), " (2.50)");
    EXPECT_EQ(edits.count(), 0);
    host.box("CtyGrpHomeE")->setFocus(Qt::TabFocusReason);
    // The box takes seven digits before the point, so the 8 is dropped. Of ten keystrokes the
    // seven digits, the point and the 5 change the box, which makes nine edits.
    QTest::keyClicks(host.box("CtyGrpHomeE"), "12345678.5");
    EXPECT_EQ(host.page->value("CtyGrpHomeE"), 1234567.5);
    EXPECT_EQ(host.page->value("CtyGrpHomeT"), 1234.5) << "the page adds nothing";
    EXPECT_EQ(edits.count(), 9) << "one per keystroke that changed the box";
}

TEST(CoeTrackPage, RendersEveryCaptionAndBoxWhole)
{
    platform::errors::ScriptedErrorHandler errors;
    PageHost<ctlAttCoeCs_2> host({860, 480});
    // The widest figures go in before the check for cut texts, so that shorter ones fit as well.
    screens_test::fillWidest(*host.page);
    host.page->setSelectedTrack("Track E");
    ASSERT_TRUE(host.show());
    EXPECT_EQ(tests::cutTexts(*host.page->canvas()), QStringList());
    const QString folder = QStringLiteral(VENTRASOL_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Only the saving is checked; the picture is not compared with another one.
    EXPECT_TRUE(host.page->canvas()->grab().save(folder + QStringLiteral("/ctlAttCoeCs_2-canvas.png")));
}

// --- the row ----------------------------------------------------------------------------

class CoeTrackRow : public entry_test::EntryTestDatabase {
protected:
    QString schema() const override
    {
        // One column per box, under the box's own name. The inserted row holds only its key, so
        // the other columns start as Null.
        QStringList columns{"TrackNumber INTEGER PRIMARY KEY", "NumberOfSchDayMT DOUBLE"};
        for (const QString& name : ctlAttCoeCs_2::trackBoxes())
            columns << name + QStringLiteral(" DOUBLE");
        return QStringLiteral("CREATE TABLE TrackColumns (%1);\nINSERT INTO TrackColumns (TrackNumber) VALUES (2);")
            .arg(columns.join(u", "));
    }
    std::unique_ptr<platform::db::Recordset> row() const
    {
        return core::clsDataAccess().GetRecordset(
            "SELECT * FROM TrackColumns", {}, core::gConnectionString, &core::gAdoUtils->Conn());
    }

    platform::errors::ScriptedErrorHandler errors;
};

TEST_F(CoeTrackRow, EveryBoxIsStoredInItsColumnAndLoadsBack)
{
    ctlAttCoeCs_2 typed;
    typed.setNumberOfSchDayMT(175);
    // Each box gets a different figure, from -0.25 in the first to 16.75 in the eighteenth, so
    // values swapped between columns would show. Quarters are exact in binary, which allows
    // comparing for equality.
    double figure = -0.25;
    for (const QString& name : ctlAttCoeCs_2::trackBoxes()) {
        typed.setValue(name, figure);
        figure += 1.0;
    }
    {
        // The scope releases this recordset before the checks query the table.
        auto rs = row();
        entry::modCOE::SetValuesInRs(*rs, typed.Controls());
        core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    EXPECT_EQ(scalar("SELECT NumberOfSchDayMT FROM TrackColumns"), Value(175.0));
    EXPECT_EQ(scalar("SELECT CtyGrpHomeE FROM TrackColumns"), Value(-0.25));
    // The loop leaves figure one step past the last box, at 17.75, hence the subtraction.
    EXPECT_EQ(scalar("SELECT ClassCommSchlProbationT FROM TrackColumns"), Value(figure - 1.0));

    // A second page holds none of the typed figures, so what it shows can only come from the row.
    ctlAttCoeCs_2 loaded;
    auto rs = row();
    entry::modCOE::SetValuesFromRs(*rs, loaded.Controls(), false);
    for (const QString& name : ctlAttCoeCs_2::trackBoxes())
        EXPECT_EQ(loaded.value(name), typed.value(name)) << name.toStdString();
    EXPECT_EQ(loaded.NumberOfSchDayMT(), 175.0);
    // Loading fills the figures but chooses no track, although the row carries TrackNumber 2.
    EXPECT_EQ(loaded.SelectedTrack(), "");
    EXPECT_TRUE(errors.reports().empty());
}

} // namespace
