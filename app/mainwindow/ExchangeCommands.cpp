/*
 * Runs the exchange screens from the main window and puts its lists right afterwards. Both imports
 * save the two list positions in globals, disable the window, run their screen and end in
 * afterImport, which refreshes the lists and enables the window again. The export only refreshes
 * the lists, and the upload leaves them alone. A screen that is not installed is skipped, while
 * the steps around it still run.
 */
#include "app/mainwindow/ExchangeCommands.h"

#include "app/frmMain.h"
#include "app/mainwindow/ExchangeScreens.h"
#include "app/mainwindow/Tell.h"
#include "app/mainwindow/WindowEvents.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/db/Recordset.h"
#include "platform/ui/RecordsetGrid.h"

#include <QPushButton>

#include <optional>

namespace app {

namespace {

qint16 positionOf(platform::db::Recordset* recordset)
{
    return recordset ? qint16(recordset->absolutePosition()) : qint16(0);
}

// The current row of the LEA grid and the record it shows, to put back.
struct LeaHighlight {
    int row = -1;
    std::optional<platform::db::Bookmark> bookmark;
};

LeaHighlight highlightOf(frmMain& window)
{
    LeaHighlight noted;
    noted.row = window.dgLEA->currentVisibleRow();
    platform::db::Recordset* leas = window.rsDist();
    // A bookmark needs a current row; without one only the grid row is noted.
    if (leas && !leas->eof() && !leas->bof())
        noted.bookmark = leas->bookmark();
    return noted;
}

} // namespace

// The two makers are copied here, so the exchange screens must be installed before this object is
// made; the certified runs are looked up at each command instead.
ExchangeCommands::ExchangeCommands(frmMain& window)
    : textImportScreen(exchangeScreens().textImport)
    , uploadScreen(exchangeScreens().upload)
    , m_window(window)
{
}

void ExchangeCommands::exportCertified()
{
    if (exchangeScreens().certifiedExport)
        exchangeScreens().certifiedExport(m_window.GParam);
    m_window.RefreshTopandBottomGrid(false);
}

void ExchangeCommands::importAscii()
{
    if (core::gGlobalParam.CountyID != m_window.GParam.CountyID) {
        tell(QStringLiteral("Keep your Highlighted County to Logon County and try again."),
            platform::ui::PromptIcon::Critical);
        return;
    }
    const LeaHighlight noted = highlightOf(m_window);
    std::unique_ptr<QDialog> screen = textImportScreen ? textImportScreen() : nullptr;
    core::gSavedFormPosition = positionOf(m_window.rsForm());
    core::gSavedLEAPosition = positionOf(m_window.rsDist());
    EnableWindowOnFailure usable(&m_window);
    m_window.setEnabled(false);
    if (screen)
        screen->exec();
    // The screen is destroyed before the lists are read again, not at the end of the method.
    screen.reset();
    m_window.setEnabled(false);
    afterImport();
    if (!m_window.isEnabled()) {
        core::Utilities::Time_Process();
        m_window.setEnabled(true);
    }
    // afterImport has put both grids on row 0, so the highlight noted before the import can be put
    // back only after it.
    if (noted.row >= 0)
        m_window.dgLEA->setCurrentVisibleRow(noted.row);
    if (noted.bookmark && m_window.rsDist())
        m_window.rsDist()->setBookmark(*noted.bookmark);
}

void ExchangeCommands::importCertified()
{
    core::gSavedFormPosition = positionOf(m_window.rsForm());
    core::gSavedLEAPosition = positionOf(m_window.rsDist());
    EnableWindowOnFailure usable(&m_window);
    m_window.setEnabled(false);
    if (exchangeScreens().certifiedImport)
        exchangeScreens().certifiedImport(m_window.GParam);
    m_window.setEnabled(false);
    afterImport();
}

void ExchangeCommands::uploadCertifiedData()
{
    std::unique_ptr<QDialog> screen = uploadScreen ? uploadScreen() : nullptr;
    if (screen)
        screen->exec();
}

void ExchangeCommands::afterImport()
{
    m_window.RefreshTopandBottomGrid(false);
    m_window.dgForms->setCurrentVisibleRow(0);
    m_window.dgLEA->setCurrentVisibleRow(0);
    m_window.setEnabled(true);
    // Disabled in their own right, the buttons and the grid stay so although the window has just
    // been enabled.
    m_window.cmdSelection[0]->setEnabled(false);
    m_window.cmdSelection[1]->setEnabled(false);
    m_window.dgForms->setEnabled(false);
    m_window.activateWindow();
    m_window.setFocus();
}

} // namespace app
