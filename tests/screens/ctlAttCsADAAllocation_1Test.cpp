/*
 * Tests the charter ADA allocation page against a small seeded database: what the residence
 * heading shows, which boxes take the focus, what counts as an edit and how the boxes reach their
 * columns. The fixture sets up the database, then builds the page inside a host that counts how
 * often the focus runs off the end. Several tests walk the page's own field description instead of
 * a list of names, so a new field is tested too, but the fixed counts of 32 and 50 must then be
 * changed by hand. Values set through the page's setters must leave PropChanged silent, while
 * typing and loading a row raise it.
 */
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "entry/FieldBinding.h"
#include "platform/ui/GTMaskNum.h"
#include "screens/charter/ATTCSADAALLOCATION/ctlAttCsADAAllocation_1.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/screens/WidestValues.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/TextFits.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using entry::FieldGridControl;
using platform::Value;
using screens::charter::ctlAttCsADAAllocation_1;
using screens_test::focusedName;
using screens_test::fillWidest;
using screens_test::PageHost;

namespace {

// The working year's directory holds county 1 and its district 1234; the
// year before names the county differently, and a closed district and a
// county office share the codes of others.
class AllocationPage : public entry_test::EntryTestDatabase {
protected:
    QString schema() const override
    {
        // The traps are in the rows that must not be picked: 2016 has other names for 1/1234, 5678
        // is closed, and 10 is a county office whose row names county 19 'Los Angeles Office'. The
        // single allocation row gives the storing test something to update.
        return QStringLiteral(
            "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME,"
            " LEA_TYPE, STAT_TYPE) VALUES"
            " (2016, 1, 1234, 'Old Alameda', 'Old Sunol Glen', 3, 'OPEN'),"
            " (2017, 1, 1234, 'Alameda', 'Sunol Glen Unified', 3, 'OPEN'),"
            " (2017, 19, 5678, 'Los Angeles', 'Closed Valley', 3, 'CLOSED'),"
            " (2017, 19, 10, 'Los Angeles Office', 'County Office', 1, 'OPEN'),"
            " (2017, 19, 64733, 'Los Angeles', 'Long Beach Unified', 3, 'OPEN');"
            "INSERT INTO AttCsADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
            " RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID) VALUES (2017, 2, 19, 64733, 7, 1, 1234);");
    }

    void SetUp() override
    {
        // The base fixture must run first: the page's residence names come from the directory rows
        // it puts in place.
        EntryTestDatabase::SetUp();
        host = std::make_unique<PageHost<ctlAttCsADAAllocation_1>>(QSize{1000, 500});
    }

    ctlAttCsADAAllocation_1& page() const { return *host->page; }
    QString label(const char* name) const { return page().caption(QString::fromLatin1(name)); }
    QStringList residence() const
    {
        return {label("lblCountyID"), label("lblCountyName"), label("lblDistrictID"), label("lblDistrictName")};
    }
    // Reads the whole table, which holds just the one seeded row, so the recordset stands on that
    // row without a key in the query.
    std::unique_ptr<platform::db::Recordset> row() const
    {
        return core::clsDataAccess().GetRecordset(
            "SELECT * FROM AttCsADAAllocation", {}, core::gConnectionString, &core::gAdoUtils->Conn());
    }

    // Declared before the host, so it is destroyed after it and still stands while the page is
    // torn down.
    platform::errors::ScriptedErrorHandler errors;
    std::unique_ptr<PageHost<ctlAttCsADAAllocation_1>> host;
};

struct ResidenceCase {
    const char* name;
    const char* county;
    const char* district;
    QStringList shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of its raw bytes.
void PrintTo(const ResidenceCase& c, std::ostream* out) { *out << c.name; }

class Residence : public AllocationPage, public ::testing::WithParamInterface<ResidenceCase> {};

TEST_P(Residence, ShowsTheCodesAndTheWorkingYearsNames)
{
    const ResidenceCase& c = GetParam();
    // A known residence is shown first, so that a case expecting blanks proves the old names are
    // cleared and not merely that none were ever set.
    page().setRES_COUNTY_ID("19");
    page().setRES_SCHOOL_DISTRICT_ID("64733");
    page().setRES_COUNTY_ID(QString::fromLatin1(c.county));
    page().setRES_SCHOOL_DISTRICT_ID(QString::fromLatin1(c.district));
    EXPECT_EQ(residence(), c.shown);
}

// County "1" is padded to "01", while a district code is shown as given. In the closed and county
// office cases the county still gets its name from the open district row of 19, and only the
// district name stays blank. Text holding a quote is shown whole and matches no row.
INSTANTIATE_TEST_SUITE_P(Cases, Residence,
    ::testing::Values(
        ResidenceCase{"one_digit_county", "1", "1234", {"01", "Alameda", "1234", "Sunol Glen Unified"}},
        ResidenceCase{"two_digit_county", "19", "64733", {"19", "Los Angeles", "64733", "Long Beach Unified"}},
        ResidenceCase{"unknown_codes", "58", "99999", {"58", "", "99999", ""}},
        ResidenceCase{"closed_and_non_district_rows", "19", "5678", {"19", "Los Angeles", "5678", ""}},
        ResidenceCase{"county_office_code", "19", "10", {"19", "Los Angeles", "10", ""}},
        ResidenceCase{"empty", "", "", {"", "", "", ""}},
        ResidenceCase{"a_quote_is_only_a_value", "1' OR '1'='1", "1 OR 1=1", {"1' OR '1'='1", "", "1 OR 1=1", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AllocationPage, TabSkipsTheDisplayOnlyBoxesAndEnterMovesAsTab)
{
    ASSERT_TRUE(host->show());
    host->box("RegularADA_GradesTKTO3")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focusedName(), "txtRegularADA_Grades4TO6");
    host->box("RegularADA_Grades9TO12")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "txtRegularADA_GradesTKTO3_CB");
    // This is the last entry box, so Tab runs off the end of the page and the host counts it once.
    host->box("ExtYearSpEd_56366_Grades9TO12_CB")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(host->reachEndCount, 1) << "lines D-9 and D-10 are never reached";

    // Ten lines of five boxes make 50. The Total column and the last two lines are display only,
    // which leaves 8 lines times 4 grade spans, or 32 boxes open.
    int open = 0;
    for (const entry::FieldDescription& field : page().description().fields) {
        const bool entry = field.tabStop;
        open += entry ? 1 : 0;
        EXPECT_EQ(host->box(field.name)->isEnabled(), entry) << field.name.toStdString();
    }
    EXPECT_EQ(open, 32);
}

TEST_F(AllocationPage, DisabledNoBoxTakesTheFocusAndEnabledEachKeepsItsOwnState)
{
    ASSERT_TRUE(host->show());
    page().ctlAttCsADAAllocation_11_Disable();
    for (const entry::FieldDescription& field : page().description().fields) {
        host->box(field.name)->setFocus();
        EXPECT_NE(QApplication::focusWidget(), host->box(field.name)) << field.name.toStdString();
    }
    // The keys are sent straight to the box, so this shows that a disabled box refuses typing even
    // when focus is not what stops it.
    QTest::keyClicks(host->box("RegularADA_GradesTKTO3"), "5");
    EXPECT_EQ(page().value("RegularADA_GradesTKTO3"), 0.0);

    page().ctlAttCsADAAllocation_11_Enable();
    host->box("RegularADA_GradesTKTO3")->setFocus();
    EXPECT_EQ(focusedName(), "txtRegularADA_GradesTKTO3");
    // Enabling the page must not open its display-only boxes: each goes back to the state its
    // description gives it.
    EXPECT_FALSE(host->box("RegularADA_Total")->isEnabled());
    EXPECT_FALSE(host->box("ADATotal_GradesTKTO3_CB")->isEnabled());
}

TEST_F(AllocationPage, TotalsWrittenBackLeaveThePageCleanAndTheNextKeystrokeMarksIt)
{
    QSignalSpy propChanged(&page(), &FieldGridControl::PropChanged);
    for (const entry::FieldDescription& field : page().description().fields)
        if (!field.tabStop)
            page().setValue(field.name, -1234.5);
    EXPECT_EQ(propChanged.count(), 0);
    EXPECT_EQ(host->box("ADATotal_Total_CB")->text(), " (1,234.50)");
    EXPECT_EQ(page().value("ADATotal_Total_CB"), -1234.5);

    page().setValue("RegularADA_GradesTKTO3", 2.0);
    // Writing the same value again changes nothing in the box. If the page were still treating
    // changes as its own after such a write, the keystroke that follows would not be counted.
    page().setValue("RegularADA_GradesTKTO3", 2.0); // the value it already shows
    QTest::keyClicks(host->box("RegularADA_GradesTKTO3"), "3");
    EXPECT_EQ(propChanged.count(), 1);
    EXPECT_EQ(host->box("RegularADA_Total")->value(), -1234.5) << "a total does not follow the typing";
}

TEST_F(AllocationPage, EveryBoxIsStoredInItsColumnAndLoadsBack)
{
    // The figures run 0.5, 1.5 and so on up to 49.5, so no two boxes share one and a swapped
    // column shows up. None is 0 either, so loading them into a blank page changes each box.
    double figure = 0.5;
    for (const entry::FieldDescription& field : page().description().fields) {
        host->box(field.name)->setValue(figure);
        figure += 1.0;
    }
    {
        // The inner scope releases the recordset before the table is read again below.
        auto rs = row();
        entry::modCOE::SetValuesInRs(*rs, page().Controls());
        core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    EXPECT_EQ(scalar("SELECT RegularADA_GradesTKTO3 FROM AttCsADAAllocation"), Value(0.5));
    // After the loop figure is one step past the last value written, so the last box holds figure
    // - 1.0, which is 49.5.
    EXPECT_EQ(scalar("SELECT ADATotal_Total_CB FROM AttCsADAAllocation"), Value(figure - 1.0));
    EXPECT_EQ(scalar("SELECT RES_SCHOOL_DISTRICT_ID FROM AttCsADAAllocation"), Value(1234)) << "the key stays";

    ctlAttCsADAAllocation_1 loaded;
    QSignalSpy propChanged(&loaded, &FieldGridControl::PropChanged);
    auto rs = row();
    entry::modCOE::SetValuesFromRs(*rs, loaded.Controls(), false);
    for (const entry::FieldDescription& field : page().description().fields)
        EXPECT_EQ(loaded.value(field.name), page().value(field.name)) << field.name.toStdString();
    EXPECT_EQ(propChanged.count(), 50) << "loading changes every box";
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(AllocationPage, EveryTextShowsWhole)
{
    // The widest values go in before the page is shown and the residence after, so the texts are
    // measured with both boxes and heading filled.
    fillWidest(page());
    ASSERT_TRUE(host->show());
    page().setRES_COUNTY_ID("1");
    page().setRES_SCHOOL_DISTRICT_ID("1234");
    EXPECT_EQ(tests::cutTexts(page()), QStringList());
}

} // namespace
