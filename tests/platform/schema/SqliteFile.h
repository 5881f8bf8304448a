/*
 * Opens an existing SQLite database and answers the questions schema tests ask of it: which tables
 * it has, their columns, keys and collations, and what a query returns. Queries with results go
 * through rows(), which prepares, binds, steps and converts each row into variants, and the
 * listing helpers are built on it. tryExecute() instead hands a failure back to the caller, so a
 * test can expect a constraint to refuse a statement. All methods share the one connection that
 * the constructor opens.
 */
#pragma once

#include <sqlite3.h>

#include <QString>

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// A minimal reader of one SQLite file for the schema tests, so they check the
// file exactly as make-installation left it.
class SqliteFile
{
public:
    using Value = std::variant<std::monostate, long long, double, std::string>;
    using Row = std::vector<Value>;

    // Throws when the file cannot be opened, so a constructed object has a usable connection.
    explicit SqliteFile(const QString& path)
    {
        sqlite3* handle = nullptr;
        // Without SQLITE_OPEN_CREATE a missing file is an error; otherwise a wrong path would
        // yield a new, empty database.
        const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
        // SQLite usually hands out a handle even when opening fails, and it must be closed too. It
        // is therefore owned before rc is looked at.
        db_.reset(handle);
        if (rc != SQLITE_OK)
            throw std::runtime_error("cannot open " + path.toStdString());
    }

    // Runs one statement with text parameters and returns every row.
    std::vector<Row> rows(const std::string& sql, const std::vector<Value>& params = {}) const
    {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("prepare failed: ") + sqlite3_errmsg(db_.get()) + " in " + sql);
        // From here the statement is finalized on every way out, including the throw after a
        // failed step.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
        // SQLite numbers parameters from 1, the vector from 0: params[0] fills the first question
        // mark.
        for (std::size_t i = 0; i < params.size(); ++i)
            bind(raw, static_cast<int>(i) + 1, params[i]);
        std::vector<Row> result;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            Row row;
            for (int c = 0; c < sqlite3_column_count(raw); ++c)
                row.push_back(column(raw, c));
            result.push_back(std::move(row));
        }
        // The loop ends on any code other than SQLITE_ROW; only SQLITE_DONE means that all rows
        // were read. Without this check a failure midway would pass for a shorter result.
        if (rc != SQLITE_DONE)
            throw std::runtime_error(std::string("step failed: ") + sqlite3_errmsg(db_.get()) + " in " + sql);
        return result;
    }

    // Runs a statement that returns nothing; false (with the message) when it fails.
    bool tryExecute(const std::string& sql, std::string* message = nullptr) const
    {
        char* error = nullptr;
        const bool ok = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
        // A successful call clears the caller's string, so no text from an earlier failure stays
        // in it.
        if (message)
            *message = error ? error : "";
        // sqlite3_exec allocates the message, so it is copied above and released here; freeing
        // null does nothing.
        sqlite3_free(error);
        return ok;
    }

    // Takes the first column of the first row and ignores the rest. No row, or a value of another
    // type, throws: MAX(x) over an empty table gives one row holding NULL, which is not an
    // integer, while COUNT(*) gives 0.
    long long integer(const std::string& sql, const std::vector<Value>& params = {}) const
    {
        const auto result = rows(sql, params);
        if (result.empty() || !std::holds_alternative<long long>(result.front().front()))
            throw std::runtime_error("no integer from " + sql);
        return std::get<long long>(result.front().front());
    }

    std::vector<std::string> tables() const
    {
        std::vector<std::string> names;
        for (const Row& row : rows("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"))
            names.push_back(std::get<std::string>(row[0]));
        return names;
    }

    struct ColumnInfo
    {
        std::string name;
        std::string declaredType;
        int keyPosition = 0; // 1-based position in the primary key, 0 when not a key column
    };

    std::vector<ColumnInfo> columns(const std::string& table) const
    {
        std::vector<ColumnInfo> result;
        for (const Row& row : rows("SELECT name, type, pk FROM pragma_table_info(?)", {table}))
            result.push_back({std::get<std::string>(row[0]), std::get<std::string>(row[1]),
                              static_cast<int>(std::get<long long>(row[2]))});
        return result;
    }

    std::vector<std::string> columnNames(const std::string& table) const
    {
        std::vector<std::string> names;
        for (const ColumnInfo& column : columns(table))
            names.push_back(column.name);
        return names;
    }

    // Gives the key columns in key order, which may differ from table order: for columns a, b with
    // PRIMARY KEY (b, a), a has position 2 and b position 1, so the result is b, a. A table
    // without a declared key gives an empty list.
    std::vector<std::string> keyColumns(const std::string& table) const
    {
        std::vector<ColumnInfo> all = columns(table);
        std::vector<std::string> keys;
        for (std::size_t position = 1; position <= all.size(); ++position)
            for (const ColumnInfo& column : all)
                if (column.keyPosition == static_cast<int>(position))
                    keys.push_back(column.name);
        return keys;
    }

    // The collating sequence the column compares with ("BINARY", "NOCASE", ...).
    std::string collation(const std::string& table, const std::string& column) const
    {
        const char* type = nullptr;
        const char* collating = nullptr;
        if (sqlite3_table_column_metadata(db_.get(), nullptr, table.c_str(), column.c_str(), &type, &collating,
                                          nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error("no metadata for " + table + "." + column);
        // SQLite owns this text, so the caller gets a copy.
        return collating ? collating : "";
    }

private:
    static void bind(sqlite3_stmt* statement, int index, const Value& value)
    {
        if (const auto* number = std::get_if<long long>(&value))
            sqlite3_bind_int64(statement, index, *number);
        else if (const auto* real = std::get_if<double>(&value))
            sqlite3_bind_double(statement, index, *real);
        else if (const auto* text = std::get_if<std::string>(&value))
            sqlite3_bind_text(statement, index, text->c_str(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(statement, index);
    }

    static Value column(sqlite3_stmt* statement, int index)
    {
        // The type is asked before the value is read, because a converting read may change what
        // SQLite reports. Text and blobs both take the default branch and come back as a string.
        switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER:
            return static_cast<long long>(sqlite3_column_int64(statement, index));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, index);
        case SQLITE_NULL:
            return std::monostate{};
        default:
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, index)));
        }
    }

    struct Closer
    {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    std::unique_ptr<sqlite3, Closer> db_;
};
