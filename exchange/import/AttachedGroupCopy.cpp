#include "exchange/import/AttachedGroupCopy.h"

#include "exchange/import/ProgramGroups.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldType.h"
#include "platform/db/Identifier.h"
#include "platform/db/RowTestFunctions.h"
#include "platform/db/Statement.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace exchange {

namespace {

using platform::Value;
using platform::db::FieldType;
using platform::db::quoteIdentifier;

// The schema name the file is attached under.
const QString File = QStringLiteral("certified_file");

QString localTable(const QString& table)
{
    return QStringLiteral("main.") + quoteIdentifier(table);
}

// The same names in the same order, as SQLite matches names.
bool sameNames(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!platform::db::sameIdentifier(a[i], b[i]))
            return false;
    }
    return true;
}

bool hasTextAffinity(const QString& declared)
{
    const QString upper = declared.toUpper();
    return !upper.contains(QLatin1String("INT"))
        && (upper.contains(QLatin1String("CHAR")) || upper.contains(QLatin1String("CLOB")) || upper.contains(QLatin1String("TEXT")));
}

// The test of values_pass (see RowTestFunctions) that a stored value of a
// column passes when a recordset reads it into the value readBack gives, or
// none when every stored value does: a numeric column holds numbers only (the
// check refused the file otherwise), a column of text affinity holds no
// number; a date text is read as a date and bound back in the stored form,
// so a text comes back as it is only in that form, empty or reading as no date.
std::optional<char> readBackTest(FieldType type, const QString& declared)
{
    switch (type) {
    case FieldType::Boolean:
    case FieldType::Long:
    case FieldType::Double:
    case FieldType::Variant:
        return std::nullopt;
    case FieldType::Text:
        if (hasTextAffinity(declared))
            return std::nullopt;
        return 't'; // a number is read as its text
    case FieldType::Date:
        return 'd';
    }
    return std::nullopt;
}

// The names of the primary key's columns in key order (as Catalog::primaryKey
// gives them), from the columns read already.
QStringList primaryKeyOf(const std::vector<platform::db::ColumnInfo>& columns)
{
    std::vector<const platform::db::ColumnInfo*> keyColumns;
    for (const platform::db::ColumnInfo& column : columns) {
        if (column.primaryKeyOrder > 0)
            keyColumns.push_back(&column);
    }
    std::sort(keyColumns.begin(), keyColumns.end(), [](const platform::db::ColumnInfo* a, const platform::db::ColumnInfo* b) {
        return a->primaryKeyOrder < b->primaryKeyOrder;
    });
    QStringList names;
    for (const platform::db::ColumnInfo* column : keyColumns)
        names << column->name;
    return names;
}

// The value a recordset reads from a stored one and a statement binds back,
// for the values that pass readBackTest: a yes/no column's number is
// read as true or false and bound as -1 or 0; a blob of a text column is read
// as its text; every other value as stored.
QString readBack(const QString& column, FieldType type)
{
    switch (type) {
    case FieldType::Boolean:
        return QStringLiteral("CASE WHEN %1 IS NULL THEN NULL WHEN %1 <> 0 THEN -1 ELSE 0 END").arg(column);
    case FieldType::Text:
    case FieldType::Variant:
        return QStringLiteral("CASE WHEN typeof(%1) = 'blob' THEN CAST(%1 AS TEXT) ELSE %1 END").arg(column);
    case FieldType::Long:
    case FieldType::Double:
    case FieldType::Date:
        break;
    }
    return column;
}

} // namespace

QString AttachedGroupCopy::fileTable(const QString& table)
{
    return File + QLatin1Char('.') + quoteIdentifier(table);
}

AttachedGroupCopy::AttachedGroupCopy(platform::db::Connection& local, platform::db::Connection& file)
    : m_local(local)
    , m_file(file)
{
    if (local.inTransaction() || file.path().isEmpty())
        return;
    try {
        // Read-only: no statement here can write the file, so none of its
        // triggers or foreign-key actions can run on the local connection,
        // whose own triggers stay on.
        local.attachReadOnly(file.path(), File);
        m_attached = true;
    } catch (const platform::db::DbError&) {
        // The rows are written one by one.
    }
}

AttachedGroupCopy::~AttachedGroupCopy()
{
    m_counts.clear();
    m_writes.clear();
    m_kept.clear();
    if (!m_attached)
        return;
    ProgramGroups::drop(m_local);
    try {
        m_local.execute(QStringLiteral("DETACH DATABASE ") + File);
    } catch (const platform::db::DbError&) {
        // A connection closed meanwhile has nothing attached any more.
    }
}

bool AttachedGroupCopy::copiesTable(const QString& table, const QStringList& columns, const QStringList& key, bool wide)
{
    if (!m_attached)
        return false;
    QHash<QString, bool>& asNamed = m_copiesAsNamed[wide ? 1 : 0];
    if (const auto named = asNamed.constFind(table); named != asNamed.constEnd())
        return *named;
    const QString id = table.toUpper() + (wide ? QStringLiteral("\nwide") : QString());
    if (const auto found = m_copies.constFind(id); found != m_copies.constEnd()) {
        asNamed.insert(table, *found);
        return *found;
    }
    bool copies = false;
    try {
        // Each database's columns are read once for every question below.
        const std::vector<platform::db::ColumnInfo> fileColumns = platform::db::Catalog(m_file).columns(table);
        QStringList fileNames;
        QHash<QString, FieldType> types;
        for (const platform::db::ColumnInfo& column : fileColumns) {
            fileNames << column.name;
            types.insert(platform::db::foldedIdentifier(column.name), platform::db::fieldTypeFromDeclared(column.declaredType));
        }
        m_types.insert(table.toUpper(), types);
        copies = !key.isEmpty() && sameNames(fileNames, columns) && sameNames(primaryKeyOf(fileColumns), key)
            && m_local
                   .scalar(QStringLiteral("SELECT 1 FROM main.sqlite_schema WHERE lower(type) = 'trigger' AND tbl_name = ? "
                                          "COLLATE NOCASE"),
                       {table})
                   .isNull();
        std::vector<platform::db::ColumnInfo> localColumns;
        if (copies)
            localColumns = platform::db::Catalog(m_local).columns(table);
        if (copies && wide) {
            int further = 0;
            for (const platform::db::ColumnInfo& column : localColumns) {
                if (platform::db::containsIdentifier(key, column.name))
                    continue;
                ++further;
                if (!column.nullable && column.defaultValue.isEmpty())
                    copies = false;
            }
            const QString sql = m_local
                                    .scalar(QStringLiteral("SELECT sql FROM main.sqlite_schema WHERE lower(type) = 'table' "
                                                           "AND name = ? COLLATE NOCASE"),
                                        {table})
                                    .toString();
            if (further == 0 || sql.contains(QLatin1String("CHECK"), Qt::CaseInsensitive))
                copies = false;
        }
        copies = copies && valuesReadBackUnchanged(table, key, fileColumns, localColumns);
    } catch (const platform::db::DbError& failure) {
        // A table the questions cannot be asked of goes row by row; a
        // database that failed ends the import.
        if (failure.endsItsUnit())
            throw;
        copies = false;
    }
    m_copies.insert(id, copies);
    asNamed.insert(table, copies);
    return copies;
}

bool AttachedGroupCopy::valuesReadBackUnchanged(const QString& table, const QStringList& key,
    const std::vector<platform::db::ColumnInfo>& columns, const std::vector<platform::db::ColumnInfo>& localColumns)
{
    if (columns.empty() || columns.size() != localColumns.size())
        return false;
    // The tests of values_pass each row's values must pass, one letter a value.
    QString tests;
    QStringList values;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const platform::db::ColumnInfo& column = columns[i];
        // Typed alike in both, as SQLite reads a declared type (the check's numeric
        // test went by the local types).
        if (!platform::db::sameIdentifier(column.declaredType, localColumns[i].declaredType))
            return false;
        const QString name = quoteIdentifier(column.name);
        // Key columns that must not be null hold none.
        if (column.nullable && platform::db::containsIdentifier(key, column.name)) {
            tests += QLatin1Char('k');
            values << name;
        }
        const FieldType type = platform::db::fieldTypeFromDeclared(column.declaredType);
        if (const std::optional<char> test = readBackTest(type, column.declaredType)) {
            tests += QLatin1Char(*test);
            values << name;
        }
    }
    if (values.isEmpty())
        return true;
    // One read of the file's rows, stopping at the first row that fails; a
    // call tests as many values as it takes.
    platform::db::addRowTestFunctions(m_local);
    const qsizetype perCall = platform::db::RowTestMostArguments - 1;
    QStringList fails;
    for (qsizetype i = 0; i < values.size(); i += perCall) {
        fails << QStringLiteral("NOT values_pass('%1', %2)")
                     .arg(tests.mid(i, perCall), values.mid(i, perCall).join(QStringLiteral(", ")));
    }
    return m_local
        .scalar(QStringLiteral("SELECT 1 FROM ") + fileTable(table) + QStringLiteral(" WHERE ")
            + fails.join(QStringLiteral(" OR ")) + QStringLiteral(" LIMIT 1"))
        .isNull();
}

FieldType AttachedGroupCopy::typeOf(const QString& table, const QString& column) const
{
    return m_types.value(table.toUpper()).value(platform::db::foldedIdentifier(column), FieldType::Variant);
}

AttachedGroupCopy::Counts AttachedGroupCopy::count(const QString& table, const QStringList& key, const QString& where,
                                                   const std::vector<Value>& params)
{
    const QString id = table.toUpper() + QLatin1Char('\n') + where;
    auto statement = m_counts.find(id);
    if (statement == m_counts.end()) {
        QStringList match;
        for (const QString& name : key)
            match << QStringLiteral("l.") + quoteIdentifier(name) + QStringLiteral(" = ")
                    + readBack(QStringLiteral("f.") + quoteIdentifier(name), typeOf(table, name));
        statement = m_counts.insert(id, std::make_shared<platform::db::Statement>(m_local,
            QStringLiteral("SELECT count(*), coalesce(sum(EXISTS (SELECT 1 FROM ") + localTable(table)
                + QStringLiteral(" AS l WHERE ") + match.join(QStringLiteral(" AND ")) + QStringLiteral(")), 0) FROM ")
                + fileTable(table) + QStringLiteral(" AS f WHERE ") + where));
    }
    platform::db::Statement& counting = **statement;
    counting.reset();
    counting.bindAll(params);
    Counts counts;
    if (counting.step()) {
        counts.rows = int(counting.value(0).toLong());
        counts.existed = int(counting.value(1).toLong());
    }
    counting.reset();
    return counts;
}

QString AttachedGroupCopy::upsertText(const QString& table, const QStringList& columns, const QStringList& key, bool wide,
                                      const QString& source, const QString& prefix, const QString& where) const
{
    QStringList names;
    QStringList values;
    QStringList keys;
    QStringList assignments;
    for (const QString& name : columns) {
        names << quoteIdentifier(name);
        values << readBack(prefix + quoteIdentifier(name), typeOf(table, name));
    }
    for (const QString& name : key)
        keys << quoteIdentifier(name);
    // One by one, an existing row is updated in every column (a wide
    // row: in every column besides its key).
    for (const QString& name : columns) {
        if (!wide || !platform::db::containsIdentifier(key, name))
            assignments << quoteIdentifier(name) + QStringLiteral(" = excluded.") + quoteIdentifier(name);
    }
    return QStringLiteral("INSERT INTO ") + localTable(table) + QStringLiteral(" (") + names.join(QStringLiteral(", "))
        + QStringLiteral(") SELECT ") + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + source
        + QStringLiteral(" WHERE ") + where + QStringLiteral(" ON CONFLICT (") + keys.join(QStringLiteral(", "))
        + (assignments.isEmpty() ? QStringLiteral(") DO NOTHING")
                                 : QStringLiteral(") DO UPDATE SET ") + assignments.join(QStringLiteral(", ")));
}

void AttachedGroupCopy::write(const QString& table, const QStringList& columns, const QStringList& key, bool wide,
                              const QString& where, const std::vector<Value>& params, int expectedRows)
{
    const QString id = table.toUpper() + (wide ? QStringLiteral("\nwide\n") : QStringLiteral("\n")) + where;
    auto statement = m_writes.find(id);
    if (statement == m_writes.end())
        statement = m_writes.insert(id, std::make_shared<platform::db::Statement>(
            m_local, upsertText(table, columns, key, wide, fileTable(table), QString(), where)));
    platform::db::Statement& writing = **statement;
    const int written = writing.run(params);
    writing.reset();
    if (written != expectedRows) {
        // Every row selected is added or overwritten, so this cannot be the
        // count's rows unless the tables changed in between: the group fails
        // (and its savepoint undoes it) instead of counting wrongly.
        throw std::runtime_error(QStringLiteral("%1 of %2 rows of %3 were written").arg(written).arg(expectedRows).arg(table)
                                     .toStdString());
    }
}

QString AttachedGroupCopy::programSource(const QString& table, const QStringList& selectionColumns)
{
    // The groups first, in their order: each group's rows come as its own
    // statement gives them, one group after the other.
    return ProgramGroups::GroupsTable + QStringLiteral(" AS g CROSS JOIN ") + fileTable(table) + QStringLiteral(" AS f ON ")
        + ProgramGroups::matching(QStringLiteral("f"), selectionColumns);
}

int AttachedGroupCopy::writeProgram(const QString& table, const QStringList& columns, const QStringList& key, bool wide,
                                    const QStringList& selectionColumns)
{
    const QString id = table.toUpper() + (wide ? QStringLiteral("\nwide") : QString()) + QStringLiteral("\nprogram\n")
        + selectionColumns.join(QLatin1Char('\n'));
    auto statement = m_writes.find(id);
    if (statement == m_writes.end())
        statement = m_writes.insert(id, std::make_shared<platform::db::Statement>(m_local,
            upsertText(table, columns, key, wide, programSource(table, selectionColumns), QStringLiteral("f."),
                QStringLiteral("true"))));
    platform::db::Statement& writing = **statement;
    const int written = writing.run({});
    writing.reset();
    return written;
}

void AttachedGroupCopy::writeColumns(const QString& table, const QStringList& keyNames, const QStringList& setNames,
                                     const QString& where, const std::vector<Value>& params)
{
    QStringList names;
    QStringList values;
    QStringList keys;
    QStringList assignments;
    for (const QString& name : keyNames + setNames) {
        names << quoteIdentifier(name);
        values << readBack(quoteIdentifier(name), typeOf(table, name));
    }
    for (const QString& name : keyNames)
        keys << quoteIdentifier(name);
    for (const QString& name : setNames)
        assignments << quoteIdentifier(name) + QStringLiteral(" = excluded.") + quoteIdentifier(name);
    m_local.execute(QStringLiteral("INSERT INTO ") + localTable(table) + QStringLiteral(" (") + names.join(QStringLiteral(", "))
            + QStringLiteral(") SELECT ") + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + fileTable(table)
            + (where.isEmpty() ? QStringLiteral(" WHERE true") : where) + QStringLiteral(" ON CONFLICT (")
            + keys.join(QStringLiteral(", ")) + QStringLiteral(") DO UPDATE SET ") + assignments.join(QStringLiteral(", ")),
        params);
}

int AttachedGroupCopy::runKept(const QString& sql, const std::vector<Value>& params)
{
    auto kept = m_kept.find(sql.constData());
    if (kept == m_kept.end() || kept->sql != sql)
        kept = m_kept.insert(sql.constData(), {sql, std::make_shared<platform::db::Statement>(m_local, sql)});
    platform::db::Statement& statement = *kept->statement;
    const int changed = statement.run(params);
    // Holds no read lock nor bound values between runs.
    statement.reset();
    statement.clearBindings();
    return changed;
}

} // namespace exchange
