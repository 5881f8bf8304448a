/*
 * Keeps a table view and a recordset on the same current row, and turns mouse input into the
 * grid's own press, click and double-click signals. A press or a keyboard move sets the
 * recordset's position; the model's currentRowChanged then comes back through followRecordset,
 * which selects the row, while m_following stops that change from being sent out again. Columns
 * are fitted when the model signals a reset or changed headings, and can widen when cells change.
 * Three row counts meet here: visible rows from the first one shown, model rows from 0 and
 * recordset positions from 1.
 */
#include "platform/ui/RecordsetGrid.h"

#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/RecordsetModel.h"
#include "platform/ui/Twips.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace platform::ui {

namespace {

const QString Module = QStringLiteral("RecordsetGrid");

} // namespace

RecordsetGrid::RecordsetGrid(QWidget* parent)
    : QTableView(parent)
    , m_model(new RecordsetModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->setVisible(true);
    verticalHeader()->setFixedWidth(18);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(false);
    // The mouse reaches a scroll area through its viewport, so the filter sits on all three
    // viewports; installed last, it runs before filters installed there earlier.
    viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);
    horizontalHeader()->viewport()->installEventFilter(this);
    connect(m_model, &RecordsetModel::currentRowChanged, this, &RecordsetGrid::followRecordset);
    // Connected after setModel, so the view's own slots for a reset run first and the header has
    // its sections when the columns are fitted.
    connect(m_model, &QAbstractItemModel::modelReset, this, &RecordsetGrid::fitColumns);
    connect(m_model, &QAbstractItemModel::headerDataChanged, this,
        [this](Qt::Orientation orientation, int first, int last) {
            for (int column = first; orientation == Qt::Horizontal && column <= last; ++column)
                fitColumn(column);
        });
    // A changed row may show a date or a whole text wider than its column.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        for (int column = from.column(); column <= to.column(); ++column) {
            if (isColumnHidden(column))
                continue;
            // Starts from the present width and measures just the changed rows, so this can widen
            // a column but not narrow it: at 80 pixels, rows needing 95 and 60 make it 95.
            int width = columnWidth(column);
            for (int row = from.row(); row <= to.row(); ++row)
                width = std::max(width, wholeTextWidth(row, column));
            if (width != columnWidth(column))
                setColumnWidth(column, width);
        }
    });
}

RecordsetGrid::~RecordsetGrid() = default;

void RecordsetGrid::setRecordset(platform::db::Recordset* recordset)
{
    // Both are keyed by column index and must go before the model is rebound: its reset runs
    // fitColumns, which would apply the old fields' settings to the new ones.
    m_leastWidths.clear();
    m_wholeTextColumns.clear();
    m_model->setRecordset(recordset);
    for (int column = 0; column < m_model->columnCount(); ++column)
        setColumnHidden(column, false);
    // The fitting during the reset skipped columns that were still hidden, so it is repeated once
    // they are shown.
    fitColumns();
    followRecordset(m_model->currentRow());
}

platform::db::Recordset* RecordsetGrid::recordset() const
{
    return m_model->recordset();
}

void RecordsetGrid::setColumnWidthTwips(const QString& fieldName, int twips)
{
    const int column = m_model->columnOf(fieldName);
    if (column < 0)
        return;
    // A negative width hides too. An earlier least width stays stored, so setColumnVisible can
    // bring the column back at no less than that.
    if (twips <= 0) {
        setColumnHidden(column, true);
        return;
    }
    setColumnHidden(column, false);
    m_leastWidths.insert(column, twipsToPixels(twips, screenScale(this)));
    fitColumn(column);
}

int RecordsetGrid::columnWidthTwips(const QString& fieldName) const
{
    const int column = m_model->columnOf(fieldName);
    if (column < 0)
        return -1;
    if (isColumnHidden(column))
        return 0;
    // May exceed the width that was set, as fitting can widen the column.
    return pixelsToTwips(columnWidth(column), screenScale(this));
}

void RecordsetGrid::setColumnVisible(const QString& fieldName, bool visible)
{
    const int column = m_model->columnOf(fieldName);
    if (column < 0)
        return;
    setColumnHidden(column, !visible);
    fitColumn(column);
}

void RecordsetGrid::setColumnFormat(const QString& fieldName, const QString& format)
{
    m_model->setColumnFormat(fieldName, format);
}

void RecordsetGrid::setColumnCaption(const QString& fieldName, const QString& caption)
{
    m_model->setColumnCaption(fieldName, caption);
}

void RecordsetGrid::setColumnShowsWholeText(const QString& fieldName)
{
    const int column = m_model->columnOf(fieldName);
    if (column < 0)
        return;
    m_wholeTextColumns.insert(column);
    fitColumn(column);
}

QString RecordsetGrid::columnCaption(const QString& fieldName) const
{
    const int column = m_model->columnOf(fieldName);
    return column < 0 ? QString() : m_model->headerData(column, Qt::Horizontal).toString();
}

void RecordsetGrid::fitColumns()
{
    for (int column = 0; column < m_model->columnCount(); ++column)
        fitColumn(column);
}

void RecordsetGrid::fitColumn(int column)
{
    if (column < 0 || column >= m_model->columnCount() || isColumnHidden(column))
        return;
    // A least width of 60, a header needing 75 and a widest date of 90 give 90; without a least
    // width the header's default section size takes its place.
    int width = std::max(m_leastWidths.value(column, horizontalHeader()->defaultSectionSize()),
        horizontalHeader()->sectionSizeHint(column));
    // Measures every row, not just those on screen, so the cost grows with the recordset.
    for (int row = 0; row < m_model->rowCount(); ++row)
        width = std::max(width, wholeTextWidth(row, column));
    setColumnWidth(column, width);
}

int RecordsetGrid::wholeTextWidth(int row, int column) const
{
    const platform::db::Recordset* recordset = m_model->recordset();
    // The type is checked cell by cell, and a whole-text column skips that check. Model row 0 is
    // recordset position 1.
    if (!recordset
        || (!m_wholeTextColumns.contains(column)
            && recordset->valueAt(row + 1, column).type() != platform::Value::Type::Date))
        return 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex index = m_model->index(row, column);
    // The delegate measures the text as the cell displays it, format included; the extra pixel is
    // for the grid line, which lies inside the column's width.
    return itemDelegateForIndex(index)->sizeHint(option, index).width() + (showGrid() ? 1 : 0);
}

int RecordsetGrid::firstVisibleRow() const
{
    const int row = rowAt(0);
    return row < 0 ? 0 : row;
}

int RecordsetGrid::visibleRowAt(int viewportY) const
{
    const int row = rowAt(viewportY);
    // With row 10 shown first, a point on row 12 gives 2.
    return row < 0 ? -1 : row - firstVisibleRow();
}

int RecordsetGrid::columnAtX(int viewportX) const
{
    return columnAt(viewportX);
}

int RecordsetGrid::currentVisibleRow() const
{
    const int row = m_model->currentRow();
    if (row < 0 || row < firstVisibleRow())
        return -1;
    return row - firstVisibleRow();
}

void RecordsetGrid::setCurrentVisibleRow(int row)
{
    // Visible row 2 with row 10 shown first is model row 12, so position 13. The view is not
    // touched here; it follows through the model's signal.
    if (platform::db::Recordset* recordset = m_model->recordset())
        recordset->setAbsolutePosition(firstVisibleRow() + row + 1);
}

QWidget* RecordsetGrid::pressTargetOf(int visibleRow, int column) const
{
    if (visibleRow < 0)
        return horizontalHeader()->viewport();
    if (column < 0)
        return verticalHeader()->viewport();
    return viewport();
}

QPoint RecordsetGrid::pointOf(int visibleRow, int column) const
{
    const int y = visibleRow < 0 ? 2 : rowViewportPosition(firstVisibleRow() + visibleRow) + 2;
    if (column < 0)
        return QPoint(verticalHeader()->width() / 2, y);
    return QPoint(columnViewportPosition(column) + 2, y);
}

bool RecordsetGrid::eventFilter(QObject* watched, QEvent* event)
{
    const bool onCells = watched == viewport();
    const bool onSelector = watched == verticalHeader()->viewport();
    const bool onHeadings = watched == horizontalHeader()->viewport();
    if (!onCells && !onSelector && !onHeadings)
        return QTableView::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return true;
        const QPoint at = mouse->position().toPoint();
        const int row = onHeadings ? -1 : visibleRowAt(at.y());
        const int column = onSelector ? -1 : columnAtX(at.x());
        setFocus(Qt::MouseFocusReason);
        m_pressed = true;
        // Goes out before this press moves the recordset or updates m_currentColumn, so a directly
        // connected listener can still read the former ones.
        emit pointerPressed(row, column);
        // A press on the headings or below the last row leaves the current row and column as they
        // were.
        if (row >= 0) {
            // Set before the move, so that code run by the row change reads the new column.
            m_currentColumn = column;
            platform::errors::guardSlot(
                Module, QStringLiteral("MouseDown"), [this, row] { setCurrentVisibleRow(row); });
        }
        // Qt's own press handling is cut off here; the selection comes from followRecordset
        // instead.
        return true;
    }
    case QEvent::MouseButtonRelease:
        // A double click arrives as press, release, double click, release. The third does not set
        // m_pressed, so the last release emits no second click.
        if (m_pressed && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_pressed = false;
            emit clickedAfterPress();
        }
        return true;
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QPoint at = mouse->position().toPoint();
            emit doubleClickedAt(onHeadings ? -1 : visibleRowAt(at.y()), onSelector ? -1 : columnAtX(at.x()));
        }
        return true;
    }
    case QEvent::MouseMove:
        // Swallowed so that dragging neither extends a selection nor resizes a column.
        return true;
    default:
        return QTableView::eventFilter(watched, event);
    }
}

void RecordsetGrid::followRecordset(int row)
{
    // Tells currentChanged that this change comes from the recordset and must not be sent back to
    // it.
    m_following = true;
    if (row < 0) {
        selectionModel()->clear();
    } else {
        // Keeps the view's column; with no current index that column is -1, and 0 is used.
        const int column = std::max(currentIndex().column(), 0);
        setCurrentIndex(m_model->index(row, column));
        selectRow(row);
    }
    m_following = false;
}

void RecordsetGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Passes on the moves the view made itself, such as arrow keys; a row the recordset is already
    // on needs no move.
    if (m_following || !current.isValid() || current.row() == m_model->currentRow())
        return;
    // A valid index comes from a model with rows, which needs a recordset, so the pointer is not
    // null here.
    platform::errors::guardSlot(Module, QStringLiteral("RowColChange"),
        [this, row = current.row()] { m_model->recordset()->setAbsolutePosition(row + 1); });
}

} // namespace platform::ui
