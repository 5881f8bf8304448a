#pragma once

#include "platform/value/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform::db {
class Recordset;
}

namespace platform::report {

// The rows a report prints, read once from its data source so laying out
// pages never moves the caller's recordset. Columns are found by name without
// regard to case; a qualified name ("kiv_leas.county_id") also finds the plain
// column ("county_id"), and a plain name finds a single qualified column.
class ReportData {
public:
    ReportData() = default;
    ReportData(QStringList columns, std::vector<std::vector<Value>> rows);

    // Every row in its current order (filter and sort as set); the recordset's
    // current row is put back afterwards. A pending edit is completed first,
    // as any move of the recordset does.
    static ReportData read(db::Recordset& recordset);

    int rowCount() const { return int(m_rows.size()); }
    const QStringList& columns() const { return m_columns; }
    int columnIndex(const QString& name) const; // -1 when unknown
    const Value& value(int row, int column) const { return m_rows[size_t(row)][size_t(column)]; }

private:
    QStringList m_columns;
    QHash<QString, int> m_byName; // case-folded name -> first index
    std::vector<std::vector<Value>> m_rows;
};

} // namespace platform::report
