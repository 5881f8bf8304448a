/*
 * Tests RecordsetGrid and its model over in-memory recordsets: formatted cells, presses, the
 * current row shared both ways, and column widths. The fixture shows a grid bound to five rows;
 * the recordset holds the data and the position, and the grid both follows it and moves it.
 * Recordset positions count from 1 and grid rows from 0, so position 4 is row 3, and row -1 stands
 * for no row. Binding the grid again resets its captions, formats and widths.
 */
#include "platform/db/Recordset.h"
#include "platform/ui/RecordsetGrid.h"
#include "platform/ui/RecordsetModel.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/TextFits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::Value;
using platform::db::FieldDefinition;
using platform::db::FieldType;
using platform::db::Recordset;
using platform::ui::RecordsetGrid;

// Five LEAs with a county id that shows with two digits.
std::unique_ptr<Recordset> leaList()
{
    auto rs = Recordset::createInMemory({FieldDefinition("SELECTED", FieldType::Text, 3),
        FieldDefinition("COUNTY_ID", FieldType::Long), FieldDefinition("DISTRICT_NAME", FieldType::Text, 50)});
    const struct {
        const char* selected;
        int county;
        const char* name;
    } rows[] = {{"No", 1, "Alder"}, {"Yes", 7, "Birch"}, {"No", 51, "Cedar"}, {"No", 52, "Dogwood"}, {"No", 9, "Elm"}};
    for (const auto& row : rows) {
        rs->addNew();
        rs->setValue(0, row.selected);
        rs->setValue(1, row.county);
        rs->setValue(2, row.name);
        rs->update();
    }
    // The press test counts the moves from position 1, so the list has to be handed over standing
    // on its first row.
    rs->moveFirst();
    return rs;
}

class RecordsetGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rs = leaList();
        grid.resize(600, 300);
        grid.setRecordset(rs.get());
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    void press(int row, int column)
    {
        // Cells, row selector and headings need not share a widget, so the grid names the one that
        // takes the press and the point within it. Row -1 means the headings, column -1 the row
        // selector.
        QTest::mouseClick(grid.pressTargetOf(row, column), Qt::LeftButton, {}, grid.pointOf(row, column));
    }

    // Members are destroyed in reverse order, so the grid goes before the recordset it is bound
    // to.
    std::unique_ptr<Recordset> rs;
    RecordsetGrid grid;
};

TEST_F(RecordsetGridTest, ModelShowsEveryRowFormattedWithoutMovingTheRecordset)
{
    platform::ui::RecordsetModel& model = *grid.recordsetModel();
    rs->setAbsolutePosition(4);
    // The lower-case name must find COUNTY_ID, and "00" turns 1 into "01" but leaves 51 as it is.
    grid.setColumnFormat("county_id", "00");
    grid.setColumnCaption("DISTRICT_NAME", "ENTRY SCREEN NAME");
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.displayText(0, 1), "01");
    EXPECT_EQ(model.displayText(2, 1), "51");
    EXPECT_EQ(model.displayText(1, 0), "Yes");
    EXPECT_EQ(grid.columnCaption("DISTRICT_NAME"), "ENTRY SCREEN NAME");
    EXPECT_EQ(grid.columnCaption("SELECTED"), "SELECTED");
    EXPECT_EQ(rs->absolutePosition(), 4);

    // A value written shows at once; a new sort shows the rows in their new order.
    rs->setValue("SELECTED", "Yes");
    EXPECT_EQ(model.displayText(3, 0), "Yes");
    rs->setSort("DISTRICT_NAME DESC");
    EXPECT_EQ(model.displayText(0, 2), "Elm");
    EXPECT_EQ(model.currentRow(), 0);

    // Bound again, the grid starts from its defaults.
    grid.setRecordset(rs.get());
    // The sort outlasts the new binding, so row 0 is still Elm, and its county 9 shows as "9" now
    // that the "00" format is gone.
    EXPECT_EQ(model.displayText(0, 1), "9");
    EXPECT_EQ(grid.columnCaption("DISTRICT_NAME"), "DISTRICT_NAME");
}

TEST_F(RecordsetGridTest, APressReportsRowAndColumnAndMakesTheRowCurrent)
{
    QSignalSpy pressed(&grid, &RecordsetGrid::pointerPressed);
    QSignalSpy clicked(&grid, &RecordsetGrid::clickedAfterPress);
    QSignalSpy moved(rs.get(), &Recordset::currentRowChanged);

    const struct {
        int row, column;
        int position; // of the recordset afterwards
        int currentColumn;
    } cases[] = {
        {2, 1, 3, 1}, // a cell
        {4, -1, 5, -1}, // the row selector
        {-1, 0, 5, -1}, // the headings: no row, nothing moves
        {0, 0, 1, 0},
    };
    // The cases build on each other: the presses take the recordset from 1 to 3, to 5 and back to
    // 1. The heading press in between expects position 5 and column -1 because the press before
    // left them so, and it adds nothing to the three moves counted below.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.column);
        pressed.clear();
        clicked.clear();
        press(c.row, c.column);
        ASSERT_EQ(pressed.size(), 1);
        EXPECT_EQ(pressed[0][0].toInt(), c.row);
        EXPECT_EQ(pressed[0][1].toInt(), c.column);
        EXPECT_EQ(clicked.size(), 1);
        EXPECT_EQ(rs->absolutePosition(), c.position);
        EXPECT_EQ(grid.currentColumn(), c.currentColumn);
        EXPECT_EQ(grid.currentVisibleRow(), c.position - 1);
    }
    EXPECT_EQ(moved.size(), 3);

    // Below the last row there is no row.
    pressed.clear();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(5, grid.viewport()->height() - 2));
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed[0][0].toInt(), -1);
    EXPECT_EQ(rs->absolutePosition(), 1);
}

TEST_F(RecordsetGridTest, TheCurrentRowFollowsTheRecordsetBothWays)
{
    rs->setAbsolutePosition(3);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 1);
    grid.setCurrentIndex(grid.recordsetModel()->index(1, 2));
    EXPECT_EQ(rs->absolutePosition(), 2);
    rs->moveLast();
    rs->moveNext();
    // Moving on from the last row leaves the recordset past its end, where the grid has neither a
    // current row nor a selection; setting a visible row must bring it back.
    EXPECT_EQ(grid.currentVisibleRow(), -1);
    EXPECT_TRUE(grid.selectionModel()->selectedRows().isEmpty());
    grid.setCurrentVisibleRow(0);
    EXPECT_EQ(rs->absolutePosition(), 1);
}

TEST_F(RecordsetGridTest, WidthsAreTwipsAndZeroHides)
{
    grid.setColumnWidthTwips("DISTRICT_NAME", 2500);
    grid.setColumnWidthTwips("COUNTY_ID", 0);
    // A width on the screen is in whole pixels: at 15 twips a pixel, 2500 twips is 166.7 pixels
    // and cannot read back exactly, so the check allows one pixel.
    EXPECT_NEAR(grid.columnWidthTwips("DISTRICT_NAME"), 2500, 15);
    EXPECT_EQ(grid.columnWidthTwips("COUNTY_ID"), 0);
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.columnWidthTwips("NO_SUCH_COLUMN"), -1);
    // A hidden column is never under the pointer: the next one is.
    EXPECT_EQ(grid.columnAtX(grid.columnViewportPosition(2) + 2), 2);

    grid.setRecordset(rs.get());
    EXPECT_FALSE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.columnWidth(1), grid.horizontalHeader()->defaultSectionSize());
    EXPECT_LT(grid.columnWidthTwips("DISTRICT_NAME"), 2500 - 15);

    // A recordset destroyed while shown leaves an empty grid.
    rs.reset();
    EXPECT_EQ(grid.recordsetModel()->rowCount(), 0);
    EXPECT_EQ(grid.recordset(), nullptr);
}

TEST_F(RecordsetGridTest, AColumnWidensToItsHeaderAndItsDatesButNeverBelowItsWidth)
{
    // The fields set different causes of width apart: ID has a short name and value, the second a
    // long name over a short value, ON a short name over a long date, and NOTE a long text that
    // must not widen its column.
    auto dated = Recordset::createInMemory({FieldDefinition("ID", FieldType::Long),
        FieldDefinition("LAST_MODIFIED_DATE_OF_THE_SCREEN", FieldType::Long), FieldDefinition("ON", FieldType::Date),
        FieldDefinition("NOTE", FieldType::Text, 100)});
    dated->addNew();
    dated->setValue(0, 1);
    dated->setValue(1, 2);
    dated->setValue(2, QDateTime(QDate(2017, 12, 19), QTime(8, 15, 32)));
    dated->setValue(3, "A note far longer than any column of the grid is wide");
    dated->update();
    grid.setRecordset(dated.get());
    EXPECT_THAT(tests::cutHeaders(grid), testing::IsEmpty());
    EXPECT_THAT(tests::cutCells(grid, 2), testing::IsEmpty());
    // Texts other than dates keep the column's width and may be cut.
    EXPECT_EQ(grid.columnWidth(3), grid.horizontalHeader()->defaultSectionSize());
    EXPECT_THAT(tests::cutCells(grid, 3), testing::Not(testing::IsEmpty()));

    // A width given is the least: a wide one holds, a narrow one yields to the header and the dates.
    grid.setColumnWidthTwips("ID", 3000);
    EXPECT_NEAR(grid.columnWidthTwips("ID"), 3000, 15);
    // 300 twips is only 20 pixels at 15 twips a pixel, too narrow for either column, so the header
    // and the date decide the width.
    grid.setColumnWidthTwips("LAST_MODIFIED_DATE_OF_THE_SCREEN", 300);
    grid.setColumnWidthTwips("ON", 300);
    EXPECT_THAT(tests::cutHeaders(grid), testing::IsEmpty());
    EXPECT_THAT(tests::cutCells(grid, 2), testing::IsEmpty());

    // A wider date written later widens its column; so does a caption given later.
    dated->setValue(2, QDateTime(QDate(2017, 12, 30), QTime(22, 59, 58)));
    dated->update();
    EXPECT_THAT(tests::cutCells(grid, 2), testing::IsEmpty());
    grid.setColumnCaption("ID", "THE RECORD NUMBER OF THE SCREEN'S ROW, IN FULL");
    EXPECT_THAT(tests::cutHeaders(grid), testing::IsEmpty());
    // The local recordset is destroyed before the fixture's grid, so the grid lets go of it first.
    grid.setRecordset(nullptr);
}

} // namespace
