/*
 * Builds the SELECT, UPDATE and INSERT texts for one table, key and list of set columns in the
 * KeyedRowWriter constructor, and reuses them for each row. write() looks the key up unless told
 * the answer, then updates or inserts. The names are fixed when the writer is made, so callers
 * pass bare values whose order must match them. rowExists() and writeRowByKey() make a writer for
 * a single row.
 */
#include "exchange/import/RowWriter.h"

#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"

namespace exchange {

using platform::Value;
using platform::db::quoteIdentifier;

namespace {

// A null key value matches no row, as = with null is not true in SQL: exists() then says false and
// write() inserts.
QString conditionOf(const QStringList& names)
{
    QStringList terms;
    for (const QString& name : names)
        terms << quoteIdentifier(name) + QStringLiteral(" = ?");
    return terms.join(QStringLiteral(" AND "));
}

} // namespace

QString keyCondition(const ColumnValues& key)
{
    return conditionOf(key.names);
}

KeyedRowWriter::KeyedRowWriter(platform::db::Connection& connection, const QString& table,
                               const QStringList& keyNames, const QStringList& setNames)
    : m_connection(connection)
    , m_setsColumns(!setNames.isEmpty())
{
    const QString quotedTable = quoteIdentifier(table);
    const QString condition = conditionOf(keyNames);
    m_existsSql = QStringLiteral("SELECT 1 FROM ") + quotedTable + QStringLiteral(" WHERE ") + condition;

    if (m_setsColumns) {
        QStringList assignments;
        for (const QString& name : setNames)
            assignments << quoteIdentifier(name) + QStringLiteral(" = ?");
        m_updateSql = QStringLiteral("UPDATE ") + quotedTable + QStringLiteral(" SET ")
            + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + condition;
    }

    QStringList names;
    QStringList marks;
    for (const QString& name : keyNames) {
        names << quoteIdentifier(name);
        marks << QStringLiteral("?");
    }
    // With key A, B and set B, C the INSERT names A, B, C and m_insertedSetColumns holds 1, the
    // place of C. A column cannot be named twice, so a new row takes the key's value for B.
    for (int i = 0; i < setNames.size(); ++i) {
        if (keyNames.contains(setNames[i], Qt::CaseInsensitive))
            continue;
        names << quoteIdentifier(setNames[i]);
        marks << QStringLiteral("?");
        m_insertedSetColumns.push_back(i);
    }
    m_insertSql = QStringLiteral("INSERT INTO ") + quotedTable + QStringLiteral(" (") + names.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
}

bool KeyedRowWriter::exists(const std::vector<Value>& key)
{
    return !m_connection.scalar(m_existsSql, key).isNull();
}

// `known` must be right: true for a missing row runs an UPDATE that changes nothing and still
// returns true.
bool KeyedRowWriter::write(const std::vector<Value>& key, const std::vector<Value>& set, std::optional<bool> known)
{
    const bool existed = known.has_value() ? *known : exists(key);
    m_params.clear();
    if (existed) {
        if (!m_setsColumns)
            return true;
        // The SET marks stand before those of the WHERE, so the set values go first; the INSERT
        // below takes the key first.
        m_params.insert(m_params.end(), set.begin(), set.end());
        m_params.insert(m_params.end(), key.begin(), key.end());
        m_connection.execute(m_updateSql, m_params);
        return true;
    }
    m_params.insert(m_params.end(), key.begin(), key.end());
    for (const int i : m_insertedSetColumns)
        m_params.push_back(set[std::size_t(i)]);
    m_connection.execute(m_insertSql, m_params);
    return false;
}

bool rowExists(platform::db::Connection& connection, const QString& table, const ColumnValues& key)
{
    return KeyedRowWriter(connection, table, key.names, {}).exists(key.values);
}

bool writeRowByKey(platform::db::Connection& connection, const QString& table, const ColumnValues& key,
                   const ColumnValues& set)
{
    return KeyedRowWriter(connection, table, key.names, set.names).write(key.values, set.values);
}

} // namespace exchange
