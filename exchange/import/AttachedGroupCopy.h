#pragma once

#include "platform/db/FieldType.h"
#include "platform/value/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform::db {
class Connection;
class Statement;
struct ColumnInfo;
} // namespace platform::db

namespace exchange {

// A group's rows of one table written straight from the certified file,
// attached to the local connection for the import: one statement counts the
// group's rows and those that exist locally, one more adds and overwrites
// them all, in the order the file gives them (the order, row ids and values
// of writing them one by one).
//
// Only tables whose rows come out the same as written one by one are copied
// so (see copiesTable); the import writes the others row by row. Attaching
// needs the local connection outside a transaction: create the object before
// the merge's transaction and drop it after that transaction ended.
class AttachedGroupCopy {
public:
    // Attaches the file's database; attached() tells whether that worked.
    AttachedGroupCopy(platform::db::Connection& local, platform::db::Connection& file);
    ~AttachedGroupCopy(); // detaches
    AttachedGroupCopy(const AttachedGroupCopy&) = delete;
    AttachedGroupCopy& operator=(const AttachedGroupCopy&) = delete;

    bool attached() const { return m_attached; }
    // The file's table as statements on the local connection name it.
    static QString fileTable(const QString& table);

    // True when the table's rows may be copied as a set: it is keyed alike
    // in both databases, no file row lacks a key value, no local trigger
    // watches the table, and every value of the file's table reads and binds
    // back unchanged (as a recordset reads it and a statement binds it). For
    // a wide row (`wide`, written in slices of columns one by one) also: the
    // table has further columns, no CHECK constraint, and no further column
    // that must not be null without a default. Decided once per table.
    bool copiesTable(const QString& table, const QStringList& columns, const QStringList& key, bool wide);

    struct Counts {
        int rows = 0;    // the group's rows in the file
        int existed = 0; // of those, the rows the local table has by their key
    };
    // The group's rows of the file table, selected by `where` (column
    // conditions of the file's table, parameters `params`).
    Counts count(const QString& table, const QStringList& key, const QString& where, const std::vector<platform::Value>& params);
    // Adds the group's rows the local table lacks and overwrites the others
    // (every column; for a wide row the columns besides the key). Throws
    // DbError when the database refuses a row: the database then undid the
    // statement, and the rows can be written one by one instead. Throws
    // std::runtime_error when another number of rows than expectedRows was
    // written (the caller's savepoint undoes the group).
    void write(const QString& table, const QStringList& columns, const QStringList& key, bool wide, const QString& where,
               const std::vector<platform::Value>& params, int expectedRows);

    // Adds and overwrites the rows of every group of a program at once, the
    // groups held in ProgramGroups and selected by the columns
    // `selectionColumns`, in one statement; returns the rows written (added
    // or overwritten). Throws DbError when the database refuses a row: the
    // database then undid the statement.
    int writeProgram(const QString& table, const QStringList& columns, const QStringList& key, bool wide,
                     const QStringList& selectionColumns);

    // Writes the columns `setNames` of the file's rows of `table` selected by
    // `where` (" WHERE ...", or empty for every row) by their key columns
    // `keyNames`, in one statement: a row the local table lacks is added
    // with its key and those columns. Only for a table copiesTable accepts.
    // Throws DbError when the database refuses a row.
    void writeColumns(const QString& table, const QStringList& keyNames, const QStringList& setNames, const QString& where,
                      const std::vector<platform::Value>& params);

    // Runs a statement on the attached file whose text stays the same for the
    // run (a static string: it is found by where its text lies, without
    // hashing it), prepared once; returns the rows changed. Throws DbError.
    int runKept(const QString& sql, const std::vector<platform::Value>& params);

private:
    // Also false when a file row lacks a value of a `key` column: one read of
    // the file's rows answers both. `columns` and `localColumns`: the
    // table's columns in the file and in the local database.
    bool valuesReadBackUnchanged(const QString& table, const QStringList& key,
        const std::vector<platform::db::ColumnInfo>& columns, const std::vector<platform::db::ColumnInfo>& localColumns);
    // The file's table joined to the program's groups (`g`, the file's rows `f`).
    static QString programSource(const QString& table, const QStringList& selectionColumns);
    // The statement adding and overwriting rows of `source` (file columns
    // named with `prefix`) that meet `where`.
    QString upsertText(const QString& table, const QStringList& columns, const QStringList& key, bool wide,
                       const QString& source, const QString& prefix, const QString& where) const;
    // The field type a recordset gives the file column (columns of copied tables only).
    platform::db::FieldType typeOf(const QString& table, const QString& column) const;

    platform::db::Connection& m_local;
    platform::db::Connection& m_file;
    bool m_attached = false;
    QHash<QString, bool> m_copies;         // by upper-case table name and width
    QHash<QString, bool> m_copiesAsNamed[2]; // the same by the name as asked for, narrow and wide
    // The field types of the file's columns, by upper-case table name and
    // folded column name (platform::db::foldedIdentifier).
    QHash<QString, QHash<QString, platform::db::FieldType>> m_types;
    // Prepared once per table and selection, for the run (finalized before detaching).
    QHash<QString, std::shared_ptr<platform::db::Statement>> m_counts; // by upper-case table name and selection
    QHash<QString, std::shared_ptr<platform::db::Statement>> m_writes; // by upper-case table name, width and selection
    struct Kept {
        QString sql;
        std::shared_ptr<platform::db::Statement> statement;
    };
    QHash<const QChar*, Kept> m_kept; // of runKept, by where their text lies
};

} // namespace exchange
