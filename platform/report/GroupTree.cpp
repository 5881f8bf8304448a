/*
 * Sorts row numbers into nested groups without moving any data. Each level splits its rows by a
 * text key and hands every part to the next level; the deepest level appends the rows to one
 * shared order list. A group is then just a range of that list, so the recursion must run depth
 * first.
 */
#include "platform/report/GroupTree.h"

#include "platform/report/ReportData.h"

#include <QHash>
#include <QString>

namespace platform::report {

namespace {

QString groupKey(const ReportData& data, int row, const std::vector<int>& columns)
{
    QString key;
    for (int column : columns) {
        const Value& value = data.value(row, column);
        // A separator no text holds keeps ("a", "bc") apart from ("ab", "c").
        key += value.isEmptyOrNull() ? QStringLiteral("\x01") : value.keyText().toCaseFolded();
        key += QChar(0x1F);
    }
    return key;
}

std::vector<GroupNode> groupLevel(const ReportData& data, const std::vector<std::vector<int>>& levelColumns,
                                  size_t level, const std::vector<int>& rows, std::vector<int>& order)
{
    // The hash has no order of its own, so it only maps a key to an index here, where parts stay
    // in order of first appearance.
    std::vector<std::vector<int>> partitions;
    QHash<QString, size_t> partitionOfKey;
    for (int row : rows) {
        const QString key = groupKey(data, row, levelColumns[level]);
        auto it = partitionOfKey.constFind(key);
        if (it == partitionOfKey.constEnd()) {
            it = partitionOfKey.insert(key, partitions.size());
            partitions.emplace_back();
        }
        partitions[it.value()].push_back(row);
    }

    std::vector<GroupNode> groups;
    groups.reserve(partitions.size());
    for (const std::vector<int>& partition : partitions) {
        GroupNode node;
        // Taken before and after the rows below are appended, so the range spans all child groups.
        // Rows with keys A, B, A give the order 0, 2, 1 and the ranges 0 to 2 and 2 to 3, end
        // excluded.
        node.begin = int(order.size());
        if (level + 1 < levelColumns.size())
            node.children = groupLevel(data, levelColumns, level + 1, partition, order);
        else
            order.insert(order.end(), partition.begin(), partition.end());
        node.end = int(order.size());
        groups.push_back(std::move(node));
    }
    return groups;
}

} // namespace

GroupTree buildGroupTree(const ReportData& data, const std::vector<std::vector<int>>& levelColumns)
{
    GroupTree tree;
    std::vector<int> rows(size_t(data.rowCount()));
    for (int i = 0; i < data.rowCount(); ++i)
        rows[size_t(i)] = i;
    // Without levels the rows keep the data's order and no group is made, unlike a level without
    // columns, whose equal keys form one group.
    if (levelColumns.empty()) {
        tree.order = std::move(rows);
        return tree;
    }
    tree.order.reserve(rows.size());
    tree.groups = groupLevel(data, levelColumns, 0, rows, tree.order);
    return tree;
}

} // namespace platform::report
