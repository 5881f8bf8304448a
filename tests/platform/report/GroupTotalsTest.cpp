/*
 * Checks how rows are gathered into groups and how the totals of each band are computed and
 * placed. Each test lays out the same five rows with the layout from countyTotals, then reads
 * texts and positions back from the first page. The later tests vary one thing each: a hidden
 * group header, or group levels that come with the recordset instead of from the layout.
 */
#include "ReportFixture.h"

#include "platform/report/Report.h"

#include <gtest/gtest.h>

namespace platform::report::test {

namespace {

// Rows of two counties, not adjacent: the groups keep the order of their first row.
std::unique_ptr<db::Recordset> countyRows()
{
    // County 7 holds 10.1, 20.2 and 1000, which makes 1030.3; county 3 holds -2.5 and a Null. The
    // whole report comes to 1027.8 over four amounts.
    return makeRows({QStringLiteral("County"), QStringLiteral("District"), QStringLiteral("Amount")},
                    {{Value(7), Value(QStringLiteral("Alder")), Value(10.1)},
                     {Value(3), Value(QStringLiteral("Birch")), Value(-2.5)},
                     {Value(7), Value(QStringLiteral("Cedar")), Value(20.2)},
                     {Value(3), Value(QStringLiteral("Dogwood")), Value::null()},
                     {Value(7), Value(QStringLiteral("Elm")), Value(1000)}});
}

const QString money = QStringLiteral("#,##0.00;(#,##0.00)");

// Puts functions in the group header, detail, group footer and report footer. The same Sum over
// Section covers one group's rows in Section5 and all rows in Section6. The two running sums
// differ only in whether they start again with a new group. Columns are named county and COUNTY
// here but County in the rows, so grouping and fields both need a lookup that ignores case.
ReportLayout countyTotals()
{
    return framedLayout({
        {.name = QStringLiteral("Section4"), .kind = SectionKind::GroupHeader, .height = 300,
         .groupOn = {QStringLiteral("county")},
         .controls = {field(QStringLiteral("txtCounty"), {0, 0, 1000, 240}, QStringLiteral("COUNTY"), QStringLiteral("00")),
                      function(QStringLiteral("fnHeadCount"), {2000, 0, 1000, 240}, Aggregate::Count,
                               QStringLiteral("District"))}},
        {.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = 300,
         .controls = {field(QStringLiteral("txtDistrict"), {0, 0, 2000, 240}, QStringLiteral("District")),
                      field(QStringLiteral("txtAmount"), {2000, 0, 1500, 240}, QStringLiteral("Amount"), money),
                      function(QStringLiteral("fnRunGroup"), {4000, 0, 1500, 240}, Aggregate::Sum,
                               QStringLiteral("Amount"), AggregateRange::RunningInGroup, money),
                      function(QStringLiteral("fnRunReport"), {6000, 0, 1500, 240}, Aggregate::Sum,
                               QStringLiteral("Amount"), AggregateRange::RunningInReport, money)}},
        {.name = QStringLiteral("Section5"), .kind = SectionKind::GroupFooter, .height = 300,
         .controls = {function(QStringLiteral("fnSum"), {2000, 0, 1500, 240}, Aggregate::Sum, QStringLiteral("Amount"),
                               AggregateRange::Section, money),
                      function(QStringLiteral("fnCount"), {4000, 0, 600, 240}, Aggregate::Count, QStringLiteral("Amount")),
                      function(QStringLiteral("fnRows"), {5000, 0, 600, 240}, Aggregate::Count, QString())}},
        {.name = QStringLiteral("Section6"), .kind = SectionKind::ReportFooter, .height = 300,
         .controls = {function(QStringLiteral("fnTotal"), {2000, 0, 1500, 240}, Aggregate::Sum, QStringLiteral("Amount"),
                               AggregateRange::Section, money),
                      function(QStringLiteral("fnMin"), {4000, 0, 1500, 240}, Aggregate::Min, QStringLiteral("Amount"),
                               AggregateRange::Section, money),
                      function(QStringLiteral("fnMax"), {6000, 0, 1500, 240}, Aggregate::Max, QStringLiteral("Amount"),
                               AggregateRange::Section, money),
                      function(QStringLiteral("fnAverage"), {8000, 0, 1500, 240}, Aggregate::Average,
                               QStringLiteral("Amount"), AggregateRange::Section, money)}},
    });
}

} // namespace

TEST(GroupTotalsTest, GroupsGatherTheirRowsAndPrintTheirTotals)
{
    auto rows = countyRows();
    Report report(countyTotals());
    report.setDataSource(*rows);
    const PageModel model = report.layoutPages();
    ASSERT_EQ(model.pageCount(), 1);
    // This is a reference into model, which must therefore outlive it and the items read from it.
    const Page& page = model.pages[0];

    EXPECT_EQ(textsOf(page, QStringLiteral("txtCounty")), (QStringList{QStringLiteral("07"), QStringLiteral("03")}));
    // The header stands above its rows yet already shows their number, so the whole group has to
    // be counted before its header is printed.
    EXPECT_EQ(textsOf(page, QStringLiteral("fnHeadCount")), (QStringList{QStringLiteral("3"), QStringLiteral("2")}));
    EXPECT_EQ(textsOf(page, QStringLiteral("txtDistrict")),
              (QStringList{QStringLiteral("Alder"), QStringLiteral("Cedar"), QStringLiteral("Elm"), QStringLiteral("Birch"),
                           QStringLiteral("Dogwood")}));
    // 10.1 + 20.2 prints 30.30 exactly; a Null amount prints nothing and counts for nothing.
    EXPECT_EQ(textsOf(page, QStringLiteral("fnRunGroup")),
              (QStringList{QStringLiteral("10.10"), QStringLiteral("30.30"), QStringLiteral("1,030.30"),
                           QStringLiteral("(2.50)"), QStringLiteral("(2.50)")}));
    // Birch is where the two running sums part: this one goes on from the first group, 1,030.30 -
    // 2.50 = 1,027.80, while fnRunGroup starts again at (2.50). The Null amount of Dogwood leaves
    // both unchanged.
    EXPECT_EQ(textsOf(page, QStringLiteral("fnRunReport")),
              (QStringList{QStringLiteral("10.10"), QStringLiteral("30.30"), QStringLiteral("1,030.30"),
                           QStringLiteral("1,027.80"), QStringLiteral("1,027.80")}));
    EXPECT_EQ(textsOf(page, QStringLiteral("fnSum")), (QStringList{QStringLiteral("1,030.30"), QStringLiteral("(2.50)")}));
    EXPECT_EQ(textsOf(page, QStringLiteral("fnCount")), (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    // Counting a named column skips its Nulls, so fnCount gives 1 for county 3; fnRows names no
    // column and counts both rows.
    EXPECT_EQ(textsOf(page, QStringLiteral("fnRows")), (QStringList{QStringLiteral("3"), QStringLiteral("2")}));
    EXPECT_EQ(textsOf(page, QStringLiteral("fnTotal")), QStringList{QStringLiteral("1,027.80")});
    EXPECT_EQ(textsOf(page, QStringLiteral("fnMin")), QStringList{QStringLiteral("(2.50)")});
    EXPECT_EQ(textsOf(page, QStringLiteral("fnMax")), QStringList{QStringLiteral("1,000.00")});
    // The Null is left out of the divisor too: 1027.8 / 4 = 256.95, where dividing by all five
    // rows would give 205.56.
    EXPECT_EQ(textsOf(page, QStringLiteral("fnAverage")), QStringList{QStringLiteral("256.95")});

    // Header, rows, footer in that order down the page.
    const int header = page.itemsOf(QStringLiteral("txtCounty"))[0]->rect.top();
    const int firstRow = page.itemsOf(QStringLiteral("txtDistrict"))[0]->rect.top();
    const int footer = page.itemsOf(QStringLiteral("fnSum"))[0]->rect.top();
    const int nextHeader = page.itemsOf(QStringLiteral("txtCounty"))[1]->rect.top();
    // Every band is 300 high and the controls compared stand at its top, so the distances are
    // whole bands; the three rows of county 7 take 900.
    EXPECT_EQ(firstRow, header + 300);
    EXPECT_EQ(footer, firstRow + 900);
    EXPECT_EQ(nextHeader, footer + 300);
}

TEST(GroupTotalsTest, AHiddenGroupHeaderTakesNoRoomButItsGroupsStillForm)
{
    auto rows = countyRows();
    Report report(countyTotals());
    // The section is named Section4 in the layout, so finding it by this name needs a lookup that
    // ignores case.
    report.section(QStringLiteral("section4")).setVisible(false);
    report.setDataSource(*rows);
    // Page is copied, not bound by reference, because the model it comes from is a temporary that
    // is gone after this statement.
    const Page page = report.layoutPages().pages.at(0);
    EXPECT_TRUE(page.itemsOf(QStringLiteral("txtCounty")).empty());
    EXPECT_EQ(textsOf(page, QStringLiteral("fnSum")), (QStringList{QStringLiteral("1,030.30"), QStringLiteral("(2.50)")}));
    // If the hidden header still took its 300 twips, the first row would stand at bodyTop + 300.
    EXPECT_EQ(page.itemsOf(QStringLiteral("txtDistrict"))[0]->rect.top(), bodyTop);
}

TEST(GroupTotalsTest, AGroupedRecordsetGivesTheLevelsInPlaceOfTheLayoutColumns)
{
    auto rows = countyRows();
    ReportLayout layout = countyTotals();
    // The fixture's page header comes first, so index 1 is the group header. With a column the
    // rows do not have, the two totals expected below can only come from the levels of the
    // recordset.
    layout.sections[1].groupOn = {QStringLiteral("NoSuchColumn")};
    Report report(layout);
    // rows.get() passes a plain pointer and no ownership, so rows must stay alive until the layout
    // is done.
    report.setDataSource(GroupedRecordset{rows.get(), {{QStringLiteral("County"), {QStringLiteral("County")}}}});
    const PageModel model = report.layoutPages();
    EXPECT_EQ(textsOf(model.pages[0], QStringLiteral("fnSum")),
              (QStringList{QStringLiteral("1,030.30"), QStringLiteral("(2.50)")}));
}

} // namespace platform::report::test
