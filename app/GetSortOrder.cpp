#include "app/GetSortOrder.h"

#include "core/clsTableCols.h"
#include "platform/errors/Trap.h"

namespace app::modMain {

QString GetSortOrder(const core::clsGlobalParam& GParam, const QString& TableName)
{
    QString order;
    platform::errors::trap(QStringLiteral("modMain"), QStringLiteral("GetSortOrder"), [&] {
        const QString table = TableName.isEmpty() ? GParam.formname : TableName;
        const core::clsMyCollection keys = core::clsTableCols().getPKeys(table);
        order = keys.Count() > 0 ? QStringLiteral(" Order by ") + keys.Join(QStringLiteral(", ")) : QString();
    });
    return order;
}

} // namespace app::modMain
