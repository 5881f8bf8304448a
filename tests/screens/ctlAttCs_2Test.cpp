/*
 * Drives the ctlAttCs_2 page through choosing a track, refusal, reset, typing, tabbing and a round
 * trip through the AttCsTrack table. A new choice raises MultiTrackClicked; the host then takes
 * the track over or refuses it, and the tests compare the selector, strTmpTrack and the boxes
 * afterwards. The global gTrackChangeRefused carries that answer, so its value matters across
 * steps. Edits are counted separately from clicks, because loading figures must not look like
 * typing.
 */
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsGlobalParam.h"
#include "entry/FieldBinding.h"
#include "platform/ui/GTMaskNum.h"
#include "screens/charter/ATTCS/ctlAttCs_2.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/screens/TrackPageHost.h"
#include "tests/screens/WidestValues.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TextFits.h"

#include <QComboBox>
#include <QMap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using entry::FieldGridControl;
using platform::Value;
using screens::charter::ctlAttCs_2;
using screens_test::focusedName;
using screens_test::fillWidest;
using screens_test::PageHost;

namespace {

// The 40 track boxes, and the 32 of them that take input.
QStringList trackFields(const ctlAttCs_2& page, bool inputOnly)
{
    // Names come out in the order of the page description, and the list comparisons below depend
    // on that order. A total is told from an input box by its missing tab stop, and
    // NumberOfSchDayMT drops out because its name does not end in _Track.
    QStringList names;
    for (const entry::FieldDescription& field : page.description().fields)
        if (field.name.endsWith(QLatin1String("_Track")) && (field.tabStop || !inputOnly))
            names << field.name;
    return names;
}

QStringList openFields(const ctlAttCs_2& page)
{
    // Built in the same order as trackFields, so the two lists can be compared directly. An empty
    // result means that every track box is closed.
    QStringList open;
    for (const QString& name : trackFields(page, false))
        if (page.box(name)->isEnabled())
            open << name;
    return open;
}

// A host that takes a chosen track over, clearing the refusal flag.
class TrackHost : public screens_test::TrackPageHost<ctlAttCs_2> {
protected:
    void takeOver(const QString& chosen) override
    {
        core::gTrackChangeRefused = 0;
        // A track without an entry in the map gives 0.0, which also overwrites the figure left by
        // the track before it. No other box is written here.
        page.setValue("RegularADA_GradesTKTO3_Track", stored.value(chosen, 0.0));
    }
};

TEST_F(TrackHost, AnAcceptedChoiceLoadsTheTrackOrZeroForANewOne)
{
    page.SetControlDisable(context);
    // A reset can raise edits of its own, and the final check for 0 edits must not count them.
    propChanged.clear();
    pick("Track B");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(page.strTmpTrack, "Track B");
    EXPECT_EQ(page.value("RegularADA_GradesTKTO3_Track"), 20.0);
    EXPECT_EQ(openFields(page), trackFields(page, true)) << "the grade-span boxes open, the totals never";
    EXPECT_TRUE(page.findChild<QComboBox*>("cboTrack")->isEnabled());

    pick("Track C");
    EXPECT_EQ(page.SelectedTrack(), "Track C");
    // The 20.0 of Track B would still stand here if the host skipped the write for a track it has
    // no figure for.
    EXPECT_EQ(page.value("RegularADA_GradesTKTO3_Track"), 0.0);

    pick("Track C");
    page.setSelectedTrack("Track C");
    EXPECT_EQ(clicks, 2) << "the track taken over already is no change";
    EXPECT_EQ(propChanged.count(), 0) << "choosing and loading are no edits";
}

TEST_F(TrackHost, ARefusedChoiceKeepsTheTrackAndItsFigures)
{
    page.setSelectedTrack("Track A");
    ASSERT_EQ(page.strTmpTrack, "Track A");
    // takeOver does not write this box, so a surviving 3.5 shows that the refusal neither cleared
    // nor reloaded the page.
    page.setValue("RegularADA_Grades4TO6_Track", 3.5);
    refusing = true;
    platform::ui::ScriptedPrompter prompts;

    pick("Track D");
    // One click comes from setting Track A and one from picking Track D: a pick is announced
    // before the host can refuse it.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(page.SelectedTrack(), "Track A");
    EXPECT_EQ(page.strTmpTrack, "Track A");
    EXPECT_EQ(page.value("RegularADA_GradesTKTO3_Track"), 10.0);
    EXPECT_EQ(page.value("RegularADA_Grades4TO6_Track"), 3.5);
    EXPECT_EQ(openFields(page), trackFields(page, true));
    EXPECT_TRUE(prompts.prompts().empty()) << "the page says nothing";

    // An earlier refusal does not hold back a change the host accepts.
    refusing = false;
    core::gTrackChangeRefused = -1;
    // Drops every connection to the signal, the fixture's included, so that only the lambda below
    // answers. The lambda records the track but leaves the flag alone, so the host's answer does
    // not clear the -1 set above.
    QObject::disconnect(&page, &ctlAttCs_2::MultiTrackClicked, nullptr, nullptr);
    QObject::connect(&page, &ctlAttCs_2::MultiTrackClicked, &page, [this] { page.strTmpTrack = page.SelectedTrack(); });
    pick("Track E");
    EXPECT_EQ(page.SelectedTrack(), "Track E");
}

// With no earlier track to go back to, the refused pick stays in the selector and is recorded in
// strTmpTrack too. In the test above, Track D had to give way to Track A.
TEST_F(TrackHost, ARefusalWithNoTrackTakenOverKeepsThePick)
{
    refusing = true;
    pick("Track B");
    EXPECT_EQ(page.SelectedTrack(), "Track B");
    EXPECT_EQ(page.strTmpTrack, "Track B");
}

TEST_F(TrackHost, ResetClosesAndZeroesTheFortyBoxesAndEnableOpensTheGradeSpans)
{
    page.setSelectedTrack("Track B");
    // Every box starts from 1.0, so the 0.00 checked below can only come from the reset.
    for (const QString& name : trackFields(page, false))
        page.setValue(name, 1.0);
    const int loaded = propChanged.count();

    page.SetControlDisable(context);
    EXPECT_EQ(openFields(page), QStringList());
    for (const QString& name : trackFields(page, false))
        EXPECT_EQ(page.box(name)->text(), "0.00") << name.toStdString();
    EXPECT_EQ(propChanged.count() - loaded, 40) << "each zeroed box counts as an edit";
    auto* list = page.findChild<QComboBox*>("cboTrack");
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(page.SelectedTrack(), "");
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(page.strTmpTrack, "Track B") << "a reset keeps the track taken over";

    // The selector was blank, yet strTmpTrack still holds Track B, and that is what decides
    // whether a pick is a change. The one click dates from the start of the test.
    pick("Track B");
    EXPECT_EQ(clicks, 1) << "picking it again is no change";

    page.SetControlEnable(context);
    EXPECT_EQ(openFields(page), trackFields(page, true));
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(page.value("SpEd_56366_Grades9TO12_CB_Track"), 0.0);
}

TEST_F(TrackHost, AnUnknownTrackTextChangesNothingAndSwallowsNoEdit)
{
    page.setSelectedTrack("Track A");
    page.setSelectedTrack("Track F");
    page.setSelectedTrack("");
    EXPECT_EQ(page.SelectedTrack(), "Track A");
    EXPECT_EQ(clicks, 1);
    // The ignored assignments must leave edit reporting switched on, so this one keystroke has to
    // be counted.
    QTest::keyClicks(page.box("RegularADA_GradesTKTO3_Track"), "4");
    EXPECT_EQ(propChanged.count(), 1);
}

TEST_F(TrackHost, TheDaysBoxClosesWithZeroAndOpensKeepingIt)
{
    page.setNumberOfSchDayMT(180);
    EXPECT_EQ(page.box("NumberOfSchDayMT")->text(), "180");
    page.SetControlDaysDisable(context);
    EXPECT_FALSE(page.box("NumberOfSchDayMT")->isEnabled());
    EXPECT_EQ(page.NumberOfSchDayMT(), 0.0);
    // One edit covers both steps above, the write of 180 and the closing that zeroes the box.
    EXPECT_EQ(propChanged.count(), 1);
    page.SetControlDaysEnable(context);
    EXPECT_TRUE(page.box("NumberOfSchDayMT")->isEnabled());
    // Opening the box does not bring the 180 back.
    EXPECT_EQ(page.NumberOfSchDayMT(), 0.0);
    EXPECT_EQ(openFields(page), trackFields(page, true)) << "the days leave the track boxes alone";
}

TEST_F(TrackHost, WritesShowTheFormatAndRaiseNoEdit)
{
    page.setValue("RegularADA_GradesTKTO3_Track", 12.5);
    page.setValue("SpEd_56366_Total_Track", -3.0);
    page.setValue("ExtYearSpEd_56366_Total_CB_Track", 1234.5);
    EXPECT_EQ(page.box("RegularADA_GradesTKTO3_Track")->text(), "12.50");
    // The space before the bracket is part of the expected text.
    EXPECT_EQ(page.box("SpEd_56366_Total_Track")->text(), " (3.00)");
    EXPECT_EQ(page.box("ExtYearSpEd_56366_Total_CB_Track")->text(), "1,234.50");
    EXPECT_EQ(propChanged.count(), 0);
    QTest::keyClicks(page.box("RegularADA_GradesTKTO3_Track"), "7");
    EXPECT_EQ(propChanged.count(), 1);
    EXPECT_EQ(page.box("RegularADA_Total_Track")->value(), 0.0) << "a total waits for the save";
}

TEST(MultiTrackPage, TabVisitsTheSelectorTheDaysAndTheGradeSpansAndSkipsTheTotals)
{
    PageHost<ctlAttCs_2> host({1000, 500});
    ASSERT_TRUE(host.show());
    host.page->findChild<QComboBox*>("cboTrack")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "txtNumberOfSchDayMT");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focusedName(), "txtRegularADA_GradesTKTO3_Track");
    host.box("RegularADA_Grades9TO12_Track")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "txtRegularADA_GradesTKTO3_CB_Track");
    // Only a total follows this box, and totals are no tab stops, so Tab leaves the page and the
    // host is told once.
    host.box("ExtYearSpEd_56366_Grades9TO12_CB_Track")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(host.reachEndCount, 1);
    // Comes last because it replaces the contents of the boxes.
    fillWidest(*host.page);
    EXPECT_EQ(tests::cutTexts(*host.page), QStringList());
}

// Adds an error handler to the database fixture, so that a test can check that nothing was
// reported. As a member it is built after the database base and destroyed before it.
class TrackRow : public entry_test::EntryTestDatabase {
protected:
    platform::errors::ScriptedErrorHandler errors;
};

TEST_F(TrackRow, EveryBoxIsStoredInItsColumnAndLoadsBack)
{
    // Only key columns are filled, so the figures found later must come from the page. The queries
    // below have no WHERE clause and count on this being the only row.
    execute("INSERT INTO AttCsTrack (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TrackNumber)"
            " VALUES (2017, 2, 19, 64733, 7, 2)");
    // Runs the query anew on each call, so the second call sees what was submitted after the
    // first.
    const auto row = [] {
        return core::clsDataAccess().GetRecordset(
            "SELECT * FROM AttCsTrack", {}, core::gConnectionString, &core::gAdoUtils->Conn());
    };
    ctlAttCs_2 typed;
    typed.setNumberOfSchDayMT(175);
    // Each box gets its own figure, 0.25, 1.25 and so on up to 39.25 for the fortieth, so two
    // swapped columns would show. Quarters are exact in binary, which allows comparison without a
    // tolerance.
    double figure = 0.25;
    for (const QString& name : trackFields(typed, false)) {
        typed.setValue(name, figure);
        figure += 1.0;
    }
    {
        // The block lets go of this recordset before the stored row is read again.
        auto rs = row();
        entry::modCOE::SetValuesInRs(*rs, typed.Controls());
        core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    EXPECT_EQ(scalar("SELECT NumberOfSchDayMT FROM AttCsTrack"), Value(175.0));
    // The loop adds 1.0 after its last write, leaving figure at 40.25, so the last box holds
    // 39.25. This relies on that field being last in the description.
    EXPECT_EQ(scalar("SELECT ExtYearSpEd_56366_Total_CB_Track FROM AttCsTrack"), Value(figure - 1.0));

    // A fresh page, so that its figures can only come from the row.
    ctlAttCs_2 loaded;
    auto rs = row();
    entry::modCOE::SetValuesFromRs(*rs, loaded.Controls(), false);
    for (const QString& name : trackFields(typed, false))
        EXPECT_EQ(loaded.value(name), typed.value(name)) << name.toStdString();
    EXPECT_EQ(loaded.NumberOfSchDayMT(), 175.0);
    EXPECT_EQ(loaded.SelectedTrack(), "") << "the binding leaves the selector alone";
    EXPECT_TRUE(errors.reports().empty());
}

} // namespace
