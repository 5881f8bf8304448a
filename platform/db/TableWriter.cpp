/*
 * Turns rows of field values into INSERT, UPDATE and DELETE statements on one table. The
 * constructor settles the table, maps fields to base columns and looks up the key. The write
 * methods then pick the columns a row needs, get the statement for that set and bind the values in
 * the order of its question marks. Column sets are ascending positions in m_columns, because the
 * statement maps are keyed by them.
 */
#include "platform/db/TableWriter.h"

#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"

#include <QSet>

#include <algorithm>

namespace platform::db {

TableWriter::TableWriter(Connection& connection, const std::vector<FieldDefinition>& fields)
    : m_connection(connection)
{
    QSet<QString> tables;
    for (const FieldDefinition& field : fields) {
        if (!field.baseTable.isEmpty())
            tables.insert(foldedIdentifier(field.baseTable));
    }
    if (tables.size() != 1) {
        throw DbError(tables.isEmpty()
                          ? QStringLiteral("The recordset has no base table to write its changes to")
                          : QStringLiteral("The recordset's fields come from several tables; its changes cannot be written"),
                      DbError::Misuse);
    }

    const Catalog catalog(connection);
    QSet<QString> seen;
    // With the fields a, an expression, b and a again, this becomes 0, -1, 1, -1 and m_columns
    // holds fields 0 and 2: a second field of the same base column is not written.
    m_columnOfField.assign(fields.size(), -1);
    for (int i = 0; i < int(fields.size()); ++i) {
        const FieldDefinition& field = fields[std::size_t(i)];
        if (field.baseTable.isEmpty())
            continue;
        // The catalog's spelling of the name is preferred; the field's own serves when the catalog
        // does not list the table.
        if (m_table.isEmpty())
            m_table = catalog.table(field.baseTable).value_or(TableInfo{field.baseTable, TableKind::Table}).name;
        const QString folded = foldedIdentifier(field.baseColumn);
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        m_columnOfField[std::size_t(i)] = int(m_columns.size());
        m_columns.push_back(Column{i, field.baseColumn});
    }

    const std::vector<ColumnInfo> tableColumns = catalog.columns(m_table);
    std::vector<const ColumnInfo*> keyColumns;
    for (const QString& keyName : catalog.primaryKey(m_table)) {
        const auto column = std::find_if(m_columns.begin(), m_columns.end(), [&](const Column& c) {
            return sameIdentifier(c.name, keyName);
        });
        if (column == m_columns.end()) {
            // No throw here, since inserts can do without the key; requireKey throws once an
            // update or delete needs it.
            m_missingKeyColumn = keyName;
            break;
        }
        m_key.push_back(*column);
    }
    if (m_missingKeyColumn.isEmpty() && m_key.size() == 1) {
        const auto info = std::find_if(tableColumns.begin(), tableColumns.end(), [&](const ColumnInfo& c) {
            return sameIdentifier(c.name, m_key.front().name);
        });
        // Only a key declared exactly INTEGER is the row id, chosen by SQLite.
        if (info != tableColumns.end() && info->declaredType.trimmed().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
            m_generatedKeyField = m_key.front().field;
    }
}

void TableWriter::failWithoutKey() const
{
    if (!m_missingKeyColumn.isEmpty()) {
        throw DbError(QStringLiteral("The key column \"%1\" of table \"%2\" is not in the recordset; rows cannot be found to write them")
                          .arg(m_missingKeyColumn, m_table),
                      DbError::Misuse);
    }
    throw DbError(QStringLiteral("Table \"%1\" has no primary key; rows cannot be found to write them").arg(m_table),
                  DbError::Misuse);
}

// Key columns a and b give a IS ? AND b IS ?, with each name quoted. The values must be bound in
// m_key order to match. IS is used because = is not true for two NULLs, so a key part stored as
// NULL would not be found.
QString TableWriter::keyCondition() const
{
    QStringList parts;
    for (const Column& column : m_key)
        parts << quoteIdentifier(column.name) + QStringLiteral(" IS ?");
    return parts.join(QStringLiteral(" AND "));
}

int TableWriter::bindKey(Statement& statement, int position, std::span<const Value> values) const
{
    for (const Column& column : m_key)
        statement.bind(position++, values[std::size_t(column.field)]);
    return position;
}

void TableWriter::failNotFound(const QString& write, const Statement& statement) const
{
    throw DbError(QStringLiteral("The row of table \"%1\" to %2 was not found; it was changed or deleted meanwhile")
                      .arg(m_table, write),
                  DbError::Conflict, statement.sql());
}

Statement& TableWriter::insertStatement(const std::vector<int>& columns)
{
    if (sameColumns(m_lastInsert, columns))
        return m_lastInsert->second;
    auto found = m_inserts.find(columns);
    if (found != m_inserts.end()) {
        m_lastInsert = &*found;
        return found->second;
    }
    QStringList names;
    QStringList marks;
    for (int column : columns) {
        names << quoteIdentifier(m_columns[std::size_t(column)].name);
        marks << QStringLiteral("?");
    }
    // A row with nothing but Null values has no columns to list, and SQLite does not accept an
    // empty column list.
    const QString sql = columns.empty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(m_table))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(quoteIdentifier(m_table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    m_lastInsert = &*m_inserts.emplace(columns, Statement(m_connection, sql)).first;
    return m_lastInsert->second;
}

Statement& TableWriter::updateStatement(const std::vector<int>& columns)
{
    if (sameColumns(m_lastUpdate, columns))
        return m_lastUpdate->second;
    auto found = m_updates.find(columns);
    if (found != m_updates.end()) {
        m_lastUpdate = &*found;
        return found->second;
    }
    QStringList assignments;
    for (int column : columns)
        assignments << quoteIdentifier(m_columns[std::size_t(column)].name) + QStringLiteral(" = ?");
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(quoteIdentifier(m_table), assignments.join(QStringLiteral(", ")), keyCondition());
    m_lastUpdate = &*m_updates.emplace(columns, Statement(m_connection, sql)).first;
    return m_lastUpdate->second;
}

// The rows' values are bound where they stand: no copy of a value per row.

std::optional<std::int64_t> TableWriter::insertRow(std::span<const Value> values)
{
    // Walking m_columns from the front keeps the positions ascending, so rows with the same
    // columns filled share one statement.
    m_columnScratch.clear();
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (!values[std::size_t(m_columns[i].field)].isEmptyOrNull())
            m_columnScratch.push_back(int(i));
    }
    Statement& statement = insertStatement(m_columnScratch);
    // SQLite refuses to bind to a statement that was stepped and not reset, so the reset comes
    // before the binds.
    statement.reset();
    int position = 1;
    for (int column : m_columnScratch)
        statement.bind(position++, values[std::size_t(m_columns[std::size_t(column)].field)]);
    statement.runBound();
    // A row that brings its own key, 42 say, returns nothing, as the caller knows it already.
    if (m_generatedKeyField >= 0 && values[std::size_t(m_generatedKeyField)].isEmptyOrNull())
        return m_connection.lastInsertRowId();
    return std::nullopt;
}

void TableWriter::updateRow(std::span<const Value> values, const std::vector<FieldChange>& changes)
{
    // The columns to write in column order, so that each set of columns has one statement.
    // A row changes few fields: an insertion keeps them in order at less cost than a sort.
    m_columnScratch.clear();
    for (const FieldChange& change : changes) {
        const int column = m_columnOfField[std::size_t(change.field)];
        // Skips a field that maps to no column and one that was set back to its value as read.
        if (column < 0 || values[std::size_t(change.field)] == *change.asRead)
            continue;
        m_columnScratch.push_back(column);
        // Changes to columns 4, 1 and 3 give {4}, then {1, 4}, then {1, 3, 4}.
        for (std::size_t i = m_columnScratch.size() - 1; i > 0 && m_columnScratch[i - 1] > column; --i)
            std::swap(m_columnScratch[i - 1], m_columnScratch[i]);
    }
    if (m_columnScratch.empty())
        return;
    // Checked only now, so that an update with nothing to write succeeds even without a key.
    requireKey();
    Statement& statement = sameColumns(m_lastUpdate, m_columnScratch) ? m_lastUpdate->second
                                                                       : updateStatement(m_columnScratch);
    statement.reset();
    int position = 1;
    for (int column : m_columnScratch)
        statement.bind(position++, values[std::size_t(m_columns[std::size_t(column)].field)]);
    // The marks of WHERE follow those of SET and take the old key: when it goes from 5 to 7, SET
    // binds 7 and WHERE binds 5. Binding the new key here would look for a row that does not exist
    // yet.
    for (const Column& key : m_key) {
        const Value* asRead = &values[std::size_t(key.field)];
        for (const FieldChange& change : changes) {
            if (change.field == key.field)
                asRead = change.asRead;
        }
        statement.bind(position++, *asRead);
    }
    // SQLite also counts a matched row whose values stay the same, so zero does not mean that the
    // update was needless.
    if (statement.runBound() == 0)
        failNotFound(QStringLiteral("update"), statement);
}

// The key is taken from the values as they stand, so they must hold the key as stored: after an
// edit from 5 to 7 that was not written, this would look for row 7.
void TableWriter::deleteRow(std::span<const Value> values)
{
    requireKey();
    if (!m_delete) {
        m_delete.emplace(m_connection,
                         QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoteIdentifier(m_table), keyCondition()));
    }
    m_delete->reset();
    bindKey(*m_delete, 1, values);
    if (m_delete->runBound() == 0)
        failNotFound(QStringLiteral("delete"), *m_delete);
}

} // namespace platform::db
