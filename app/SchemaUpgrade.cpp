#include "app/SchemaUpgrade.h"

#include "app/SchemaTables.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseBackup.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"
#include "platform/files/SyncFolder.h"
#include "platform/files/WriteAll.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>

#include <unistd.h>

namespace app {

using platform::Value;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::quoteIdentifier;

namespace {

constexpr int SqliteFull = 13; // SQLite's result code of a full disk (DbError::isDiskFull)

// The first "<file>.before-<version>[.n]" that does not exist yet.
QString freeCopyPath(const QString& databaseFile, int fromVersion)
{
    const QString base = databaseFile + QStringLiteral(".before-") + QString::number(fromVersion);
    QString path = base;
    for (int n = 1; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = base + QLatin1Char('.') + QString::number(n);
    return path;
}

[[noreturn]] void cannotWriteOut(const QString& path, int error)
{
    throw DbError(QStringLiteral("cannot write out %1: %2").arg(path, platform::files::causeOf(error)),
        error == ENOSPC || error == EDQUOT ? SqliteFull : DbError::Misuse);
}

// The copy is the user's way back: on the disk before the database changes,
// and under its name only once it is whole. It is made under a hidden scratch
// name beside it (where a killed start left one, it is made anew), synced,
// renamed to its name, and the folder synced.
void makeCopy(const QString& databaseFile, const QString& copy)
{
    const QFileInfo info(copy);
    const QString scratch = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".copying");
    QFile::remove(scratch);
    platform::db::backupDatabase(databaseFile, scratch);
    auto removeScratch = qScopeGuard([&scratch] { QFile::remove(scratch); });
    {
        QFile file(scratch);
        if (!file.open(QIODevice::ReadOnly))
            throw DbError(QStringLiteral("cannot write out %1: %2").arg(copy, file.errorString()), DbError::Misuse);
        if (::fsync(file.handle()) != 0)
            cannotWriteOut(copy, errno);
    }
    if (::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(copy).constData()) != 0)
        cannotWriteOut(copy, errno);
    removeScratch.dismiss();
    if (const int error = platform::files::syncFolder(info.absolutePath())) {
        QFile::remove(copy);
        cannotWriteOut(copy, error);
    }
}

QStringList column(Connection& connection, const QString& sql, const std::vector<Value>& params = {})
{
    QStringList values;
    const auto rows = connection.query(sql, params);
    for (; !rows->eof(); rows->moveNext())
        values.append(rows->value(0).toString());
    return values;
}

QStringList columnsOf(Connection& connection, const QString& schema, const QString& table)
{
    return column(connection, QStringLiteral("SELECT name FROM pragma_table_info(?, ?) ORDER BY cid"),
        {Value(table), Value(schema)});
}

QString columnList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(quoteIdentifier(name));
    return quoted.join(QStringLiteral(", "));
}

bool containsName(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

struct SchemaObject {
    QString type;
    QString name;
    QString sql;
};

std::vector<SchemaObject> objectsOf(Connection& connection, const QString& schema)
{
    std::vector<SchemaObject> objects;
    const auto rows = connection.query(
        QStringLiteral("SELECT type, name, sql FROM %1.sqlite_schema "
                       "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid")
            .arg(schema));
    for (; !rows->eof(); rows->moveNext())
        objects.push_back({rows->value(0).toString(), rows->value(1).toString(), rows->value(2).toString()});
    return objects;
}

bool holdsNoRows(const SchemaObject& object)
{
    return object.type == QLatin1String("view") || object.type == QLatin1String("trigger");
}

// Lays a table out anew as the schema has it, its rows kept column by column.
void relayTable(Connection& connection, const SchemaObject& table, const QStringList& installedColumns)
{
    const QString quoted = quoteIdentifier(table.name);
    const QString aside = quoteIdentifier(table.name + QStringLiteral("__before_upgrade"));
    connection.execute(QStringLiteral("ALTER TABLE main.%1 RENAME TO %2").arg(quoted, aside));
    connection.execute(table.sql);
    const QString columns = columnList(installedColumns);
    connection.execute(
        QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM main.%3").arg(quoted, columns, aside));
    connection.execute(QStringLiteral("DROP TABLE main.%1").arg(aside));
}

bool sameColumns(const QStringList& installed, const QStringList& wanted)
{
    bool same = installed.size() == wanted.size();
    for (qsizetype c = 0; same && c < installed.size(); ++c)
        same = installed[c].compare(wanted[c], Qt::CaseInsensitive) == 0;
    return same;
}

// Creates or lays out anew every table of the schema; the names of the tables
// created are returned (they received the shipped rows whole).
QStringList upgradeTables(Connection& connection, const std::vector<SchemaObject>& schema)
{
    QStringList created;
    for (const SchemaObject& table : schema) {
        if (table.type != QLatin1String("table"))
            continue;
        const QStringList installed = columnsOf(connection, QStringLiteral("main"), table.name);
        if (installed.isEmpty()) {
            connection.execute(table.sql);
            connection.execute(QStringLiteral("INSERT INTO main.%1 SELECT * FROM fresh.%1")
                                   .arg(quoteIdentifier(table.name)));
            created.append(table.name);
            continue;
        }
        const QStringList wanted = columnsOf(connection, QStringLiteral("fresh"), table.name);
        if (sameColumns(installed, wanted))
            continue;
        for (const QString& name : installed) {
            if (!containsName(wanted, name))
                throw DbError(QStringLiteral("table %1 has a column %2 that the schema does not know")
                                  .arg(table.name, name),
                    DbError::Misuse);
        }
        relayTable(connection, table, installed);
    }
    return created;
}

bool hasKey(Connection& connection, const QString& table)
{
    return connection
               .scalar(QStringLiteral("SELECT (SELECT count(*) FROM pragma_table_info(?1) WHERE pk > 0) "
                                      "+ (SELECT count(*) FROM pragma_index_list(?1) WHERE \"unique\")"),
                   {Value(table)})
               .toLong()
        > 0;
}

// The shipped rows of reference tables that existed before, where their key is missing.
void addShippedReferenceRows(
    Connection& connection, const std::vector<SchemaObject>& schema, const QStringList& created)
{
    const QString list = QStringLiteral("REFERENCE_TABLES");
    const auto addRows = [&](const QString& table) {
        if (containsName(created, table) || !hasKey(connection, table))
            return;
        const QString columns = columnList(columnsOf(connection, QStringLiteral("fresh"), table));
        connection.execute(QStringLiteral("INSERT OR IGNORE INTO main.%1 (%2) SELECT %2 FROM fresh.%1")
                               .arg(quoteIdentifier(table), columns));
    };
    addRows(list);
    const QStringList referenceTables =
        column(connection, QStringLiteral("SELECT TABLE_NAME FROM main.REFERENCE_TABLES"));
    for (const SchemaObject& table : schema) {
        if (table.type == QLatin1String("table") && containsName(referenceTables, table.name)
            && table.name.compare(list, Qt::CaseInsensitive) != 0)
            addRows(table.name);
    }
}

void applySchema(Connection& connection)
{
    // Views and triggers hold no rows: they are dropped first, so that no
    // table change trips over them, and made anew from the schema at the end.
    for (const SchemaObject& object : objectsOf(connection, QStringLiteral("main"))) {
        if (holdsNoRows(object)) // a view's triggers go with it
            connection.execute(
                QStringLiteral("DROP %1 IF EXISTS main.%2").arg(object.type.toUpper(), quoteIdentifier(object.name)));
    }
    const std::vector<SchemaObject> schema = objectsOf(connection, QStringLiteral("fresh"));
    const QStringList created = upgradeTables(connection, schema);
    const QStringList indexes =
        column(connection, QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type = 'index'"));
    for (const SchemaObject& object : schema) {
        if (object.type == QLatin1String("index") && !containsName(indexes, object.name))
            connection.execute(object.sql);
    }
    addShippedReferenceRows(connection, schema, created);
    for (const SchemaObject& object : schema) {
        if (holdsNoRows(object))
            connection.execute(object.sql);
    }
    connection.execute(QStringLiteral("PRAGMA main.user_version = %1").arg(schemaVersion()));
}

double number(Connection& connection, const QString& sql, const std::vector<Value>& params = {})
{
    return connection.scalar(sql, params).toDouble();
}

double databaseBytes(Connection& connection, const QString& schema)
{
    return number(connection, QStringLiteral("PRAGMA %1.page_count").arg(schema))
        * number(connection, QStringLiteral("PRAGMA %1.page_size").arg(schema));
}

// The pages of a table of the user's database and of its indexes, in bytes.
double tableBytes(Connection& connection, const QString& table)
{
    return number(connection,
        QStringLiteral("SELECT CAST(ifnull(sum(pgsize), 0) AS REAL) FROM dbstat('main') WHERE name IN "
                       "(SELECT name FROM main.sqlite_schema WHERE tbl_name = ?1 COLLATE NOCASE)"),
        {Value(table)});
}

// The bytes SQLite stores for a value of the column: a number in the fewest
// bytes that hold it, a text or blob its length.
QString storedBytes(const QString& column)
{
    return QStringLiteral("CASE typeof(%1) WHEN 'null' THEN 0 WHEN 'real' THEN 8 WHEN 'integer' THEN "
                          "CASE WHEN abs(%1) < 128 THEN 1 WHEN abs(%1) < 32768 THEN 2 WHEN abs(%1) < 8388608 THEN 3 "
                          "WHEN abs(%1) < 2147483648 THEN 4 ELSE 8 END "
                          "ELSE length(CAST(%1 AS BLOB)) END")
        .arg(column);
}

// What an index of the schema takes when it is made over the rows of the
// user's table: per row its values, the row's id and the record's framing
// (the record's header, the cell's size and its pointer), on pages that such
// a build fills, with a tenth more for pages not quite full and the pages
// above the leaves.
double newIndexBytes(Connection& connection, const SchemaObject& index, const QString& table)
{
    QStringList sizes;
    for (const QString& name : column(connection,
             QStringLiteral("SELECT ifnull(name, '') FROM pragma_index_info(?, 'fresh')"), {Value(index.name)}))
        sizes.append(name.isEmpty() ? QStringLiteral("8") : storedBytes(quoteIdentifier(name)));
    sizes.append(storedBytes(QStringLiteral("_rowid_")));
    sizes.append(QString::number(sizes.size() + 6));
    const double bytes = number(connection,
        QStringLiteral("SELECT CAST(ifnull(sum(%1), 0) AS REAL) FROM main.%2")
            .arg(sizes.join(QStringLiteral(" + ")), quoteIdentifier(table)));
    return bytes * 1.1;
}

// The free space the upgrade needs beside the database: the copy, and what
// the transaction writes twice, into the write-ahead log and then into the
// file: the tables it creates (at most the schema's own database), the tables
// it lays out anew (whose old pages are also overwritten as they are freed)
// and the indexes it makes (whose rows are also sorted in a temporary file,
// on the same disk where the temporary folder is). Read before any change,
// or after a change was rolled back.
qint64 spaceNeeded(Connection& connection)
{
    const double pageSize = number(connection, QStringLiteral("PRAGMA main.page_size"));
    double changes = 2 * databaseBytes(connection, QStringLiteral("fresh"));
    const std::vector<SchemaObject> schema = objectsOf(connection, QStringLiteral("fresh"));
    QStringList relaid;
    for (const SchemaObject& table : schema) {
        if (table.type != QLatin1String("table"))
            continue;
        const QStringList installed = columnsOf(connection, QStringLiteral("main"), table.name);
        if (installed.isEmpty() || sameColumns(installed, columnsOf(connection, QStringLiteral("fresh"), table.name)))
            continue;
        relaid.append(table.name);
        changes += 3 * tableBytes(connection, table.name);
    }
    const QStringList indexes =
        column(connection, QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type = 'index'"));
    const QStringList tables =
        column(connection, QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type = 'table'"));
    for (const SchemaObject& index : schema) {
        if (index.type != QLatin1String("index"))
            continue;
        const QString table = connection
                                  .scalar(QStringLiteral("SELECT tbl_name FROM fresh.sqlite_schema WHERE name = ?"),
                                      {Value(index.name)})
                                  .toString();
        if (containsName(tables, table) && (!containsName(indexes, index.name) || containsName(relaid, table)))
            changes += 3 * newIndexBytes(connection, index, table);
    }
    // Each page in the log has a frame header of 24 bytes.
    changes *= 1 + 24 / pageSize;
    return qint64(std::ceil(databaseBytes(connection, QStringLiteral("main")) + changes));
}

// The user_version of the database file, or -1 when it cannot be read.
int versionOf(const QString& databaseFile)
{
    try {
        Connection connection;
        connection.open(databaseFile);
        return connection.scalar(QStringLiteral("PRAGMA user_version")).toLong();
    } catch (const DbError&) {
        return -1;
    }
}

} // namespace

SchemaUpgradeError::SchemaUpgradeError(const DbError& cause, qint64 spaceNeeded, const QString& folder)
    : DbError(cause.message(), cause.code(), cause.sql())
    , m_spaceNeeded(spaceNeeded)
    , m_folder(folder)
{
}

bool SchemaUpgradeError::outOfSpace() const { return isDiskFull(); }

QString upgradeSchema(const QString& databaseFile, int fromVersion)
{
    // The schema is built in a scratch database of its own, which the
    // upgrade reads beside the user's.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw SchemaUpgradeError(
            DbError(QStringLiteral("cannot make a temporary folder: ") + scratch.errorString(), DbError::Misuse), 0,
            QString());
    const QString freshFile = scratch.filePath(QStringLiteral("schema.db"));
    try {
        Connection fresh;
        fresh.open(freshFile, platform::db::OpenMode::CreateIfMissing);
        platform::db::TransactionGuard guard(fresh);
        fresh.executeScript(schemaScript());
        guard.commit();
    } catch (const DbError& error) {
        throw SchemaUpgradeError(error, 0, QFileInfo(scratch.path()).absolutePath());
    }

    const QString folder = QFileInfo(databaseFile).absolutePath();
    Connection connection;
    QString copy;
    bool copyMade = false;
    try {
        connection.open(databaseFile);
        // A table laid out anew is renamed aside and dropped: no key of another
        // table may act on that, nor follow it to its name aside.
        connection.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        connection.execute(QStringLiteral("PRAGMA legacy_alter_table = ON"));
        connection.execute(QStringLiteral("ATTACH DATABASE ? AS fresh"), {Value(freshFile)});

        copy = freeCopyPath(databaseFile, fromVersion);
        makeCopy(databaseFile, copy);
        copyMade = true;

        platform::db::TransactionGuard guard(connection);
        applySchema(connection);
        guard.commit();
    } catch (const DbError& error) {
        // Rolled back by now: the database is as it was, unless its commit
        // reached the disk after all, which its version tells.
        qint64 need = 0;
        if (error.isDiskFull()) {
            try {
                need = spaceNeeded(connection);
            } catch (const DbError&) {
            }
        }
        connection.close();
        const int version = versionOf(databaseFile);
        if (version == schemaVersion() && copyMade)
            return copy;
        if (version == fromVersion && copyMade)
            QFile::remove(copy);
        throw SchemaUpgradeError(error, need, folder);
    }
    return copy;
}

} // namespace app
