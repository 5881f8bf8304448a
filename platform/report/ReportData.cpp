/*
 * Copies a recordset's column names and values into memory and answers lookups of columns by name.
 * A read walks the recordset from first row to last, puts its current row back and hands the copy
 * to the constructor, which indexes the folded names that columnIndex tries first.
 */
#include "platform/report/ReportData.h"

#include "platform/db/Recordset.h"

namespace platform::report {

namespace {

QString folded(const QString& name) { return name.trimmed().toCaseFolded(); }

QString unqualified(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.mid(dot + 1);
}

} // namespace

ReportData::ReportData(QStringList columns, std::vector<std::vector<Value>> rows)
    : m_columns(std::move(columns))
    , m_rows(std::move(rows))
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = folded(m_columns[i]);
        // The first of two columns with the same folded name wins: with "ID" and "id", both
        // spellings find index 0.
        if (!m_byName.contains(key))
            m_byName.insert(key, i);
    }
}

ReportData ReportData::read(db::Recordset& recordset)
{
    QStringList columns;
    for (int i = 0; i < recordset.fieldCount(); ++i)
        columns << recordset.fieldDefinition(i).name;

    std::vector<std::vector<Value>> rows;
    // Taken before the loop, which leaves the recordset past its last row.
    const int position = recordset.absolutePosition();
    if (recordset.recordCount() > 0) {
        rows.reserve(size_t(recordset.recordCount()));
        for (recordset.moveFirst(); !recordset.eof(); recordset.moveNext()) {
            std::vector<Value> row;
            row.reserve(size_t(columns.size()));
            for (int i = 0; i < columns.size(); ++i)
                row.push_back(recordset.value(i));
            rows.push_back(std::move(row));
        }
        // A real row is set again by number. From past the end, stepping back by the count reaches
        // the first row, so one step more stands before it: with 3 rows, move(-4). A recordset
        // that was at its end is already there.
        if (position >= 1)
            recordset.setAbsolutePosition(position);
        else if (position == db::Recordset::PositionBof)
            recordset.move(-recordset.recordCount() - 1);
    }
    return ReportData(std::move(columns), std::move(rows));
}

int ReportData::columnIndex(const QString& name) const
{
    const QString key = folded(name);
    if (const auto it = m_byName.constFind(key); it != m_byName.constEnd())
        return it.value();
    const QString plain = unqualified(key);
    // A qualified name falls back to the plain column only, so "a.id" does not find "b.id".
    if (plain != key) {
        if (const auto it = m_byName.constFind(plain); it != m_byName.constEnd())
            return it.value();
        return -1;
    }
    // A plain name: the one column qualified by any table.
    int found = -1;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (unqualified(folded(m_columns[i])) == key) {
            // Two tables with this column make the plain name ambiguous, which counts as unknown.
            if (found >= 0)
                return -1;
            found = i;
        }
    }
    return found;
}

} // namespace platform::report
