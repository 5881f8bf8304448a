#pragma once

#include "app/mainwindow/LeaKindChecks.h"
#include "app/mainwindow/MainMenus.h"
#include "app/mainwindow/SelectionRows.h"
#include "core/clsGlobalParam.h"
#include "platform/ui/HeldButtons.h"

#include <QList>
#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace platform::db {
class Recordset;
}
namespace platform::ui {
class RecordsetGrid;
}

namespace app {

class ContactTools;
struct OpeningVerdict;
class ExchangeCommands;
class FrmMainServices;
class FormsListController;
class GridRefresher;
class LeaKindSwitcher;
class LeaListController;
class MenuState;
class PeriodSwitcher;
class SelectionReader;

// The main window: the LEAs the logged-on user reports for (dgLEA over
// rsDist) and, for the highlighted LEA, the entry screens that apply with
// their status (dgForms over rsForm); the menus switch the period and the
// kind of LEA shown and reach the program's other functions. One default
// instance, loaded at logon and unloaded by Logout, Exit or its close box.
//
// The window is the one object the rest of the program talks to; its
// procedures keep their names and delegate to one controller per feature:
// the LEA list, the entry-screen list, the opening of entry screens, the grid
// refresh, the menu state, period switching, the LEA-kind switch, the
// selection readers and the contact tools. Every menu and grid handler runs
// under the central error handler; the routines the Parts give no trap of
// their own (RefreshTopandBottomGrid, SelpaRefreshGrid, EnableDisableMenu,
// PrepareLEATypeChange, the grid connection pair) throw to their caller.
// Use from the user-interface thread only.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    // The default instance, created and loaded (Form_Load) when there is
    // none. It deletes itself once it has been closed.
    static frmMain& defaultInstance();
    // The default instance when it is loaded, else null.
    static frmMain* instance();

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // --- shared state -----------------------------------------------------------------
    // The window's own working context: a copy of gGlobalParam taken at load.
    core::clsGlobalParam GParam;
    // The grid row and column under the pointer at the last press in each
    // grid (column -1: the row selector).
    qint16 dgLEARowValue = 0;
    qint16 dgLEAColValue = 0;
    qint16 dgFormsRowValue = 0;
    qint16 dgFormsColValue = 0;
    // True while Select All / Deselect All walks the LEA list.
    bool mblnLEABathMode = false;
    // The selection of the print, certification and export runs.
    TextRows mstrLEAs;
    TextRows mstrPrograms;
    qint16 mintLEACount = 0;
    qint16 mintProgramCount = 0;
    qint16 mintLEAIndex = 0;
    qint16 mintProgramIndex = 0;
    qint32 mlngBlankWithoutLEA = 0;

    // --- controls -----------------------------------------------------------------
    MainMenus menus;
    platform::ui::RecordsetGrid* dgLEA = nullptr;
    platform::ui::RecordsetGrid* dgForms = nullptr;
    QLabel* lblLeaList = nullptr;
    QLabel* lblEntryScreens = nullptr;
    QLabel* lblTopCaption = nullptr;
    QLabel* lblBottomCaption = nullptr;
    // 0 "Select All" / 1 "Deselect All" of the entry-screen list, 2 / 3 of the LEA list.
    std::array<QPushButton*, 4> cmdSelection{};

    // The lists behind the grids; null while there is none.
    platform::db::Recordset* rsDist() const;
    platform::db::Recordset* rsForm() const;

    // The text of a status-bar panel (1 to 4).
    QString statusPanelText(int panel) const;
    void setStatusPanelText(int panel, const QString& text);

    // True while a corrected-period item (mnu_PY_P2, mnu_PY_Annual) is checked.
    bool correctionMode() const;
    LeaKindChecks leaKindChecks() const;
    // False between DisconnectTopandBottomGrid and ConnectTopandBottomGrid:
    // the lists stay on show, but no selection mark is written meanwhile.
    bool listsConnected() const;

    // --- lists and grids ------------------------------------------------------------
    void RefreshLEAs();
    void refreshForms(
        std::optional<QList<qint32>> FormNo = std::nullopt, std::optional<QString> category = std::nullopt);
    void refresh_dgForms();
    void Refresh_Forms_By_Category();
    void Initialize_Forms_status();
    void RefreshTopandBottomGrid(bool bNoShowMessage);
    void SelpaRefreshGrid();
    void DisconnectTopandBottomGrid();
    void ConnectTopandBottomGrid();

    // --- menu state and title ---------------------------------------------------------
    void RefreshTitle();
    void ToggleMenu();
    void MenuUnCheck();
    void EnableDisableMenu();
    void EnableMouse(bool Enable);
    void PrepareLEATypeChange();
    void CountyTaxOnlyMenu();

    // --- applicability tests of the entry screens ---------------------------------------
    bool IsDistrictAttendanceFormApplicable(const QString& FormName);
    bool IsSmallSchoolFormApplicable(const QString& FormName);
    bool IsCharterFormApplicable(const QString& FormName);
    bool IsCharterStatusFilled(const QString& FormName);
    // What a double-click on the entry-screen list's current row decides
    // before it shows the screen or says why not (EntryScreenOpener).
    OpeningVerdict testCurrentScreen();

    // --- selection ----------------------------------------------------------------------
    TextRows GetSelected();
    TextRows GetExportSelected();
    TextRows GetSelectedALL();
    TextRows GetSelectedProgram();
    TextRows GetSelectedProgramALL();
    void CheckSelection(bool bCheckLEAs, bool bCheckPrograms, bool& bSelectionOK);
    bool SyncRS2SavedValues();

    // --- handlers ---------------------------------------------------------------------------
    void mnuPeriod_P1_Click();
    void mnuPeriod_P2_Click();
    void mnuPeriod_Annual_Click();
    void mnu_PY_P2_Click();
    void mnu_PY_Annual_Click();
    void mnuLEA_COE_Click();
    void mnuLEA_SD_Click();
    void mnuLEA_Charter_Click();
    void mnuLEA_COE_Auditor_Click();
    void mnuSelpa_Click();
    void cmdSelection_Click(int Index);
    void dgLEA_MouseDown(int row, int column);
    void dgLEA_Click();
    void dgForms_MouseDown(int row, int column);
    void dgForms_Click();
    void dgForms_DblClick(int row, int column);
    void mnuNew_PrinterSetup_Click();
    void mnuNew_Certification_Click();
    void mnunew_BlankCert_Click();
    void mnuNew_BlankReports_Click();
    void mnu_Coe_Certification_Click();
    void mnuCertCounty_Click();
    void mnuCertDistrict_Click();
    void mnuCertCharter_Click();
    void mnuCertTax_Click();
    void mnuCertSELPA_Click();
    void mnuNew_Reports_Click();
    void mnuNew_SummaryPrint_Click();
    void mnuAttendanceStatus_Click();
    void mnuSelpaStatus_Click();
    void mnuNew_Logout_Click();
    void mnuNew_Exit_Click();
    void mnuNew_ExportASCII_Click();
    void mnuNew_ExportCertified_Click();
    void mnuNew_ImportASCII_Click();
    void mnuNew_ImportCertified_Click();
    void mnuUploadCertifiedData_Click();
    // The exchange commands, where the screens they open are registered.
    ExchangeCommands& exchangeCommands() { return *m_exchange; }
    void mnuTools_UserInfo_Click();
    void mnuTools_ContactInfo_Click();
    void mnuHelp_Help_Click();
    void mnuHelp_About_Click();
    // Opens the agency's funding web page (setting "FundingWebPage"); the
    // argument has no effect. Always true.
    bool OpenHelpWebPage(int page);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void buildControls();
    void connectHandlers();
    void bringToFront();

    std::unique_ptr<MenuState> m_menuState;
    std::unique_ptr<LeaListController> m_leaList;
    std::unique_ptr<FormsListController> m_formsList;
    std::unique_ptr<GridRefresher> m_gridRefresher;
    std::unique_ptr<PeriodSwitcher> m_periods;
    std::unique_ptr<LeaKindSwitcher> m_leaKinds;
    std::unique_ptr<SelectionReader> m_selection;
    std::unique_ptr<ContactTools> m_contactTools;
    std::unique_ptr<ExchangeCommands> m_exchange;
    // The lists as the form lifecycle reaches them, while the window is loaded.
    std::unique_ptr<FrmMainServices> m_services;
    std::array<QLabel*, 4> m_panels{};
    bool m_unloading = false;
    // The window's buttons, held from the start of its close.
    platform::ui::HeldButtons m_heldCommands;
};

} // namespace app
