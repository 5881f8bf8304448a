/*
 * Measures the entries of a list or tree in one recursive walk that hands each entry and its
 * needed width to a visitor. One caller keeps the largest width, the other compares each width
 * with the room inside the frame. Both use the same allowance for frame and scroll bar, so a view
 * as wide as entriesWidth gives needs no tips.
 */
#include "platform/ui/EntriesWidth.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>
#include <functional>

namespace platform::ui {

namespace {

// What a view draws around its entries: the frame and a vertical scroll bar.
int chromeOf(const QAbstractItemView& view)
{
    return 2 * view.frameWidth() + view.verticalScrollBar()->sizeHint().width();
}

// Calls `visit` with every entry of the view (in a tree every depth) and the
// width it needs inside the frame.
void forEachEntry(const QAbstractItemView& view, const std::function<void(const QModelIndex&, int)>& visit)
{
    const QAbstractItemModel* model = view.model();
    if (!model)
        return;
    int indent = 0;
    int step = 0;
    if (const auto* tree = qobject_cast<const QTreeView*>(&view)) {
        step = tree->indentation();
        // A decorated root shifts the top entries too: with an indentation of 20 they start at 20
        // and their children at 40.
        indent = tree->rootIsDecorated() ? step : 0;
    }
    const std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int depthIndent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            visit(index, depthIndent + view.sizeHintForIndex(index).width());
            // The step stays 0 for a view that is no tree, which keeps the walk to the top rows.
            if (step > 0 && model->hasChildren(index))
                walk(index, depthIndent + step);
        }
    };
    walk(view.rootIndex(), indent);
}

} // namespace

int entriesWidth(const QAbstractItemView& view)
{
    int widest = 0;
    forEachEntry(view, [&widest](const QModelIndex&, int needed) { widest = std::max(widest, needed); });
    return widest + chromeOf(view);
}

void tipEntriesWiderThan(QAbstractItemView& view, int width)
{
    // With a frame of 1 and a scroll bar of 16, a width of 200 leaves 182, so an entry needing 183
    // gets a tip.
    const int inside = width - chromeOf(view);
    QAbstractItemModel* model = view.model();
    forEachEntry(view, [model, inside](const QModelIndex& index, int needed) {
        if (needed > inside)
            model->setData(index, index.data(Qt::DisplayRole), Qt::ToolTipRole);
    });
}

int availableScreenWidth(const QWidget* widget)
{
    const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 1024;
}

} // namespace platform::ui
