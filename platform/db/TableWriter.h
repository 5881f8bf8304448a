#pragma once

#include "platform/db/FieldDefinition.h"
#include "platform/db/Statement.h"
#include "platform/value/Value.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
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
    std::optional<std::int64_t> insertRow(const std::vector<Value>& values);
    // Writes the columns whose value differs from `before`, finding the row by
    // the key in `before`. Throws DbError (Conflict) when no row has that key.
    void updateRow(const std::vector<Value>& values, const std::vector<Value>& before);
    // Deletes the row with the key in `values`; DbError (Conflict) when none has it.
    void deleteRow(const std::vector<Value>& values);

    // The field that receives a key returned by insertRow; -1 when none.
    int generatedKeyField() const { return m_generatedKeyField; }

private:
    struct Column {
        int field;
        QString name;
    };

    void requireKey() const;
    QString keyCondition() const;
    void appendKeyValues(std::vector<Value>& params, const std::vector<Value>& values) const;
    // Statements by the columns they write (positions in m_columns), built once.
    Statement& insertStatement(const std::vector<int>& columns);
    Statement& updateStatement(const std::vector<int>& columns);

    Connection& m_connection;
    QString m_table;
    std::vector<Column> m_columns; // one field per base column
    std::vector<Column> m_key;     // primary-key columns in key order
    QString m_missingKeyColumn;    // a key column the recordset lacks, if any
    int m_generatedKeyField = -1;
    std::map<std::vector<int>, Statement> m_inserts;
    std::map<std::vector<int>, Statement> m_updates;
    std::optional<Statement> m_delete;
    std::vector<int> m_columnScratch; // reused per row to avoid allocations
    std::vector<Value> m_paramScratch;
};

} // namespace platform::db
