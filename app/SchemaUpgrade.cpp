#include "app/SchemaUpgrade.h"

#include "app/SchemaTables.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseBackup.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace app {

using platform::Value;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::quoteIdentifier;

namespace {

// The first "<file>.before-<version>[.n]" that does not exist yet.
QString freeCopyPath(const QString& databaseFile, int fromVersion)
{
    const QString base = databaseFile + QStringLiteral(".before-") + QString::number(fromVersion);
    QString path = base;
    for (int n = 1; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = base + QLatin1Char('.') + QString::number(n);
    return path;
}

// The copy is the user's way back: on the disk before the database changes.
void writeOut(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || ::fsync(file.handle()) != 0)
        throw DbError(QStringLiteral("cannot write out %1").arg(path), DbError::Misuse);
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
        bool same = installed.size() == wanted.size();
        for (qsizetype c = 0; same && c < installed.size(); ++c)
            same = installed[c].compare(wanted[c], Qt::CaseInsensitive) == 0;
        if (same)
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

} // namespace

QString upgradeSchema(const QString& databaseFile, int fromVersion)
{
    // The schema is built in a scratch database of its own, which the
    // upgrade reads beside the user's.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw DbError(QStringLiteral("cannot make a temporary folder: ") + scratch.errorString(), DbError::Misuse);
    const QString freshFile = scratch.filePath(QStringLiteral("schema.db"));
    {
        Connection fresh;
        fresh.open(freshFile, platform::db::OpenMode::CreateIfMissing);
        platform::db::TransactionGuard guard(fresh);
        fresh.executeScript(schemaScript());
        guard.commit();
    }

    const QString copy = freeCopyPath(databaseFile, fromVersion);
    platform::db::backupDatabase(databaseFile, copy);
    writeOut(copy);

    Connection connection;
    connection.open(databaseFile);
    // A table laid out anew is renamed aside and dropped: no key of another
    // table may act on that, nor follow it to its name aside.
    connection.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    connection.execute(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    connection.execute(QStringLiteral("ATTACH DATABASE ? AS fresh"), {Value(freshFile)});
    {
        platform::db::TransactionGuard guard(connection);
        applySchema(connection);
        guard.commit();
    }
    connection.execute(QStringLiteral("DETACH DATABASE fresh"));
    return copy;
}

} // namespace app
