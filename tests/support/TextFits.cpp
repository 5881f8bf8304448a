#include "tests/support/TextFits.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTreeView>

#include <algorithm>

namespace tests {

namespace {

// The pixels a line edit leaves its text beside the frame, on each side.
constexpr int LineEditTextMargin = 2;

QString describe(const QWidget& widget, const QString& text, int needed, int available)
{
    return QStringLiteral("%1 (%2): \"%3\" needs %4 px, has %5")
        .arg(widget.objectName(), QString::fromLatin1(widget.metaObject()->className()), text)
        .arg(needed)
        .arg(available);
}

QString shownTextOf(const QLabel& label)
{
    const bool rich = label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    QString text = rich ? QTextDocumentFragment::fromHtml(label.text()).toPlainText() : label.text();
    if (label.buddy())
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// A label draws its text in its contents rectangle less its margin, wrapped
// at word boundaries when it wraps; more lines than fit, or a word wider than
// the rectangle, are cut.
void checkLabel(const QLabel& label, QStringList& cuts)
{
    const QString text = shownTextOf(label);
    if (text.isEmpty())
        return;
    const int margin = label.margin();
    const QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect needed = QFontMetrics(label.font()).boundingRect(area, flags, text);
    if (needed.width() > area.width())
        cuts.append(describe(label, text, needed.width(), area.width()));
    if (needed.height() > area.height())
        cuts.append(describe(label, text, needed.height(), area.height()) + QStringLiteral(" in height"));
}

// A line edit scrolls its text when the text and the cursor need more than
// its text rectangle: the start or the end of the text is then out of sight.
void checkLineEdit(const QLineEdit& box, QStringList& cuts)
{
    const QString text = box.displayText();
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(box.font());
    const int needed = metrics.horizontalAdvance(text) + 1 + std::max(0, -metrics.minLeftBearing())
        + std::max(0, -metrics.minRightBearing());
    const int available = lineEditTextWidth(box);
    if (needed > available)
        cuts.append(describe(box, text, needed, available));
}

// A combo box draws the chosen entry, clipped, in its edit field less a pixel
// on each side; any entry of its list can be the chosen one.
void checkComboBox(const QComboBox& list, QStringList& cuts)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    option.subControls = QStyle::SC_All;
    const int available
        = list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width() - 2;
    const QFontMetrics metrics(list.font());
    QStringList texts{list.currentText()};
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.itemText(i));
    texts.removeDuplicates();
    for (const QString& text : texts) {
        const int needed = metrics.horizontalAdvance(text);
        if (needed > available)
            cuts.append(describe(list, text, needed, available));
    }
}

// A list or a tree draws each entry from where its cell starts (in a tree
// after the indentation of its depth) to the end of the visible width of its
// viewport, and cuts what does not fit. An entry whose tool tip holds its
// whole text is read there; an entry of a collapsed branch is not shown, so
// not checked (expand the tree to check it).
void checkEntries(const QAbstractItemView& view, const QModelIndex& parent, QStringList& cuts)
{
    const QAbstractItemModel* model = view.model();
    int visible = view.viewport()->width();
    if (const auto* tree = qobject_cast<const QTreeView*>(&view))
        visible = std::min(visible, tree->header()->sectionSize(0));
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QRect cell = view.visualRect(index);
        if (!cell.isValid())
            continue;
        const QString text = index.data(Qt::DisplayRole).toString();
        const int needed = view.sizeHintForIndex(index).width();
        const int available = visible - cell.left();
        if (!text.isEmpty() && index.data(Qt::ToolTipRole).toString() != text && needed > available)
            cuts.append(describe(view, text, needed, available));
        checkEntries(view, index, cuts);
    }
}

} // namespace

int lineEditTextWidth(const QLineEdit& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents
        = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box).marginsRemoved(box.textMargins());
    return contents.width() - 2 * LineEditTextMargin;
}

QStringList cutTexts(const QWidget& root)
{
    QStringList cuts;
    QList<const QWidget*> widgets{&root};
    for (const QWidget* child : root.findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        if (widget != &root && !widget->isVisibleTo(&root))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkLabel(*label, cuts);
        else if (const auto* list = qobject_cast<const QComboBox*>(widget))
            checkComboBox(*list, cuts);
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
                 view && view->model() && (qobject_cast<const QListView*>(view) || qobject_cast<const QTreeView*>(view)))
            checkEntries(*view, view->rootIndex(), cuts);
        else if (const auto* box = qobject_cast<const QLineEdit*>(widget);
                 box && !qobject_cast<const QComboBox*>(widget->parentWidget()))
            checkLineEdit(*box, cuts);
    }
    return cuts;
}

QStringList cutHeaders(const QTableView& grid)
{
    QStringList cuts;
    const QHeaderView* header = grid.horizontalHeader();
    const QAbstractItemModel* model = grid.model();
    for (int column = 0; model && column < model->columnCount(); ++column) {
        if (grid.isColumnHidden(column))
            continue;
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = QRect(0, 0, header->sectionSize(column), header->height());
        option.section = column;
        option.text = model->headerData(column, Qt::Horizontal).toString();
        const int available = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
        const int needed = header->fontMetrics().horizontalAdvance(option.text);
        if (needed > available)
            cuts.append(describe(*header, option.text, needed, available));
    }
    return cuts;
}

QStringList cutCells(const QTableView& grid, int column)
{
    QStringList cuts;
    const QAbstractItemModel* model = grid.model();
    if (!model || grid.isColumnHidden(column))
        return cuts;
    // An item view draws a cell's text inside the cell less the grid line and
    // a margin on each side, and elides what does not fit.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const int available = grid.columnWidth(column) - (grid.showGrid() ? 1 : 0) - 2 * margin;
    const QFontMetrics metrics(grid.font());
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString text = model->data(model->index(row, column)).toString();
        const int needed = metrics.horizontalAdvance(text);
        if (needed > available)
            cuts.append(describe(grid, text, needed, available));
    }
    return cuts;
}

} // namespace tests
