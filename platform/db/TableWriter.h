#pragma once

#include "platform/db/FieldDefinition.h"
#include "platform/db/Statement.h"
#include "platform/value/Value.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace platform::db {

class Connection;

// Writes rows of a recordset back to the one base table its fields come from:
// inserts, updates of the changed columns and deletes, finding rows by their
// primary key. Prepared statements are kept and reused for every row of the
// same shape. Fields of expressions (no base table) are not written.
// Used by Recordset; lives for one write or one batch.
class TableWriter {
public:
    // Throws DbError when the fields come from no table or from several.
    TableWriter(Connection& connection, const std::vector<FieldDefinition>& fields);

    const QString& table() const { return m_table; }

    // Inserts the non-Null values, so that column defaults apply to the rest.
    // Returns the key the database chose when the table's key is an INTEGER
    // PRIMARY KEY that the row leaves Null.
    std::optional<std::int64_t> insertRow(std::span<const Value> values);
    // A field set since the row was read, with its value as read.
    struct FieldChange {
        int field;
        const Value* asRead;
    };
    // Writes the changed fields whose value differs from the value as read,
    // finding the row by its key as read (the key fields not among `changes`
    // are as read in `values`). Only the changed fields are looked at: a wide
    // row with one change costs one comparison. Throws DbError (Conflict)
    // when no row has that key.
    void updateRow(std::span<const Value> values, const std::vector<FieldChange>& changes);
    // Deletes the row with the key in `values`; DbError (Conflict) when none has it.
    void deleteRow(std::span<const Value> values);

    // The field that receives a key returned by insertRow; -1 when none.
    int generatedKeyField() const { return m_generatedKeyField; }

private:
    struct Column {
        int field;
        QString name;
    };
    using StatementEntry = std::pair<const std::vector<int>, Statement>;

    void requireKey() const
    {
        if (m_key.empty() || !m_missingKeyColumn.isEmpty())
            failWithoutKey();
    }
    [[noreturn]] void failWithoutKey() const;
    // A row to update or delete that the database no longer holds.
    [[noreturn]] void failNotFound(const QString& write, const Statement& statement) const;
    QString keyCondition() const;
    // Binds the key columns of `values` from `position` on; returns the next position.
    int bindKey(Statement& statement, int position, std::span<const Value> values) const;
    // Statements by the columns they write (positions in m_columns), built once.
    Statement& insertStatement(const std::vector<int>& columns);
    Statement& updateStatement(const std::vector<int>& columns);
    // Rows of a batch mostly share one shape: the statement used last is tried first.
    static bool sameColumns(const StatementEntry* entry, const std::vector<int>& columns)
    {
        if (entry == nullptr || entry->first.size() != columns.size())
            return false;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (entry->first[i] != columns[i])
                return false;
        }
        return true;
    }

    Connection& m_connection;
    QString m_table;
    std::vector<Column> m_columns; // one field per base column
    std::vector<int> m_columnOfField; // position in m_columns by field; -1 when the field is not written
    std::vector<Column> m_key;     // primary-key columns in key order
    QString m_missingKeyColumn;    // a key column the recordset lacks, if any
    int m_generatedKeyField = -1;
    std::map<std::vector<int>, Statement> m_inserts;
    std::map<std::vector<int>, Statement> m_updates;
    StatementEntry* m_lastInsert = nullptr; // the statements used last (map nodes stay in place)
    StatementEntry* m_lastUpdate = nullptr;
    std::optional<Statement> m_delete;
    std::vector<int> m_columnScratch; // reused per row to avoid allocations
};

} // namespace platform::db
