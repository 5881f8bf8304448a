/*
 * Runs the main window's import, export and upload menu handlers after a logon and checks what
 * each leaves in the LEA list, the screens list and the window's context. A modal screen would
 * block the test, so it is dealt with in one of two ways. The text import and the upload get a
 * replacement opener that counts its calls. The certified import and the export open their real
 * screen, which a timer queued before the handler runs then closes.
 */
#include "app/mainwindow/ExchangeCommands.h"
#include "core/Globals.h"
#include "exchange/export_screen/frmExport.h"
#include "exchange/import_screen/frmImport.h"
#include "tests/app/MainWindowFixture.h"

#include <QApplication>
#include <QTimer>

namespace {

using app::frmMain;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

class ExchangeCommands : public tests::MainWindowFixture {
protected:
    // Closes the next modal window of the type as soon as it is up and
    // remembers whether it came and what it was given.
    template <typename Screen>
    void closeNextScreen(const std::function<void(Screen&)>& look = {})
    {
        // This has to be queued before the menu handler is called: the handler blocks in the modal
        // screen's event loop, and the zero timer fires inside that loop. The look function is
        // captured by copy because closeNextScreen has returned by then.
        QTimer::singleShot(0, [this, look] {
            auto* screen = qobject_cast<Screen*>(QApplication::activeModalWidget());
            shown = screen != nullptr;
            if (!screen)
                return;
            if (look)
                look(*screen);
            screen->close();
        });
    }
    // The main window after an import: enabled, its screens list and the
    // list's two buttons disabled until an LEA is highlighted again.
    void expectListsLockedAfterImport(frmMain& window)
    {
        EXPECT_TRUE(window.isEnabled());
        EXPECT_FALSE(window.dgForms->isEnabled());
        EXPECT_FALSE(window.cmdSelection[0]->isEnabled());
        EXPECT_FALSE(window.cmdSelection[1]->isEnabled());
    }
    bool shown = false;
};

TEST_F(ExchangeCommands, TheTextImportRefusesAnotherCountyAndPutsTheHighlightBack)
{
    frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    int opened = 0;
    window.exchangeCommands().textImportScreen = screenThatClosesAtOnce(opened);
    const qint32 ownCounty = core::gGlobalParam.CountyID;
    // One county off the logon county is enough to be refused, and the refusal has to come before
    // the opener is called, so opened stays 0.
    core::gGlobalParam.CountyID = ownCounty + 1;
    prompter.expect(PromptKind::Message);
    window.mnuNew_ImportASCII_Click();
    EXPECT_EQ(lastPrompt(), "Keep your Highlighted County to Logon County and try again.");
    EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Critical);
    EXPECT_EQ(opened, 0);

    core::gGlobalParam.CountyID = ownCounty;
    // The test highlights row 1, the second row, because a highlight on row 0 could not be told
    // from a list that was reset to its top.
    ASSERT_GE(window.rsDist()->recordCount(), 2);
    click(window.dgLEA, 1, -1);
    const QString highlighted = window.rsDist()->value(QStringLiteral("DISTRICT_NAME")).toString();
    window.mnuNew_ImportASCII_Click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(window.dgLEA->currentVisibleRow(), 1);
    EXPECT_EQ(window.rsDist()->value(QStringLiteral("DISTRICT_NAME")).toString(), highlighted);
    expectListsLockedAfterImport(window);
}

TEST_F(ExchangeCommands, TheCertifiedImportOpensWithTheWindowsContextAndLeavesBothListsOnTheirFirstRow)
{
    frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    click(window.dgLEA, 1, -1);
    qint32 county = 0;
    closeNextScreen<exchange::frmImport>([&county](exchange::frmImport& screen) {
        county = screen.GParam.CountyID;
        EXPECT_EQ(screen.windowTitle(), QStringLiteral("Importing Certified Data"));
    });
    window.mnuNew_ImportCertified_Click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(county, window.GParam.CountyID);
    // The highlight was on row 1 before, so row 0 shows that this import resets it, where the text
    // import restores it.
    EXPECT_EQ(window.dgLEA->currentVisibleRow(), 0);
    expectListsLockedAfterImport(window);
}

TEST_F(ExchangeCommands, TheExportScreenSeesAndChangesTheWindowsContext)
{
    frmMain& window = logOnAs("Dana Whitfield");
    // The number is written inside the screen and read from the window afterwards, so a context
    // that was only copied into the screen would fail here.
    closeNextScreen<exchange::frmExport>([](exchange::frmExport& screen) { screen.GParam.FormNo = 4242; });
    window.mnuNew_ExportCertified_Click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(window.GParam.FormNo, 4242);
}

TEST_F(ExchangeCommands, TheUploadLeavesBothListsAsTheyWere)
{
    frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    click(window.dgLEA, 1, -1);
    const bool formsEnabled = window.dgForms->isEnabled();
    int opened = 0;
    window.exchangeCommands().uploadScreen = screenThatClosesAtOnce(opened);
    window.mnuUploadCertifiedData_Click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(window.dgLEA->currentVisibleRow(), 1);
    EXPECT_EQ(window.dgForms->isEnabled(), formsEnabled);
}

} // namespace
