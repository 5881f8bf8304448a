#pragma once

#include "platform/db/FieldType.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform::db {

class Connection;

enum class TableKind { Table, View };

struct TableInfo {
    QString name; // as the schema spells it
    TableKind kind;
};

struct ColumnInfo {
    QString name;          // as the schema spells it
    int ordinal = 0;       // 1-based position in the table
    QString declaredType;  // "TEXT(30)", "INTEGER", ... (empty when none)
    FieldType type = FieldType::Variant;
    int size = 0;          // declared size, 0 when none
    bool nullable = true;
    QString defaultValue;  // the default's SQL text; empty when none
    int primaryKeyOrder = 0; // 1-based position in the primary key, 0 when not a key column
    // The collating sequence SQLite compares the column's values by, as the
    // table declares it ("BINARY" when it names none); empty for a view's.
    QString collation;
    bool generated = false; // GENERATED ALWAYS AS, virtual or stored
};

// What the database holds: tables and views, their columns and primary keys.
// Every lookup matches names as SQLite does (see foldedIdentifier). The schema
// is read afresh on each call, but for the columns (and keys) of a table:
// those are kept with the connection while none of its databases' schema
// changes (see ColumnCache). SQLite's own tables (sqlite_...) are not listed.
class Catalog {
public:
    explicit Catalog(Connection& connection);

    std::vector<TableInfo> tables() const; // in order of name
    std::optional<TableInfo> table(const QString& name) const;
    bool hasTable(const QString& name) const; // a table or a view
    bool hasTable(const QString& name, TableKind kind) const;

    // Columns in ordinal order; empty when there is no such table or view.
    std::vector<ColumnInfo> columns(const QString& table) const;
    std::optional<ColumnInfo> column(const QString& table, const QString& column) const;
    bool hasColumn(const QString& table, const QString& column) const;

    // Names of the primary-key columns in key order; empty without a key.
    QStringList primaryKey(const QString& table) const;

    // Throw DbError when the name is not a table (a view) of the database.
    void dropTable(const QString& name);
    void dropView(const QString& name);

private:
    void drop(const QString& name, TableKind kind);

    Connection& m_connection;
};

} // namespace platform::db
