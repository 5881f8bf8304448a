#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace platform::db {
class Recordset;
}

namespace platform::report {

// One level of a grouped data source: a name (the chapter name a report's
// functions and fields may refer to, such as "Command1" or "ResDistrict") and
// the columns whose values form its groups. No columns: one group of all rows.
struct GroupLevel {
    QString name{};
    QStringList columns{};
};

// A flat recordset read as a hierarchy, in place of a data-shaping query:
// levels outermost first, bound in order to the layout's group sections. Rows
// of one group need not be adjacent: groups keep the order of their first
// row, and the rows of a group keep their order.
struct GroupedRecordset {
    db::Recordset* rows = nullptr; // not owned
    std::vector<GroupLevel> levels{};
};

} // namespace platform::report
