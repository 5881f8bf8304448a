/*
 * Copies one row into a table through several small statements instead of one very wide one.
 * writeWideRow collects the non-key field names and passes them on in batches; writeSlice tries an
 * update and inserts when no row was hit. The source is never moved, so the caller must have it on
 * the wanted row.
 */
#include "entry/WideRowWriter.h"

#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace entry {

namespace {

// Ignores case, so a key column spelled differently in the source is not written a second time as
// data.
bool isKeyColumn(const RowKeyValues& key, const QString& name)
{
    for (const auto& [column, value] : key) {
        if (column.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// One slice: the key columns and at most 30 further columns of the row with
// that key, taken from the source. An update that finds no row adds it.
void writeSlice(platform::db::Connection& connection, const QString& table, const platform::db::Recordset& source,
    const RowKeyValues& key, const QStringList& columns)
{
    // Values are gathered in placeholder order: the SET columns first, then the key columns of the
    // WHERE clause.
    QStringList assignments;
    std::vector<platform::Value> values;
    for (const QString& column : columns) {
        assignments << platform::db::quoteIdentifier(column) + QStringLiteral(" = ?");
        values.push_back(source.value(column));
    }
    QStringList conditions;
    for (const auto& [column, value] : key) {
        conditions << platform::db::quoteIdentifier(column) + QStringLiteral(" = ?");
        values.push_back(value);
    }
    const QString quotedTable = platform::db::quoteIdentifier(table);
    if (connection.execute(QStringLiteral("UPDATE ") + quotedTable + QStringLiteral(" SET ")
                + assignments.join(QLatin1Char(',')) + QStringLiteral(" WHERE ")
                + conditions.join(QStringLiteral(" AND ")),
            values)
        > 0)
        return;

    QStringList names;
    QStringList places;
    // The insert names the key columns first, the reverse of the update, so the values are
    // collected afresh.
    values.clear();
    for (const auto& [column, value] : key) {
        names << platform::db::quoteIdentifier(column);
        values.push_back(value);
    }
    for (const QString& column : columns) {
        names << platform::db::quoteIdentifier(column);
        values.push_back(source.value(column));
    }
    for (size_t i = 0; i < values.size(); ++i)
        places << QStringLiteral("?");
    connection.execute(QStringLiteral("INSERT INTO ") + quotedTable + QStringLiteral(" (")
            + names.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + places.join(QLatin1Char(','))
            + QLatin1Char(')'),
        values);
}

} // namespace

int writeWideRow(platform::db::Connection& connection, const QString& table, const platform::db::Recordset& source,
    const RowKeyValues& key)
{
    int slices = 0;
    QStringList columns;
    for (int i = 0; i < source.fieldCount(); ++i) {
        const QString& name = source.fieldDefinition(i).name;
        if (isKeyColumn(key, name))
            continue;
        columns << name;
        // With 65 data columns the batches are 30, 30 and 5, and the result is 3.
        if (columns.size() == WideRowSliceColumns) {
            writeSlice(connection, table, source, key, columns);
            ++slices;
            columns.clear();
        }
    }
    // Writes the remainder; with exactly 60 columns there is none and the result is 2. A source
    // holding only key columns writes nothing, adds no row and gives 0.
    if (!columns.isEmpty()) {
        writeSlice(connection, table, source, key, columns);
        ++slices;
    }
    return slices;
}

} // namespace entry
