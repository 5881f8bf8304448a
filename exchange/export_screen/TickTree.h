#pragma once

#include <QString>
#include <QTreeWidget>

#include <vector>

namespace exchange {

// A tree of the export screen: every node has a key and a three-state tick
// image ("None", "Some", "All"), which is the node's selection state. Nodes
// are kept in the order they were added (the node order of the Parts' trees).
class TickTree : public QTreeWidget {
    Q_OBJECT

public:
    static constexpr int ImageSize = 14;

    explicit TickTree(QWidget* parent = nullptr);

    // Adds a node under parent (null: a top-level node) with image "None".
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text);
    void clearNodes();

    const std::vector<QTreeWidgetItem*>& nodes() const { return m_nodes; }
    QTreeWidgetItem* node(const QString& key) const; // the first node with the key; null when none
    QTreeWidgetItem* root() const { return m_nodes.empty() ? nullptr : m_nodes.front(); }

    static QString key(const QTreeWidgetItem* item);
    static QString image(const QTreeWidgetItem* item);
    static void setImage(QTreeWidgetItem* item, const QString& image);
    QString image(const QString& key) const; // empty when the node is not there

    // True when the point (viewport coordinates) is on the node's tick image.
    bool isOnImage(QTreeWidgetItem* item, const QPoint& point) const;

private:
    std::vector<QTreeWidgetItem*> m_nodes;
};

} // namespace exchange
