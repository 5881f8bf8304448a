#include "entry/WideRowWriter.h"

#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace entry {

namespace {

bool isKeyColumn(const RowKeyValues& key, const QString& name)
{
    for (const auto& [column, value] : key) {
        if (column.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void writeSlice(platform::db::Connection& connection, const QString& table, const platform::db::Recordset& source,
    const RowKeyValues& key, const QStringList& columns)
{
    QStringList names;
    QStringList conditions;
    std::vector<platform::Value> values;
    for (const auto& [column, value] : key) {
        names << platform::db::quoteIdentifier(column);
        conditions << platform::db::quoteIdentifier(column) + QStringLiteral(" = ?");
        values.push_back(value);
    }
    for (const QString& column : columns)
        names << platform::db::quoteIdentifier(column);
    const QString sql = QStringLiteral("SELECT ") + names.join(QLatin1Char(',')) + QStringLiteral(" FROM ")
        + platform::db::quoteIdentifier(table) + QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));

    core::clsDataAccess access;
    auto slice = access.GetRecordset(sql, values, core::gConnectionString, &connection);
    if (slice->eof())
        slice->addNew();
    for (int i = 0; i < slice->fieldCount(); ++i)
        slice->setValue(i, source.value(slice->fieldDefinition(i).name));
    slice->update();
    access.SubmitRecordset(*slice, core::gConnectionString, &connection);
}

} // namespace

int writeWideRow(platform::db::Connection& connection, const QString& table, const platform::db::Recordset& source,
    const RowKeyValues& key)
{
    int slices = 0;
    QStringList columns;
    for (int i = 0; i < source.fieldCount(); ++i) {
        const QString& name = source.fieldDefinition(i).name;
        if (isKeyColumn(key, name))
            continue;
        columns << name;
        if (columns.size() == WideRowSliceColumns) {
            writeSlice(connection, table, source, key, columns);
            ++slices;
            columns.clear();
        }
    }
    if (!columns.isEmpty()) {
        writeSlice(connection, table, source, key, columns);
        ++slices;
    }
    return slices;
}

} // namespace entry
