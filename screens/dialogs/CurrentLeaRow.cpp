#include "screens/dialogs/CurrentLeaRow.h"

#include "app/frmMain.h"
#include "platform/ui/RecordsetGrid.h"
#include "platform/ui/RecordsetModel.h"

namespace screens::dialogs {

QString currentLeaText(const QString& column)
{
    const app::frmMain* window = app::frmMain::instance();
    if (!window || !window->dgLEA || !window->dgLEA->recordsetModel())
        return QString();
    const platform::ui::RecordsetModel* model = window->dgLEA->recordsetModel();
    const int row = model->currentRow();
    const int field = model->columnOf(column);
    if (row < 0 || field < 0)
        return QString();
    return model->displayText(row, field);
}

} // namespace screens::dialogs
