/*
 * Builds the sort clause of a table from its primary-key columns, which clsTableCols supplies.
 */
#include "app/GetSortOrder.h"

#include "core/clsTableCols.h"
#include "platform/db/Identifier.h"
#include "platform/errors/Trap.h"

namespace app::modMain {

QString GetSortOrder(const core::clsGlobalParam& GParam, const QString& TableName)
{
    // Declared outside the trapped block, so that it is still empty if a failure ends the block
    // early and trap returns.
    QString order;
    platform::errors::trap(QStringLiteral("modMain"), QStringLiteral("GetSortOrder"), [&] {
        const QString table = TableName.isEmpty() ? GParam.formname : TableName;
        const core::clsMyCollection keys = core::clsTableCols().getPKeys(table);
        QStringList quoted;
        // The collection counts from 1, hence the inclusive upper bound.
        for (int i = 1; i <= keys.Count(); ++i)
            quoted.append(platform::db::quoteIdentifier(keys.Item(i).toString()));
        order = quoted.isEmpty() ? QString() : QStringLiteral(" Order by ") + quoted.join(QStringLiteral(", "));
    });
    return order;
}

} // namespace app::modMain
