/*
 * Checks the page that holds the figures of one track: a list of five tracks, a box for the days
 * and a hundred boxes of figures. AcdTrackHost plays the page's host: when a track is picked it
 * either takes it over and loads a stored figure, or refuses and puts back the track the page
 * remembers. Around this the tests follow the resets, the open boxes and the count of edits. Tests
 * without that fixture build the page alone to check places, formats, Enter order and rendering,
 * and AcdTrackRow takes the figures through a database row.
 */
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsGlobalParam.h"
#include "entry/FieldBinding.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/value/Value.h"
#include "screens/charter/ATTCSACD/ctlAttCsACD_2.h"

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

#include <algorithm>
#include <memory>

using entry::FieldGridControl;
using platform::Value;
using screens::charter::ctlAttCsACD_2;
using screens_test::focusedName;
using screens_test::openBoxes;
using screens_test::PageHost;
using screens_test::trackList;

namespace {

const QSize pageSize{1000, 600};
// The exact texts of the list, in its order. The comparison minds upper and lower case, so "track
// a" is not one of them.
const QStringList trackTexts{"Track A", "Track B", "Track C", "Track D", "Track E"};

bool isTotal(const QString& field) { return field.contains(QLatin1String("_Total")); }

QStringList spanBoxes()
{
    // The order of trackBoxes() is kept, so the result can be compared directly with openBoxes().
    // Of the first line's five boxes, the four grade spans remain and RegularADA_Total_Res drops
    // out.
    QStringList spans;
    for (const QString& name : ctlAttCsACD_2::trackBoxes())
        if (!isTotal(name))
            spans << name;
    return spans;
}

// A host that takes a chosen track over (clearing the refusal flag) and, on
// a refusal, shows the track it kept.
class AcdTrackHost : public screens_test::TrackPageHost<ctlAttCsACD_2> {
protected:
    // Track D appears only in the refused case. Its 40 would show up in the box if a refused track
    // were loaded all the same, where the 10 of Track A is expected.
    AcdTrackHost() { stored.insert(QStringLiteral("Track D"), 40.0); }

    void TearDown() override
    {
        TrackPageHost::TearDown();
        // The SetLEAType test sets this global, and it would otherwise still be set for the tests
        // that follow.
        core::gMultiTrackInUse = 0;
    }

    void takeOver(const QString& chosen) override
    {
        // Clearing the flag is the host's sign that the choice stands. After that only one box is
        // loaded, with 0 for a track that has no stored figure.
        core::gTrackChangeRefused = 0;
        page.setValue("RegularADA_GradesTKTO3_Res", stored.value(chosen, 0.0));
    }
    // The page's own record of its track serves as the way back, so the host needs no memory of
    // its own for it.
    void refused() override { page.setSelectedTrack(page.strTmpTrack); }
};

// --- selection --------------------------------------------------------------------------

struct SelectionCase {
    const char* name;
    const char* shownBefore; // "" for a fresh page
    bool refusing;
    const char* picked;
    const char* shownAfter;
    // Counted from before the first pick of a case, so the pick of shownBefore is included.
    int clicks;
    double regularAda; // RegularADA_GradesTKTO3_Res afterwards
};

TEST_F(AcdTrackHost, ChoosingATrackAsTheHostAcceptsOrRefusesIt)
{
    // In the second case the first pick counts one click and the repeated one none. In the third,
    // Track A and Track D make two, and the return to Track A adds none. In the last there is no
    // earlier track to return to: Track B stays chosen, but nothing is loaded and the 5.5 remains.
    const SelectionCase cases[] = {
        {"first choice on a fresh page", "", false, "Track B", "Track B", 1, 20.0},
        {"the shown track again", "Track B", false, "Track B", "Track B", 1, 20.0},
        {"refused with a track shown", "Track A", true, "Track D", "Track A", 2, 10.0},
        {"refused with none shown", "", true, "Track B", "Track B", 1, 5.5},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one page, so these three calls first bring it back to open boxes and no
        // chosen track. Refusing is switched off as well, or the pick of shownBefore would be
        // turned down.
        page.SetControlDisable(context);
        page.SetControlEnable(context);
        page.ClearTrackChoice();
        refusing = false;
        clicks = 0;
        if (*c.shownBefore)
            pick(QString::fromLatin1(c.shownBefore));
        // On a page without a track 5.5 marks the figure that no load has touched. With a track
        // shown the box is merely given its own value again.
        page.setValue("RegularADA_GradesTKTO3_Res", *c.shownBefore ? page.value("RegularADA_GradesTKTO3_Res") : 5.5);
        page.setValue("Cds9TO12_CB_NRes", 3.5);
        // The reset at the top of the loop counts as edits for each box it changes, so the spy is
        // emptied before the pick under test.
        propChanged.clear();
        refusing = c.refusing;
        platform::ui::ScriptedPrompter prompts;

        pick(QString::fromLatin1(c.picked));
        EXPECT_EQ(page.SelectedTrack(), c.shownAfter);
        EXPECT_EQ(page.strTmpTrack, c.shownAfter);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(page.value("RegularADA_GradesTKTO3_Res"), c.regularAda);
        EXPECT_EQ(page.value("Cds9TO12_CB_NRes"), 3.5) << "figures of another box stay";
        EXPECT_EQ(openBoxes(page), spanBoxes()) << "the span boxes open, the totals never";
        EXPECT_TRUE(trackList(page)->isEnabled());
        EXPECT_EQ(propChanged.count(), 0) << "choosing and loading are no edits";
        EXPECT_TRUE(prompts.prompts().empty()) << "the page says nothing";
    }
}

TEST_F(AcdTrackHost, AFreshPageHasItsSpanBoxesAndListOpenAndNoTrack)
{
    EXPECT_EQ(openBoxes(page), spanBoxes());
    EXPECT_TRUE(trackList(page)->isEnabled());
    // Asked for separately because openBoxes() does not list the days box, although it is open
    // here.
    EXPECT_TRUE(page.box("NumberOfSchDayMT")->isEnabled());
    EXPECT_EQ(page.SelectedTrack(), "");
    EXPECT_EQ(page.strTmpTrack, "");
}

TEST_F(AcdTrackHost, WritingSelectedTrackChoosesOnlyOneOfTheFiveTexts)
{
    QStringList texts = trackTexts;
    texts << "" << "Track F" << "track a";
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Each round starts from Track C again. Writing "Track A" then gives one click, writing
        // "Track C" gives none, and the three unknown texts leave Track C in place without a
        // click.
        pick("Track C");
        clicks = 0;
        page.setSelectedTrack(text);
        const bool known = trackTexts.contains(text);
        EXPECT_EQ(page.SelectedTrack(), known ? text : QStringLiteral("Track C"));
        EXPECT_EQ(page.strTmpTrack, page.SelectedTrack());
        EXPECT_EQ(clicks, known && text != QLatin1String("Track C") ? 1 : 0);
    }
}

// --- track routines ---------------------------------------------------------------------

TEST_F(AcdTrackHost, ResetClosesAndZeroesEveryTrackBoxAndRefillsTheList)
{
    pick("Track B");
    for (const QString& name : ctlAttCsACD_2::trackBoxes())
        page.setValue(name, 1.0);
    // The second reset meets a page that is already closed and zeroed. It must give the same
    // result, and above all the list must be refilled and not extended to ten entries.
    for (int reset = 1; reset <= 2; ++reset) {
        SCOPED_TRACE(reset);
        page.SetControlDisable(context);
        EXPECT_EQ(openBoxes(page), QStringList());
        for (const QString& name : ctlAttCsACD_2::trackBoxes())
            EXPECT_EQ(page.box(name)->text(), "0.00") << name.toStdString();
        EXPECT_FALSE(trackList(page)->isEnabled());
        QStringList entries;
        for (int i = 0; i < trackList(page)->count(); ++i)
            entries << trackList(page)->itemText(i);
        EXPECT_EQ(entries, trackTexts);
        EXPECT_EQ(trackList(page)->currentIndex(), -1);
    }
    // The one click is that of the pick at the start; taking the list back to no entry is not a
    // choice.
    EXPECT_EQ(clicks, 1) << "a reset raises no choice";

    // Enabling opens the boxes again but brings back neither the track nor the figures.
    page.SetControlEnable(context);
    EXPECT_EQ(openBoxes(page), spanBoxes());
    EXPECT_TRUE(trackList(page)->isEnabled());
    EXPECT_EQ(page.SelectedTrack(), "");
    EXPECT_EQ(page.value("Cds_Total_CB_NRes"), 0.0);
}

TEST_F(AcdTrackHost, EnableOnAShownTrackKeepsItsValuesChoiceAndClosedTotals)
{
    pick("Track B");
    page.setValue("ExtYearSpEd_56366_Grades7TO8_CB_NRes", 7.25);
    // A Total is closed to the user, yet the host can write it, and enabling the page must neither
    // clear nor open it.
    page.setValue("RegularADA_Total_Res", 99.0);
    page.SetControlEnable(context);
    EXPECT_EQ(page.SelectedTrack(), "Track B");
    EXPECT_EQ(page.strTmpTrack, "Track B");
    EXPECT_EQ(page.value("ExtYearSpEd_56366_Grades7TO8_CB_NRes"), 7.25);
    EXPECT_EQ(page.value("RegularADA_Total_Res"), 99.0);
    EXPECT_EQ(openBoxes(page), spanBoxes());
}

TEST_F(AcdTrackHost, AResetCountsEachChangedBoxAsAnEditInTrackOrder)
{
    // A loaded track: every box 0 but four, set in another order than the
    // track order.
    for (const QString& name : ctlAttCsACD_2::trackBoxes())
        page.setValue(name, 0.0);
    const QStringList changed{"Cds_Total_CB_NRes", "SpEd_56366_Grades4TO6_NRes", "RegularADA_GradesTKTO3_Res",
        "CdsTKTO3_Res"};
    for (const QString& name : changed)
        page.setValue(name, 2.0);
    QStringList order;
    // The name is captured by copy because the loop variable is gone when the signal comes; the
    // list is captured by reference so that all boxes append to the same one.
    for (const QString& name : ctlAttCsACD_2::trackBoxes())
        QObject::connect(page.box(name), &platform::ui::GTMaskNum::changed, &page, [&order, name] { order << name; });
    propChanged.clear();

    // Unlike a figure set through the page, a reset does count as an edit. Only the four boxes
    // holding 2.0 change; the other 96 are already 0 and raise nothing.
    page.SetControlDisable(context);
    // The order is that of trackBoxes(), not that of the writes above: both Cds boxes come after
    // the non-resident SpEd box, since the Cds lines stand last there.
    EXPECT_EQ(order, QStringList({"RegularADA_GradesTKTO3_Res", "SpEd_56366_Grades4TO6_NRes", "CdsTKTO3_Res",
                         "Cds_Total_CB_NRes"}));
    EXPECT_EQ(propChanged.count(), 4);
}

TEST_F(AcdTrackHost, TheDaysBoxClosesAtZeroAndOpensAtZero)
{
    page.setNumberOfSchDayMT(180);
    EXPECT_EQ(page.box("NumberOfSchDayMT")->text(), "180");
    page.SetControlDaysDisable(context);
    EXPECT_FALSE(page.box("NumberOfSchDayMT")->isEnabled());
    EXPECT_EQ(page.NumberOfSchDayMT(), 0.0);
    // The one edit is the fall from 180 to 0 on closing. Setting the 180 did not count, and
    // opening the box later finds 0 and leaves it.
    EXPECT_EQ(propChanged.count(), 1);
    page.SetControlDaysEnable(context);
    EXPECT_TRUE(page.box("NumberOfSchDayMT")->isEnabled());
    EXPECT_EQ(page.NumberOfSchDayMT(), 0.0);
    EXPECT_EQ(openBoxes(page), spanBoxes()) << "the days leave the track boxes alone";
}

TEST_F(AcdTrackHost, SetLEATypeActsOnlyWhileTheSchoolReportsByTrack)
{
    // Takes in every child widget at any depth, captions and list included, so a change of state
    // anywhere on the page shows up in the comparison.
    const auto enabledControls = [this] {
        QStringList names;
        for (const QWidget* control : page.findChildren<QWidget*>())
            if (control->isEnabled())
                names << control->objectName();
        return names;
    };
    const QStringList before = enabledControls();
    core::gMultiTrackInUse = 0;
    page.SetLEAType(context);
    EXPECT_EQ(enabledControls(), before);

    // Any track reporting is marked by -1 here. With it set, the same call leaves not one control
    // of the page enabled.
    core::gMultiTrackInUse = -1;
    context.ReportPeriod = 2;
    page.SetLEAType(context);
    EXPECT_EQ(enabledControls(), QStringList());
}

// --- the boxes --------------------------------------------------------------------------

struct Place {
    const char* field;
    int tabIndex;
    // Left, top, width and height in twips, the unit of the description, not in pixels.
    QRect rect;
};

TEST(AcdTrackPage, HoldsTheHundredBoxesInTrackOrderAtTheirPlaces)
{
    const QStringList boxes = ctlAttCsACD_2::trackBoxes();
    // Twenty lines of five boxes. Positions 0 to 39 hold the resident lines, 40 to 79 the
    // non-resident ones and 80 to 99 the four Cds lines of both groups.
    ASSERT_EQ(boxes.size(), 100);
    EXPECT_EQ(boxes.mid(0, 5), QStringList({"RegularADA_GradesTKTO3_Res", "RegularADA_Grades4TO6_Res",
                                   "RegularADA_Grades7TO8_Res", "RegularADA_Grades9TO12_Res", "RegularADA_Total_Res"}));
    EXPECT_EQ(boxes.value(39), "ExtYearSpEd_56366_Total_CB_Res");
    EXPECT_EQ(boxes.value(40), "RegularADA_GradesTKTO3_NRes");
    EXPECT_EQ(boxes.value(79), "ExtYearSpEd_56366_Total_CB_NRes");
    EXPECT_EQ(boxes.mid(80, 5),
        QStringList({"CdsTKTO3_Res", "Cds4TO6_Res", "Cds7TO8_Res", "Cds9TO12_Res", "Cds_Total_Res"}));
    EXPECT_EQ(boxes.value(85), "CdsTKTO3_CB_Res");
    EXPECT_EQ(boxes.value(90), "CdsTKTO3_NRes");
    EXPECT_EQ(boxes.value(99), "Cds_Total_CB_NRes");
    QStringList fields = screens_test::fieldNames(ctlAttCsACD_2());
    // The description lists its boxes in track order, which is not the tab order.
    // RegularADA_GradesTKTO3_NRes stands at position 40 with tab index 52, while Cds9TO12_Res
    // stands at 83 with tab index 45.
    EXPECT_EQ(fields, QStringList({"Track", "NumberOfSchDayMT"}) + boxes);

    // The places are not a perfect grid. SpEd_56366_Grades4TO6_CB_Res lies 30 twips left of its
    // column's usual 7320 and 15 above its neighbour in the same line, so a place cannot be
    // computed from line and column alone.
    const Place places[] = {
        {"Track", 0, {5880, 1200, 1500, 315}},
        {"NumberOfSchDayMT", 1, {5880, 1680, 1500, 300}},
        {"RegularADA_GradesTKTO3_Res", 2, {5880, 2715, 1380, 300}},
        {"RegularADA_Grades4TO6_CB_Res", 8, {7320, 3150, 1380, 300}},
        {"SpEd_56366_GradesTKTO3_CB_Res", 27, {5880, 5175, 1380, 300}},
        {"SpEd_56366_Grades4TO6_CB_Res", 28, {7290, 5160, 1380, 300}},
        {"ExtYearSpEd_56366_Total_CB_Res", 41, {11520, 6330, 1380, 300}},
        {"Cds9TO12_Res", 45, {10080, 6840, 1380, 300}},
        {"CdsTKTO3_CB_Res", 47, {5880, 7320, 1380, 300}},
        {"RegularADA_GradesTKTO3_NRes", 52, {5880, 7995, 1380, 300}},
        {"SpEd_56366_Grades9TO12_CB_NRes", 80, {10110, 10455, 1380, 300}},
        {"ExtYearSpEd_56366_Grades4TO6_NRes", 83, {7320, 10890, 1380, 300}},
        {"Cds4TO6_NRes", 93, {7320, 12000, 1380, 300}},
        {"Cds_Total_CB_NRes", 101, {11520, 12480, 1380, 300}},
    };
    for (const Place& p : places) {
        // Without this flag a name that matches no field would skip both comparisons and pass
        // unnoticed.
        bool found = false;
        for (const entry::FieldDescription& field : ctlAttCsACD_2::pageDescription().fields)
            if (field.name == QLatin1String(p.field)) {
                found = true;
                EXPECT_EQ(field.tabIndex, p.tabIndex) << p.field;
                EXPECT_EQ(field.rect, p.rect) << p.field;
            }
        EXPECT_TRUE(found) << p.field;
    }
}

TEST(AcdTrackPage, ShowsItsFiguresInTheirFormatsAndReadsThemBackAsNumbers)
{
    platform::errors::ScriptedErrorHandler errors;
    ctlAttCsACD_2 page;
    for (const entry::FieldDescription& field : page.description().fields) {
        if (field.name == QLatin1String("Track"))
            continue;
        // The part after the semicolon formats negatives, in parentheses and without a minus sign.
        // The days have no decimals and no such part.
        EXPECT_EQ(field.format, field.name == QLatin1String("NumberOfSchDayMT") ? "#,##0" : "#,##0.00;(#,##0.00)")
            << field.name.toStdString();
    }
    page.setValue("Cds_Total_NRes", 1234.5);
    EXPECT_EQ(page.box("Cds_Total_NRes")->text(), "1,234.50");
    EXPECT_EQ(page.value("Cds_Total_NRes"), 1234.5);
    page.setNumberOfSchDayMT(175);
    EXPECT_EQ(page.box("NumberOfSchDayMT")->text(), "175");
    page.box("RegularADA_Grades7TO8_NRes")->setValueText(QString());
    EXPECT_EQ(page.value("RegularADA_Grades7TO8_NRes"), 0.0) << "an empty box reads as 0";
}

TEST(AcdTrackPage, EnterTabsOverTheOpenBoxesAndPassesTheTotalsToTheEnd)
{
    platform::errors::ScriptedErrorHandler errors;
    PageHost<ctlAttCsACD_2> host(pageSize);
    ASSERT_TRUE(host.show());
    // The walk is started at the list on purpose, which is then left with Tab; from the boxes on,
    // Enter moves the focus.
    trackList(*host.page)->setFocus();
    QStringList visited;
    for (int step = 0; step < 200 && host.reachEndCount == 0; ++step) {
        visited << focusedName();
        QTest::keyClick(QApplication::focusWidget(), focusedName() == "cboTrack" ? Qt::Key_Tab : Qt::Key_Return);
    }
    EXPECT_EQ(host.reachEndCount, 1);
    EXPECT_EQ(focusedName(), "txtDUMMYOnReachEnd");
    QStringList expected{"cboTrack", "txtNumberOfSchDayMT"};
    std::vector<entry::FieldDescription> spans;
    for (const entry::FieldDescription& field : ctlAttCsACD_2::pageDescription().fields)
        if (field.tabIndex >= 2 && !isTotal(field.name))
            spans.push_back(field);
    // Needed because the fields come in track order, with the Cds lines last, while Enter follows
    // the tab index. Indexes 0 and 1, the list and the days, are left out above as they already
    // head the expected names.
    std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.tabIndex < b.tabIndex; });
    for (const entry::FieldDescription& field : spans)
        expected << QStringLiteral("txt") + field.name;
    EXPECT_EQ(visited, expected);
    // The last open box of the resident group has tab index 50. Its Total at 51 is closed and
    // passed over, and 52 opens the non-resident group.
    EXPECT_EQ(visited.value(visited.indexOf("txtCds9TO12_CB_Res") + 1), "txtRegularADA_GradesTKTO3_NRes");
}

TEST(AcdTrackPage, RendersEveryCaptionAndBoxWholeAtTheScreensPageSize)
{
    platform::errors::ScriptedErrorHandler errors;
    PageHost<ctlAttCsACD_2> host(pageSize);
    // Long figures and a chosen track go in before the page is shown, so that the check for cut
    // text has something to measure in the boxes and the list.
    screens_test::fillWidest(*host.page);
    host.page->setSelectedTrack("Track E");
    ASSERT_TRUE(host.show());
    EXPECT_EQ(tests::cutTexts(*host.page->canvas()), QStringList());
    QStringList captions;
    for (const entry::LabelDescription& label : host.page->description().labels)
        captions << label.text;
    for (const char* text : {"Resident ADA ", "Non-Resident ADA", "Select Track", "D-1", "D-22", "TK/K-3", "Total",
             "Classroom-based ADA included in D-21"})
        EXPECT_TRUE(captions.contains(QString::fromLatin1(text))) << text;
    // The filter finds the phrase anywhere in a caption, so the four long texts need not be
    // written out.
    EXPECT_EQ(captions.filter(QStringLiteral("Licensed Children's Institutions")).size(), 4) << "D-7, D-9, D-17, D-19";
}

// --- the row ----------------------------------------------------------------------------

class AcdTrackRow : public entry_test::EntryTestDatabase {
protected:
    // A track row with the page's 101 columns.
    QString schema() const override
    {
        // The days and the hundred boxes make 101 columns beside the key. TrackNumber belongs to
        // the key, so one school can have a row for each track. The page's Track field gets no
        // column, as the binding does not touch the list.
        QStringList columns{"FISCAL_YEAR INTEGER", "PERIOD_ID INTEGER", "COUNTY_ID INTEGER",
            "SCHOOL_DISTRICT_ID INTEGER", "SCHOOL_ID INTEGER", "TrackNumber INTEGER", "NumberOfSchDayMT DOUBLE"};
        for (const QString& name : ctlAttCsACD_2::trackBoxes())
            columns << name + QStringLiteral(" DOUBLE");
        columns << QStringLiteral(
            "PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TrackNumber)");
        return QStringLiteral("CREATE TABLE TrackColumns (%1);\n"
                              "INSERT INTO TrackColumns (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,"
                              " SCHOOL_ID, TrackNumber) VALUES (2017, 2, 19, 64733, 7, 2);")
            .arg(columns.join(u", "));
    }
    // The caller owns the recordset. No condition is needed in the query, since the table holds
    // just the one row inserted with it.
    std::unique_ptr<platform::db::Recordset> row() const
    {
        return core::clsDataAccess().GetRecordset(
            "SELECT * FROM TrackColumns", {}, core::gConnectionString, &core::gAdoUtils->Conn());
    }

    platform::errors::ScriptedErrorHandler errors;
};

TEST_F(AcdTrackRow, EveryBoxIsStoredInItsColumnAndLoadsBack)
{
    ctlAttCsACD_2 typed;
    typed.setNumberOfSchDayMT(175);
    double figure = 0.25;
    for (const QString& name : ctlAttCsACD_2::trackBoxes()) {
        // The figures run from 0.25 to 99.25, a different one for each box, so a figure in the
        // wrong column cannot go unseen. After the loop the variable is one step ahead, hence the
        // figure - 1.0 below.
        typed.setValue(name, figure);
        figure += 1.0;
    }
    {
        auto rs = row();
        entry::modCOE::SetValuesInRs(*rs, typed.Controls());
        core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    EXPECT_EQ(scalar("SELECT NumberOfSchDayMT FROM TrackColumns"), Value(175.0));
    EXPECT_EQ(scalar("SELECT Cds_Total_CB_NRes FROM TrackColumns"), Value(figure - 1.0));
    EXPECT_EQ(scalar("SELECT RegularADA_GradesTKTO3_Res FROM TrackColumns"), Value(0.25));

    ctlAttCsACD_2 loaded;
    QSignalSpy propChanged(&loaded, &FieldGridControl::PropChanged);
    auto rs = row();
    entry::modCOE::SetValuesFromRs(*rs, loaded.Controls(), false);
    for (const QString& name : ctlAttCsACD_2::trackBoxes())
        EXPECT_EQ(loaded.value(name), typed.value(name)) << name.toStdString();
    EXPECT_EQ(loaded.NumberOfSchDayMT(), 175.0);
    EXPECT_EQ(loaded.SelectedTrack(), "") << "the binding leaves the list alone";
    EXPECT_TRUE(errors.reports().empty());

    // The host's load through the properties is no edit; the next keystroke is.
    ctlAttCsACD_2 page;
    // A third page is used so that the count starts at none and sees only the writes through the
    // properties. These 101 writes add no edit, and the single key typed afterwards adds exactly
    // one.
    QSignalSpy edits(&page, &FieldGridControl::PropChanged);
    page.setNumberOfSchDayMT(180);
    for (const QString& name : ctlAttCsACD_2::trackBoxes())
        page.setValue(name, loaded.value(name));
    EXPECT_EQ(edits.count(), 0);
    QTest::keyClicks(page.box("ExtYearSpEd_Grades9TO12_CB_NRes"), "4");
    EXPECT_EQ(edits.count(), 1);
}

} // namespace
