/*
 * Brings the main window's two lists up to date in a fixed order: correction marks are recomputed,
 * the LEA list is read, then the entry screens for the category of the current kind. The marks
 * come first so that the LEA list is read with the new ones.
 */
#include "app/mainwindow/GridRefresher.h"

#include "app/frmMain.h"
#include "app/mainwindow/PyLeaCorrected.h"
#include "app/mainwindow/WindowEvents.h"
#include "app/modMainDialogs.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"

#include <QAction>

#include <optional>

namespace app {

GridRefresher::GridRefresher(frmMain& window)
    : m_window(window)
{
}

void GridRefresher::RefreshTopandBottomGrid(bool bNoShowMessage)
{
    if (!bNoShowMessage)
        modMain::ShowWaitMsg(QStringLiteral("Please wait..."));
    core::clsGlobalParam& context = core::gGlobalParam;
    // The county in the global context follows the current LEA row, so the window's own county is
    // put back before the marks are recomputed.
    context.CountyID = m_window.GParam.CountyID;

    PyLeaCorrected::recomputeForList(core::gAdoUtils->Conn(), context, m_window.GParam, m_window.leaKindChecks());
    yieldToWindowSystem();

    m_window.RefreshLEAs();
    yieldToWindowSystem(4);

    const MainMenus& m = m_window.menus;
    std::optional<QString> category;
    // Without a category, as when the kind's menu item is unchecked, the entry screens are not
    // read here and the saved row is not restored. Kind 4 needs no check mark.
    switch (context.UserGroup) {
    case 3:
        if (m.mnuLEA_SD->isChecked())
            category = QStringLiteral("A");
        break;
    case 4:
        category = QStringLiteral("CA");
        break;
    case 2:
        if (m.mnuLEA_COE->isChecked())
            category = QStringLiteral("A");
        break;
    case 7:
        if (m.mnuLEA_COE_Auditor->isChecked())
            category = QStringLiteral("T");
        break;
    case 5:
        if (m.mnuSELPA->isChecked())
            category = QStringLiteral("S");
        break;
    default:
        break;
    }
    if (category) {
        m_window.refreshForms(std::nullopt, category);
        // A saved row beyond the end of a shorter list is not put back.
        platform::db::Recordset* list = m_window.rsDist();
        const qint16 saved = core::gSavedLEAPosition;
        if (saved > 0 && list && !list->bof() && !list->eof() && saved <= list->recordCount())
            list->setAbsolutePosition(saved);
    }
    if (!core::gCertifiedExportRefresh)
        modMain::ShowWaitMsg(QString());
}

void GridRefresher::DisconnectTopandBottomGrid()
{
    m_connected = false;
}

void GridRefresher::ConnectTopandBottomGrid()
{
    m_connected = true;
}

} // namespace app
