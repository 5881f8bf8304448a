/*
 * Switches the LEA list to another kind: the new kind goes into the global context, its menu item
 * is checked, both grids are reloaded and the first LEA row is made current. When both lists have
 * rows, the entry-screen grid is left disabled.
 */
#include "app/mainwindow/LeaKindSwitcher.h"

#include "app/frmMain.h"
#include "app/mainwindow/WindowEvents.h"
#include "app/modMainDialogs.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/RecordsetGrid.h"

#include <QAction>

namespace app {

LeaKindSwitcher::LeaKindSwitcher(frmMain& window)
    : m_window(window)
{
}

void LeaKindSwitcher::switchTo(qint32 userGroup)
{
    MainMenus& m = m_window.menus;
    // Refused before anything is changed, so the kind on show stays as it was.
    if ((userGroup == 5 || userGroup == 7) && m.mnu_PY_P2->isChecked()) {
        platform::ui::prompter().message(QLatin1String(core::kAppTitle),
            QStringLiteral("Corrections not applicable for this Period"), platform::ui::PromptIcon::Information);
        return;
    }
    EnableWindowOnFailure usable(&m_window);
    modMain::ShowWaitMsg(QStringLiteral("Please wait..."));
    yieldToWindowSystem(2);
    core::gGlobalParam.UserGroup = userGroup;
    m_window.PrepareLEATypeChange();

    // Any number other than 2 to 5 lands on the county auditor item, so callers have to pass 2, 3,
    // 4, 5 or 7.
    QAction* item = userGroup == 2 ? m.mnuLEA_COE
        : userGroup == 3           ? m.mnuLEA_SD
        : userGroup == 4           ? m.mnuLEA_Charter
        : userGroup == 5           ? m.mnuSELPA
                                   : m.mnuLEA_COE_Auditor;
    // The refresh reads these check marks to choose the category, so the item has to be set first.
    item->setChecked(true);
    m_window.RefreshTopandBottomGrid(false);

    m_window.EnableMouse(true);
    modMain::ShowWaitMsg(QString());
    m_window.setFocus();

    platform::db::Recordset* leas = m_window.rsDist();
    if (leas && leas->recordCount() > 0)
        m_window.dgLEA->setCurrentVisibleRow(0);
    platform::db::Recordset* forms = m_window.rsForm();
    if (leas && leas->recordCount() > 0 && forms && forms->recordCount() > 0) {
        m_window.dgForms->setEnabled(true);
        forms->setAbsolutePosition(1);
        m_window.dgForms->setEnabled(false);
    }
    m_window.EnableDisableMenu();
    m_window.RefreshTitle();
}

} // namespace app
