/*
 * Keeps a tree whose items carry a key and a tick state in two data roles, with an icon painted to
 * match the state. addNode creates an item, gives it the state None and records it in m_nodes,
 * which node() searches in order of adding. setImage changes that one item alone; carrying ticks
 * to parents and children is left to the caller, which can use isOnImage to tell a click on the
 * box from one on the text.
 */
#include "exchange/export_screen/TickTree.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>

namespace exchange {

namespace {

constexpr int KeyRole = Qt::UserRole + 1;
constexpr int ImageRole = Qt::UserRole + 2;

// The three images: an empty box, a box filled grey, a ticked box.
QIcon tickImage(const QString& image)
{
    QPixmap pixmap(TickTree::ImageSize, TickTree::ImageSize);
    pixmap.fill(QColor(0xC0, 0xC0, 0xC0, 0));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(image == QLatin1String("Some") ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white));
    painter.drawRect(1, 1, TickTree::ImageSize - 3, TickTree::ImageSize - 3);
    if (image == QLatin1String("All")) {
        QPen pen(Qt::black, 2);
        painter.setPen(pen);
        painter.drawLine(3, 7, 6, 10);
        painter.drawLine(6, 10, 11, 3);
    }
    return QIcon(pixmap);
}

// The icons are painted once, on first use, and then shared by all items. A text other than All or
// Some gets the empty box.
const QIcon& imageIcon(const QString& image)
{
    static const QIcon none = tickImage(QStringLiteral("None"));
    static const QIcon some = tickImage(QStringLiteral("Some"));
    static const QIcon all = tickImage(QStringLiteral("All"));
    if (image == QLatin1String("All"))
        return all;
    if (image == QLatin1String("Some"))
        return some;
    return none;
}

} // namespace

TickTree::TickTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setIconSize(QSize(ImageSize, ImageSize));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(true);
}

QTreeWidgetItem* TickTree::addNode(QTreeWidgetItem* parent, const QString& key, const QString& text)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, text);
    item->setData(0, KeyRole, key);
    setImage(item, QStringLiteral("None"));
    m_nodes.push_back(item);
    return item;
}

void TickTree::clearNodes()
{
    // clear() deletes the items, so the pointers in m_nodes must go too, or node() would read
    // freed memory.
    clear();
    m_nodes.clear();
}

QTreeWidgetItem* TickTree::node(const QString& nodeKey) const
{
    for (QTreeWidgetItem* item : m_nodes) {
        if (key(item) == nodeKey)
            return item;
    }
    return nullptr;
}

QString TickTree::key(const QTreeWidgetItem* item)
{
    return item->data(0, KeyRole).toString();
}

QString TickTree::image(const QTreeWidgetItem* item)
{
    return item->data(0, ImageRole).toString();
}

void TickTree::setImage(QTreeWidgetItem* item, const QString& image)
{
    // State and icon are set together, because image() reads the stored text while the user sees
    // the icon.
    item->setData(0, ImageRole, image);
    item->setIcon(0, imageIcon(image));
}

QString TickTree::image(const QString& nodeKey) const
{
    const QTreeWidgetItem* item = node(nodeKey);
    return item ? image(item) : QString();
}

bool TickTree::isOnImage(QTreeWidgetItem* item, const QPoint& point) const
{
    // With ImageSize 14 the strip is 20 pixels wide: in a row starting at x = 20, 39 is on the
    // image and 40 is not.
    const QRect rect = visualItemRect(item);
    // The decoration comes first in the item's cell, after a small margin.
    return rect.contains(point) && point.x() < rect.left() + ImageSize + 6;
}

} // namespace exchange
