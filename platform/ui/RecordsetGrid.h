#pragma once

#include <QHash>
#include <QSet>
#include <QTableView>

namespace platform::db {
class Recordset;
}

namespace platform::ui {

class RecordsetModel;

// A data grid bound to a recordset (through a RecordsetModel): read only, one
// row selected at a time, with a row-selector column at its left edge (the
// vertical header). Its current row is the recordset's: moving either moves
// the other. A press of the mouse on a row makes that row current, as data
// grids of the old platform did, and the grid reports where it was pressed:
//
//  - pointerPressed(row, column): the visible row under the pointer (0 is the
//    first row shown, -1 below the last row or on the headers) and the
//    column (-1 on the row selector, right of the last column or when none);
//  - clickedAfterPress(): the release of that press, the grid's click;
//  - doubleClickedAt(row, column): a double click, where pointerPressed
//    would report it.
//
// Column settings are by field name, widths in twips (0 hides a column);
// binding another recordset forgets them, as the grid forgets its columns.
// A width given, or the grid's default width, is the least a column gets: a
// shown column widens to its header's text and to the full text of every date
// it shows, so neither is cut.
class RecordsetGrid : public QTableView {
    Q_OBJECT

public:
    explicit RecordsetGrid(QWidget* parent = nullptr);
    ~RecordsetGrid() override;

    RecordsetModel* recordsetModel() const { return m_model; }

    // Binds the grid to the recordset (null unbinds it). Not owned.
    void setRecordset(platform::db::Recordset* recordset);
    platform::db::Recordset* recordset() const;

    // Width in twips: 0 hides the column, any other value shows it that wide.
    void setColumnWidthTwips(const QString& fieldName, int twips);
    // The column's width in twips as shown (0 when hidden); -1 for a field the
    // recordset does not have.
    int columnWidthTwips(const QString& fieldName) const;
    void setColumnVisible(const QString& fieldName, bool visible);
    // The column widens to the full text of every row it shows (names that
    // must never be cut), as it does for dates.
    void setColumnShowsWholeText(const QString& fieldName);
    void setColumnFormat(const QString& fieldName, const QString& format);
    void setColumnCaption(const QString& fieldName, const QString& caption);
    // The column's heading as shown.
    QString columnCaption(const QString& fieldName) const;

    // The visible row under a point of the viewport (-1 when none) and the
    // column (-1 when none); the row selector reports column -1.
    int visibleRowAt(int viewportY) const;
    int columnAtX(int viewportX) const;

    // Row: the current row counted from the first row shown (-1 when there
    // is none or it is scrolled out of sight). Setting it moves the recordset.
    int currentVisibleRow() const;
    void setCurrentVisibleRow(int row);
    // Col: the column of the last press that made a row current (-1 for the
    // row selector); -1 before any press.
    int currentColumn() const { return m_currentColumn; }

    // Where a press lands on a cell of the given visible row and column:
    // row -1 is the column headers, column -1 the row selector. The point is
    // in the coordinates of the widget that receives the press.
    QWidget* pressTargetOf(int visibleRow, int column) const;
    QPoint pointOf(int visibleRow, int column) const;

signals:
    void pointerPressed(int row, int column);
    void clickedAfterPress();
    void doubleClickedAt(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void followRecordset(int row);
    int firstVisibleRow() const;
    // Widens a shown column to its least width, its header and its dates.
    void fitColumn(int column);
    void fitColumns();
    // The width a cell of a date needs, 0 for a cell of any other value.
    // The width a cell needs to show its text whole: dates, and every text
    // of a column that shows whole texts; 0 for any other cell.
    int wholeTextWidth(int row, int column) const;

    RecordsetModel* m_model = nullptr;
    // The least width of each column the recordset's binder gave one, in pixels.
    QHash<int, int> m_leastWidths;
    QSet<int> m_wholeTextColumns;
    int m_currentColumn = -1;
    bool m_following = false;
    bool m_pressed = false;
};

} // namespace platform::ui
