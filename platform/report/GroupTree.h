#pragma once

#include <vector>

namespace platform::report {

class ReportData;

// A group of one level: the rows order[begin] .. order[end - 1], and its
// groups of the next level.
struct GroupNode {
    int begin = 0;
    int end = 0;
    std::vector<GroupNode> children{};
};

// The rows of a report in print order, grouped level by level. Groups keep
// the order of their first row and rows keep their order within a group; two
// rows share a group when their values in the level's columns have the same
// text without regard to case (Null only equals Null).
struct GroupTree {
    std::vector<int> order{};          // data rows in print order
    std::vector<GroupNode> groups{};   // the outermost level's groups (none without levels)
};

// `levelColumns`: per level, outermost first, the column indexes of the data.
GroupTree buildGroupTree(const ReportData& data, const std::vector<std::vector<int>>& levelColumns);

} // namespace platform::report
