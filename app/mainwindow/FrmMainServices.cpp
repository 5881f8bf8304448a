/*
 * Lets code outside the main window drive its lists through the installed MainWindowServices
 * object, which passes the calls on to frmMain. The object installs itself when built and
 * withdraws when destroyed.
 */
#include "app/mainwindow/FrmMainServices.h"

#include "app/frmMain.h"
#include "platform/db/Recordset.h"
#include "platform/ui/RecordsetGrid.h"

#include <QAction>
#include <QPushButton>

namespace app {

FrmMainServices::FrmMainServices(frmMain& window)
    : m_window(window)
{
    setMainWindowServices(this);
}

FrmMainServices::~FrmMainServices()
{
    // Another instance may have been installed since; its registration is left alone.
    if (mainWindowServices() == this)
        setMainWindowServices(nullptr);
}

// A form number wins over a category, which is then dropped.
void FrmMainServices::refreshForms(std::optional<qint32> formNo, std::optional<QString> category)
{
    if (formNo)
        m_window.refreshForms(QList<qint32>{*formNo}, std::nullopt);
    else
        m_window.refreshForms(std::nullopt, category);
}

void FrmMainServices::RefreshLEAs()
{
    m_window.RefreshLEAs();
}

void FrmMainServices::refresh_dgForms()
{
    m_window.refresh_dgForms();
}

// Any item other than COE is answered from the charter item.
bool FrmMainServices::isLeaKindChecked(LeaKindItem item) const
{
    return item == LeaKindItem::COE ? m_window.menus.mnuLEA_COE->isChecked()
                                    : m_window.menus.mnuLEA_Charter->isChecked();
}

void FrmMainServices::restoreLeaGridRow()
{
    const platform::db::Recordset* list = m_window.rsDist();
    const int row = m_window.dgLEARowValue;
    // The remembered row may lie past the end of a shorter list.
    if (list && row >= 0 && row < list->recordCount())
        m_window.dgLEA->setCurrentVisibleRow(row);
}

void FrmMainServices::disableListsUntilLeaChosen()
{
    m_window.cmdSelection[2]->setVisible(true);
    m_window.cmdSelection[3]->setVisible(true);
    m_window.dgForms->setEnabled(false);
    for (QPushButton* button : m_window.cmdSelection)
        button->setEnabled(false);
}

} // namespace app
