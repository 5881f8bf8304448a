#include "platform/db/Catalog.h"

#include "platform/db/ColumnCache.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <algorithm>

namespace platform::db {

namespace {

// SQLite takes a schema row's type in any letter case (a row typed 'View'
// is a view), so the types are compared so too.
const QString tableListSql = QStringLiteral(
    "SELECT name, lower(type) FROM sqlite_schema WHERE lower(type) IN ('table', 'view') "
    "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");

// Expects a row already stepped to, with the name first and the lowercased type second, as
// tableListSql selects them.
TableInfo tableFromRow(const Statement& statement)
{
    const bool view = statement.value(1).toString() == QLatin1String("view");
    return TableInfo{statement.value(0).toString(), view ? TableKind::View : TableKind::Table};
}

// What names the schema the connection sees now: each of its databases,
// its file and its schema version (see ColumnCache).
QString schemaState(Connection& connection)
{
    // Names and files alternate, hence the step of two below: entry 0 is a database's name and
    // entry 1 its file.
    QStringList databases;
    {
        Statement list(connection, QStringLiteral("SELECT name, file FROM pragma_database_list"));
        while (list.step())
            databases << list.value(0).toString() << list.value(1).toString();
    }
    QString state;
    for (qsizetype i = 0; i < databases.size(); i += 2) {
        Statement version(connection, QStringLiteral("PRAGMA %1.schema_version").arg(quoteIdentifier(databases[i])));
        const QString number = version.step() ? version.value(0).toString() : QString();
        // A database main in file a.db at version 7 adds the lines "main", "a.db" and "7". The
        // file is included because another file attached under the same name could have the same
        // version number.
        state += databases[i] + QLatin1Char('\n') + databases[i + 1] + QLatin1Char('\n') + number
            + QLatin1Char('\n');
    }
    return state;
}

// The collating sequence a table's column declares; the table is found as
// table_xinfo finds it (a temporary table first, then main, then attached).
QString declaredCollation(sqlite3* db, const QString& table, const QString& column)
{
    const char* collation = nullptr;
    // SQLite answers with an error for a view, so columns calls this for tables only. The
    // collation name it hands out is SQLite's own memory and is copied at once.
    if (sqlite3_table_column_metadata(db, nullptr, table.toUtf8().constData(), column.toUtf8().constData(), nullptr,
            &collation, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_extended_errcode(db));
    return QString::fromUtf8(collation);
}

} // namespace

Catalog::Catalog(Connection& connection)
    : m_connection(connection)
{
}

std::vector<TableInfo> Catalog::tables() const
{
    Statement statement(m_connection, tableListSql + QStringLiteral(" ORDER BY name COLLATE NOCASE"));
    std::vector<TableInfo> result;
    while (statement.step())
        result.push_back(tableFromRow(statement));
    return result;
}

// The unprefixed sqlite_schema is that of the main database, so a table that exists only in temp
// or an attached database is not found.
std::optional<TableInfo> Catalog::table(const QString& name) const
{
    Statement statement(m_connection, tableListSql + QStringLiteral(" AND name = ? COLLATE NOCASE"));
    statement.bind(1, Value(name));
    if (!statement.step())
        return std::nullopt;
    return tableFromRow(statement);
}

bool Catalog::hasTable(const QString& name) const
{
    return table(name).has_value();
}

bool Catalog::hasTable(const QString& name, TableKind kind) const
{
    const std::optional<TableInfo> info = table(name);
    return info && info->kind == kind;
}

std::vector<ColumnInfo> Catalog::columns(const QString& table) const
{
    // Taken before the columns are read: if another connection changes the schema in between, the
    // list is kept under the older state, and the next call sees a newer one and reads again.
    const QString schema = schemaState(m_connection);
    ColumnCache& cache = m_connection.columnCache();
    if (const std::vector<ColumnInfo>* kept = cache.find(schema, table))
        return *kept;
    std::vector<ColumnInfo> result;
    const std::optional<TableInfo> info = this->table(table);
    if (!info) {
        // The empty list is kept as well, so repeated questions about a missing table skip the
        // lookup until the schema changes.
        cache.keep(schema, table, result);
        return result;
    }
    // table_xinfo lists generated columns too (hidden 2 and 3); hidden = 1
    // marks the hidden columns of virtual tables, which are not part of a row.
    Statement statement(m_connection, QStringLiteral(
        "SELECT cid, name, type, \"notnull\", dflt_value, pk, hidden FROM pragma_table_xinfo(?)"));
    statement.bind(1, Value(table));
    while (statement.step()) {
        if (statement.value(6).toLong() == 1)
            continue;
        ColumnInfo column;
        column.name = statement.value(1).toString();
        column.declaredType = statement.value(2).toString();
        column.type = fieldTypeFromDeclared(column.declaredType);
        column.size = declaredSize(column.declaredType);
        column.nullable = statement.value(3).toLong() == 0;
        column.defaultValue = statement.value(4).toString();
        column.primaryKeyOrder = statement.value(5).toLong();
        column.generated = statement.value(6).toLong() >= 2;
        if (info->kind == TableKind::Table)
            column.collation = declaredCollation(m_connection.handle(), table, column.name);
        result.push_back(column);
    }
    // Numbered after the hidden columns are left out, not taken from cid, so there are no gaps:
    // with the second of three columns hidden, the other two get 1 and 2.
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i].ordinal = int(i) + 1;
    cache.keep(schema, table, result);
    return result;
}

std::optional<ColumnInfo> Catalog::column(const QString& table, const QString& column) const
{
    for (const ColumnInfo& info : columns(table)) {
        if (sameIdentifier(info.name, column))
            return info;
    }
    return std::nullopt;
}

bool Catalog::hasColumn(const QString& table, const QString& column) const
{
    return this->column(table, column).has_value();
}

QStringList Catalog::primaryKey(const QString& table) const
{
    std::vector<ColumnInfo> keyColumns;
    for (const ColumnInfo& info : columns(table)) {
        if (info.primaryKeyOrder > 0)
            keyColumns.push_back(info);
    }
    // Key order can differ from column order: for columns a, b with PRIMARY KEY (b, a), b has
    // order 1 and a has order 2, so the result is b, a.
    std::sort(keyColumns.begin(), keyColumns.end(), [](const ColumnInfo& a, const ColumnInfo& b) {
        return a.primaryKeyOrder < b.primaryKeyOrder;
    });
    QStringList names;
    for (const ColumnInfo& info : keyColumns)
        names << info.name;
    return names;
}

void Catalog::dropTable(const QString& name)
{
    drop(name, TableKind::Table);
}

void Catalog::dropView(const QString& name)
{
    drop(name, TableKind::View);
}

void Catalog::drop(const QString& name, TableKind kind)
{
    // Looked up first because the kind must match and the statement uses the schema's own spelling
    // of the name.
    const std::optional<TableInfo> info = table(name);
    const bool isTable = kind == TableKind::Table;
    if (!info || info->kind != kind) {
        throw DbError(QStringLiteral("\"%1\" is no %2 of the database").arg(name, isTable ? "table" : "view"),
                      DbError::Misuse);
    }
    // A table name cannot be bound as a parameter, so it is quoted into the text. The column cache
    // needs no clearing here: the drop raises the schema version, and the next columns call
    // misses.
    m_connection.execute((isTable ? QStringLiteral("DROP TABLE ") : QStringLiteral("DROP VIEW "))
                         + quoteIdentifier(info->name));
}

} // namespace platform::db
