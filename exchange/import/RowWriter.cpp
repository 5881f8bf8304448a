#include "exchange/import/RowWriter.h"

#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"

namespace exchange {

using platform::db::quoteIdentifier;

QString keyCondition(const ColumnValues& key)
{
    QStringList terms;
    for (const QString& name : key.names)
        terms << quoteIdentifier(name) + QStringLiteral(" = ?");
    return terms.join(QStringLiteral(" AND "));
}

bool rowExists(platform::db::Connection& connection, const QString& table, const ColumnValues& key)
{
    return !connection
                .scalar(QStringLiteral("SELECT 1 FROM ") + quoteIdentifier(table) + QStringLiteral(" WHERE ")
                            + keyCondition(key),
                        key.values)
                .isNull();
}

bool writeRowByKey(platform::db::Connection& connection, const QString& table, const ColumnValues& key,
                   const ColumnValues& set)
{
    if (rowExists(connection, table, key)) {
        if (set.names.isEmpty())
            return true;
        QStringList assignments;
        for (const QString& name : set.names)
            assignments << quoteIdentifier(name) + QStringLiteral(" = ?");
        std::vector<platform::Value> params = set.values;
        params.insert(params.end(), key.values.begin(), key.values.end());
        connection.execute(QStringLiteral("UPDATE ") + quoteIdentifier(table) + QStringLiteral(" SET ")
                               + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ")
                               + keyCondition(key),
                           params);
        return true;
    }
    QStringList names;
    QStringList marks;
    std::vector<platform::Value> params = key.values;
    for (const QString& name : key.names) {
        names << quoteIdentifier(name);
        marks << QStringLiteral("?");
    }
    for (int i = 0; i < set.names.size(); ++i) {
        if (key.names.contains(set.names[i], Qt::CaseInsensitive))
            continue;
        names << quoteIdentifier(set.names[i]);
        marks << QStringLiteral("?");
        params.push_back(set.values[std::size_t(i)]);
    }
    connection.execute(QStringLiteral("INSERT INTO ") + quoteIdentifier(table) + QStringLiteral(" (")
                           + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                           + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                       params);
    return false;
}

} // namespace exchange
