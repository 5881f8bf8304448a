/*
 * Builds the main window, with its menu, LEA grid, screens grid and status panels, and passes each
 * user action to a controller object that does the work. The constructor creates controls, menu
 * and controllers and connects them; Form_Load then fills the window from gGlobalParam and keeps a
 * working copy in GParam. Menu check marks are real state here: period, LEA kind and correction
 * mode are read back from them. Closing runs Form_Unload once, which resets the selection marks
 * and either shows the logon window again or ends the program.
 */
#include "app/frmMain.h"

#include "app/OnFormOpen.h"
#include "app/Windows.h"
#include "app/frmAbout.h"
#include "app/frmLogon.h"
#include "app/mainwindow/ContactTools.h"
#include "app/mainwindow/EntryScreenOpener.h"
#include "app/mainwindow/EntryScreenOpening.h"
#include "app/mainwindow/ExchangeCommands.h"
#include "app/mainwindow/FormsListController.h"
#include "app/mainwindow/MenuRuns.h"
#include "app/mainwindow/FrmMainServices.h"
#include "app/mainwindow/GridRefresher.h"
#include "app/mainwindow/LeaKindSwitcher.h"
#include "app/mainwindow/LeaListController.h"
#include "app/mainwindow/MenuState.h"
#include "app/mainwindow/PeriodSwitcher.h"
#include "app/mainwindow/SelectionReader.h"
#include "app/mainwindow/WindowEvents.h"
#include "app/modMain.h"
#include "app/modMainDialogs.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/instance/SingleInstance.h"
#include "platform/settings/Settings.h"
#include "platform/shell/Shell.h"
#include "platform/ui/RecordsetGrid.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <functional>

namespace app {

namespace {

const QString Module = QStringLiteral("frmMain");

// The QPointer becomes null when the window is destroyed, and closeEvent also clears it, so a
// closed window is not reused while it waits for deletion.
QPointer<frmMain>& defaultWindow()
{
    static QPointer<frmMain> window;
    return window;
}

// Wraps a whole handler called by Qt or by other code; the procedure name goes along to identify
// the source of an error.
void guard(const char* procedure, const std::function<void()>& handler)
{
    platform::errors::guardSlot(Module, QLatin1String(procedure), handler);
}

// Wraps one stage of a longer procedure. The result of trap is ignored on purpose: a failed stage
// is reported under the given name and the next one still runs.
void step(const char* procedure, const std::function<void()>& body)
{
    platform::errors::trap(Module, QLatin1String(procedure), body);
}

} // namespace

frmMain& frmMain::defaultInstance()
{
    if (!defaultWindow()) {
        // Stored before Form_Load runs, so code reached during loading that asks for the default
        // window gets this one and does not start a second.
        defaultWindow() = createWindow<frmMain>();
        defaultWindow()->Form_Load();
    }
    return *defaultWindow();
}

// Unlike defaultInstance, this creates nothing and gives null when no main window is loaded.
frmMain* frmMain::instance()
{
    return defaultWindow().data();
}

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QLatin1String(core::kAppTitle));
    resize(1100, 720);
    buildControls();
    // The menu actions must exist before connectHandlers uses them, and so must the controllers
    // below, which the handlers call without a null test.
    menus.build(menuBar());
    m_menuState = std::make_unique<MenuState>(*this);
    m_leaList = std::make_unique<LeaListController>(*this);
    m_formsList = std::make_unique<FormsListController>(*this);
    m_gridRefresher = std::make_unique<GridRefresher>(*this);
    m_periods = std::make_unique<PeriodSwitcher>(*this);
    m_leaKinds = std::make_unique<LeaKindSwitcher>(*this);
    m_selection = std::make_unique<SelectionReader>(*this);
    m_contactTools = std::make_unique<ContactTools>(*this);
    m_exchange = std::make_unique<ExchangeCommands>(*this);
    connectHandlers();
}

frmMain::~frmMain()
{
    // The body runs before the members are destroyed, so the services go while the controllers
    // still exist. After a normal close the pointer is already null and this does nothing.
    m_services.reset();
    // The grids let go of the lists before the controllers destroy them.
    dgLEA->setRecordset(nullptr);
    dgForms->setRecordset(nullptr);
}

void frmMain::buildControls()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    const auto label = [central](const char* name, const char* text) {
        auto* created = new QLabel(QString::fromLatin1(text), central);
        created->setObjectName(QLatin1String(name));
        return created;
    };
    const auto button = [central](const char* caption) {
        auto* created = new QPushButton(QString::fromLatin1(caption), central);
        created->setAutoDefault(false);
        return created;
    };
    lblTopCaption = label("lblTopCaption", "Click on the first column of any row to toggle the SELECTION");
    lblLeaList = label("lblLeaList", "LEA List");
    lblEntryScreens = label("lblEntryScreens", "Entry Screens");
    lblEntryScreens->setToolTip(QStringLiteral("Double click on the Screens names listed below to make changes"));
    lblBottomCaption = label("lblBottomCaption", "You must select an LEA to activate the Entry Screens");
    QFont heading = lblLeaList->font();
    heading.setBold(true);
    lblLeaList->setFont(heading);
    lblEntryScreens->setFont(heading);
    for (int index = 0; index < 4; ++index) {
        // Even numbers select and odd ones deselect; 0 and 1 are placed over the screens grid, 2
        // and 3 over the LEA grid. cmdSelection_Click relies on this numbering.
        cmdSelection[std::size_t(index)] = button(index % 2 == 0 ? "Select All" : "Deselect All");
        cmdSelection[std::size_t(index)]->setObjectName(QStringLiteral("cmdSelection_%1").arg(index));
    }
    dgLEA = new platform::ui::RecordsetGrid(central);
    dgLEA->setObjectName(QStringLiteral("dgLEA"));
    dgForms = new platform::ui::RecordsetGrid(central);
    dgForms->setObjectName(QStringLiteral("dgForms"));

    layout->addWidget(lblTopCaption);
    auto* leaHeading = new QHBoxLayout;
    leaHeading->addWidget(lblLeaList);
    leaHeading->addStretch(1);
    leaHeading->addWidget(cmdSelection[2]);
    leaHeading->addWidget(cmdSelection[3]);
    layout->addLayout(leaHeading);
    // Spare height is shared 2 to 3 with the screens grid below: of 500 pixels, 200 go here and
    // 300 there.
    layout->addWidget(dgLEA, 2);
    auto* formsHeading = new QHBoxLayout;
    formsHeading->addWidget(lblEntryScreens);
    formsHeading->addSpacing(12);
    formsHeading->addWidget(lblBottomCaption);
    formsHeading->addStretch(1);
    formsHeading->addWidget(cmdSelection[0]);
    formsHeading->addWidget(cmdSelection[1]);
    layout->addLayout(formsHeading);
    layout->addWidget(dgForms, 3);
    setCentralWidget(central);

    statusBar()->setObjectName(QStringLiteral("StBarMain"));
    // The reference to the pointer lets the loop store each new label in the array; equal stretch
    // gives the panels equal shares of the bar.
    for (QLabel*& panel : m_panels) {
        panel = new QLabel(this);
        statusBar()->addWidget(panel, 1);
    }
}

void frmMain::connectHandlers()
{
    // The triggered signal carries a checked flag; the lambda drops it so that handlers without
    // parameters can be connected. Errors are not caught here, which leaves that to the handlers
    // or what they call.
    const auto on = [this](QAction* action, void (frmMain::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    on(menus.mnuPeriod_P1, &frmMain::mnuPeriod_P1_Click);
    on(menus.mnuPeriod_P2, &frmMain::mnuPeriod_P2_Click);
    on(menus.mnuPeriod_Annual, &frmMain::mnuPeriod_Annual_Click);
    on(menus.mnu_PY_P2, &frmMain::mnu_PY_P2_Click);
    on(menus.mnu_PY_Annual, &frmMain::mnu_PY_Annual_Click);
    on(menus.mnuLEA_COE, &frmMain::mnuLEA_COE_Click);
    on(menus.mnuLEA_SD, &frmMain::mnuLEA_SD_Click);
    on(menus.mnuLEA_Charter, &frmMain::mnuLEA_Charter_Click);
    on(menus.mnuLEA_COE_Auditor, &frmMain::mnuLEA_COE_Auditor_Click);
    on(menus.mnuSELPA, &frmMain::mnuSelpa_Click);
    on(menus.mnuNew_ExportASCII, &frmMain::mnuNew_ExportASCII_Click);
    on(menus.mnuNew_ExportCertified, &frmMain::mnuNew_ExportCertified_Click);
    on(menus.mnuNew_ImportASCII, &frmMain::mnuNew_ImportASCII_Click);
    on(menus.mnuNew_ImportCertified, &frmMain::mnuNew_ImportCertified_Click);
    on(menus.mnuUploadCertifiedData, &frmMain::mnuUploadCertifiedData_Click);
    on(menus.mnuNew_PrinterSetup, &frmMain::mnuNew_PrinterSetup_Click);
    on(menus.mnuNew_Certification, &frmMain::mnuNew_Certification_Click);
    on(menus.mnunew_BlankCert, &frmMain::mnunew_BlankCert_Click);
    on(menus.mnuNew_BlankReports, &frmMain::mnuNew_BlankReports_Click);
    on(menus.mnu_Coe_Certification, &frmMain::mnu_Coe_Certification_Click);
    on(menus.mnuCertCounty, &frmMain::mnuCertCounty_Click);
    on(menus.mnuCertDistrict, &frmMain::mnuCertDistrict_Click);
    on(menus.mnuCertCharter, &frmMain::mnuCertCharter_Click);
    on(menus.mnuCertTax, &frmMain::mnuCertTax_Click);
    on(menus.mnuCertSELPA, &frmMain::mnuCertSELPA_Click);
    on(menus.mnuNew_Reports, &frmMain::mnuNew_Reports_Click);
    on(menus.mnuNew_SummaryPrint, &frmMain::mnuNew_SummaryPrint_Click);
    on(menus.mnuAttendanceStatus, &frmMain::mnuAttendanceStatus_Click);
    on(menus.mnuSelpaStatus, &frmMain::mnuSelpaStatus_Click);
    on(menus.mnuNew_Logout, &frmMain::mnuNew_Logout_Click);
    on(menus.mnuNew_Exit, &frmMain::mnuNew_Exit_Click);
    on(menus.mnuTools_UserInfo, &frmMain::mnuTools_UserInfo_Click);
    on(menus.mnuTools_ContactInfo, &frmMain::mnuTools_ContactInfo_Click);
    on(menus.mnuHelp_Help, &frmMain::mnuHelp_Help_Click);
    on(menus.mnuHelp_About, &frmMain::mnuHelp_About_Click);
    for (int index = 0; index < 4; ++index) {
        connect(cmdSelection[std::size_t(index)], &QPushButton::clicked, this,
            [this, index] { cmdSelection_Click(index); });
    }
    using platform::ui::RecordsetGrid;
    // The click slots take no position. Row and column reach the controllers through the press
    // handlers, so the press connections are needed for the clicks to work.
    connect(dgLEA, &RecordsetGrid::pointerPressed, this, &frmMain::dgLEA_MouseDown);
    connect(dgLEA, &RecordsetGrid::clickedAfterPress, this, &frmMain::dgLEA_Click);
    connect(dgForms, &RecordsetGrid::pointerPressed, this, &frmMain::dgForms_MouseDown);
    connect(dgForms, &RecordsetGrid::clickedAfterPress, this, &frmMain::dgForms_Click);
    connect(dgForms, &RecordsetGrid::doubleClickedAt, this, &frmMain::dgForms_DblClick);
}

// --- start and close ---------------------------------------------------------------------

void frmMain::Form_Load()
{
    // Loading is cut into separately trapped steps, so a failure in one, such as the LEA list,
    // still leaves a window with title and menu. Their order matters: the context is copied before
    // OnFormOpen receives it, and the period mark is set before lists, title and menu are
    // refreshed.
    core::clsGlobalParam& global = core::gGlobalParam;
    step("Form_Load", [this] {
        setStatusPanelText(
            1, QStringLiteral("Allotrix Gatherix") + QStringLiteral("  -  Version  ") + core::gAppVersion);
    });
    step("Form_Load", [this, &global] {
        // Menu entries depend on the logon group. Group 2 gets the status menu and the COE
        // certification; group 3 gets the status menu without its SELPA entry; other groups only
        // lose the COE certification.
        const qint32 group = global.LogonUserGroup;
        if (group != 2)
            menus.mnu_Coe_Certification->setVisible(false);
        if (group == 3) {
            menus.mnuStatus->setVisible(true);
            menus.mnuSelpaStatus->setVisible(false);
        }
        if (group == 2) {
            menus.mnuStatus->setVisible(true);
            menus.mnu_Coe_Certification->setVisible(true);
        }
        menus.mnuNew_Sep1s->setVisible(true);
    });
    mblnLEABathMode = false;
    m_services = std::make_unique<FrmMainServices>(*this);
    // From here on the window works with its own copy, so later changes to gGlobalParam do not
    // reach GParam by themselves.
    step("Form_Load", [this, &global] { global.CopyTo(GParam); });
    core::gCurrentFormName = QStringLiteral("frmMain");
    step("Form_Load", [this] { modMain::OnFormOpen(GParam); });
    // Period 1 marks P-1 and period 2 marks P-2; any other value counts as annual. For periods 2
    // and annual the mode text decides between the current and the prior-year entry: period 2 with
    // "PY_P2" marks mnu_PY_P2, period 2 with another mode marks mnuPeriod_P2. The period text is
    // the same for both.
    step("Form_Load", [this, &global] {
        QAction* item = menus.mnuPeriod_Annual;
        QString text = QStringLiteral("Annual");
        if (global.ReportPeriod == 1) {
            item = menus.mnuPeriod_P1;
            text = QStringLiteral("P-1");
        } else if (global.ReportPeriod == 2) {
            item = core::gPeriodMode == QLatin1String("PY_P2") ? menus.mnu_PY_P2 : menus.mnuPeriod_P2;
            text = QStringLiteral("P-2");
        } else if (core::gPeriodMode == QLatin1String("PY_ANNUAL")) {
            item = menus.mnu_PY_Annual;
        }
        // Setting the mark from code does not emit triggered, so the period handlers do not run
        // and no switch is started during loading.
        item->setChecked(true);
        global.PeriodText = text;
    });
    step("Form_Load", [this] { RefreshLEAs(); });
    step("Form_Load", [this] { RefreshTitle(); });
    step("Form_Load", [this] { ToggleMenu(); });
    // A second start of the program brings this window forward.
    if (platform::SingleInstance* mark = core::Utilities::appInstance())
        connect(mark, &platform::SingleInstance::activationRequested, this, &frmMain::bringToFront);
}

void frmMain::bringToFront()
{
    // While a modal dialog is open this window cannot take input, so it is not raised over that
    // dialog.
    if (QApplication::activeModalWidget())
        return;
    // Only the minimized flag is removed, so a window that was maximized comes back maximized.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The flag is set before the unload starts, because the unload closes windows and may end the
    // program; a further close event arriving meanwhile must not run Form_Unload again.
    if (!m_unloading) {
        m_unloading = true;
        // A command that has not started when the close begins never starts:
        // the error boxes and the questions of the windows the unload closes
        // let it run, on lists the close has cleared.
        m_heldCommands.throughClose(*this, [this] {
            guard("Form_Unload", [this] { Form_Unload(); });
            return true;
        });
    }
    QMainWindow::closeEvent(event);
    // Closing is not negotiable at this point: the unload has already run, so the event is
    // accepted whatever the base class decided.
    event->accept();
    // A closed window is unloaded: the next use loads a new default instance.
    if (defaultWindow() == this)
        defaultWindow().clear();
}

// Undoes the session in order: services first, then the selection marks in the database, then the
// open windows, and last the choice between logon and program end. Each stage is trapped on its
// own, so a failed update cannot keep the program from closing.
void frmMain::Form_Unload()
{
    m_services.reset();
    // Without a data access object there are no marks to reset, and the unload goes straight on to
    // the windows.
    if (core::gAdoUtils) {
        step("Form_Unload", [this] {
            platform::db::Connection& connection = core::gAdoUtils->Conn();
            // Every row of the user's own id, whatever its fiscal year or LEA type.
            switch (GParam.LogonUserGroup) {
            case 3:
                connection.execute(QStringLiteral("UPDATE KIV_LEAS SET SELECTED = 'No' WHERE SCHOOL_DISTRICT_ID = ?"),
                    {GParam.DistrictID});
                break;
            case 4:
                connection.execute(
                    QStringLiteral("UPDATE KIV_LEAS SET SELECTED = 'No' WHERE SCHOOL_ID = ?"), {GParam.SchoolId});
                break;
            case 2:
                connection.execute(
                    QStringLiteral("UPDATE KIV_LEAS SET SELECTED = 'No' WHERE COUNTY_ID = ?"), {GParam.CountyID});
                break;
            default:
                break;
            }
        });
        yieldToWindowSystem();
        // Screen marks carry no user or LEA condition, so the whole table is reset.
        step("Form_Unload",
            [] { core::gAdoUtils->Conn().execute(QStringLiteral("UPDATE OZR_MULV_FORMS SET SELECTED = 'No'")); });
        yieldToWindowSystem();
    }
    step("Form_Unload", [] { unloadAllWindows(); });

    // Set by mnuNew_Logout_Click before it closes the window. It is cleared here so that a later
    // plain exit from the new session ends the program, and the early return keeps the program
    // running for the new logon window.
    if (core::gLogOut == QLatin1String("LogOut")) {
        core::gLogOut.clear();
        step("Form_Unload", [] { createWindow<frmLogon>()->show(); });
        return;
    }
    yieldToWindowSystem();
    // The grids drop their recordsets before the program ends. On the logout path this is left to
    // the destructor.
    dgLEA->setRecordset(nullptr);
    dgForms->setRecordset(nullptr);
    modMain::ExitProgram();
}

// --- state ---------------------------------------------------------------------------------

platform::db::Recordset* frmMain::rsDist() const
{
    // The recordset belongs to the list controller, which destroys it; callers only borrow the
    // pointer and must not delete it.
    return m_leaList->rsDist();
}

platform::db::Recordset* frmMain::rsForm() const
{
    return m_formsList->rsForm();
}

// Panels are numbered from 1, so panel 1 is element 0 of the array. Numbers outside 1 to 4, such
// as 0 or 5, give an empty text.
QString frmMain::statusPanelText(int panel) const
{
    return panel >= 1 && panel <= 4 ? m_panels[std::size_t(panel - 1)]->text() : QString();
}

void frmMain::setStatusPanelText(int panel, const QString& text)
{
    // The same range as in statusPanelText; a number outside it is ignored without an error.
    if (panel >= 1 && panel <= 4)
        m_panels[std::size_t(panel - 1)]->setText(text);
}

// There is no separate field for this mode. The two prior-year check marks are the state, so code
// that unchecks them also ends correction mode.
bool frmMain::correctionMode() const
{
    return menus.mnu_PY_P2->isChecked() || menus.mnu_PY_Annual->isChecked();
}

LeaKindChecks frmMain::leaKindChecks() const
{
    // The values are matched to the struct by position, and all are of type bool, so a swapped
    // pair would still compile. Keep the order in step with LeaKindChecks.
    return {menus.mnuLEA_COE->isChecked(), menus.mnuLEA_SD->isChecked(), menus.mnuLEA_Charter->isChecked(),
        menus.mnuLEA_COE_Auditor->isChecked(), menus.mnuSELPA->isChecked()};
}

bool frmMain::listsConnected() const
{
    return m_gridRefresher->connected();
}

// --- lists and grids ----------------------------------------------------------------------

void frmMain::RefreshLEAs()
{
    guard("RefreshLEAs", [this] { m_leaList->RefreshLEAs(); });
}

void frmMain::refreshForms(std::optional<QList<qint32>> FormNo, std::optional<QString> category)
{
    // Capturing by reference works because guard runs the lambda before it returns.
    guard("refreshForms", [&] { m_formsList->refreshForms(FormNo, category); });
}

void frmMain::refresh_dgForms()
{
    guard("refresh_dgForms", [this] { m_formsList->refresh_dgForms(); });
}

void frmMain::Refresh_Forms_By_Category()
{
    guard("Refresh_Forms_By_Category", [this] { m_formsList->Refresh_Forms_By_Category(); });
}

void frmMain::Initialize_Forms_status()
{
    guard("Initialize_Forms_status", [this] { m_formsList->Initialize_Forms_status(); });
}

// Not wrapped in guard, in contrast to the list functions above: an exception the refresher lets
// out reaches the caller. The same goes for SelpaRefreshGrid and for connecting and disconnecting
// the grids.
void frmMain::RefreshTopandBottomGrid(bool bNoShowMessage)
{
    m_gridRefresher->RefreshTopandBottomGrid(bNoShowMessage);
}

void frmMain::SelpaRefreshGrid()
{
    m_leaList->SelpaRefreshGrid();
}

void frmMain::DisconnectTopandBottomGrid()
{
    m_gridRefresher->DisconnectTopandBottomGrid();
}

void frmMain::ConnectTopandBottomGrid()
{
    m_gridRefresher->ConnectTopandBottomGrid();
}

// --- menu state and title ----------------------------------------------------------------

void frmMain::RefreshTitle()
{
    guard("RefreshTitle", [this] { m_menuState->RefreshTitle(); });
}

void frmMain::ToggleMenu()
{
    guard("ToggleMenu", [this] { m_menuState->ToggleMenu(); });
}

void frmMain::MenuUnCheck()
{
    guard("MenuUnCheck", [this] { m_menuState->MenuUnCheck(); });
}

// Runs without guard, so callers outside a guarded handler have to expect exceptions.
void frmMain::EnableDisableMenu()
{
    m_menuState->EnableDisableMenu();
}

void frmMain::EnableMouse(bool Enable)
{
    guard("EnableMouse", [this, Enable] { m_menuState->EnableMouse(Enable); });
}

void frmMain::PrepareLEATypeChange()
{
    m_menuState->PrepareLEATypeChange();
}

void frmMain::CountyTaxOnlyMenu()
{
    m_menuState->CountyTaxOnlyMenu();
}

// --- applicability tests ------------------------------------------------------------------

bool frmMain::IsDistrictAttendanceFormApplicable(const QString& FormName)
{
    // These tests belong to the opener held by the forms list, so outside callers get the same
    // answers as the opening of a screen from that list.
    return m_formsList->opener().tests().IsDistrictAttendanceFormApplicable(FormName);
}

bool frmMain::IsSmallSchoolFormApplicable(const QString& FormName)
{
    return m_formsList->opener().tests().IsSmallSchoolFormApplicable(FormName);
}

bool frmMain::IsCharterFormApplicable(const QString& FormName)
{
    return m_formsList->opener().tests().IsCharterFormApplicable(FormName);
}

bool frmMain::IsCharterStatusFilled(const QString& FormName)
{
    return m_formsList->opener().tests().IsCharterStatusFilled(FormName);
}

OpeningVerdict frmMain::testCurrentScreen()
{
    return m_formsList->opener().testCurrentScreen();
}

// --- selection -------------------------------------------------------------------------------

TextRows frmMain::GetSelected()
{
    // Declared outside the guard so there is something to return after a failure. An empty list
    // can therefore mean either no selection or an error while reading; the other Get functions
    // below work the same way.
    TextRows rows;
    guard("GetSelected", [&] { rows = m_selection->GetSelected(); });
    return rows;
}

TextRows frmMain::GetExportSelected()
{
    TextRows rows;
    guard("GetExportSelected", [&] { rows = m_selection->GetExportSelected(); });
    return rows;
}

TextRows frmMain::GetSelectedALL()
{
    TextRows rows;
    guard("GetSelectedALL", [&] { rows = m_selection->GetSelectedALL(); });
    return rows;
}

TextRows frmMain::GetSelectedProgram()
{
    TextRows rows;
    guard("GetSelectedProgram", [&] { rows = m_selection->GetSelectedProgram(); });
    return rows;
}

TextRows frmMain::GetSelectedProgramALL()
{
    TextRows rows;
    guard("GetSelectedProgramALL", [&] { rows = m_selection->GetSelectedProgramALL(); });
    return rows;
}

// The answer comes back through bSelectionOK, which is handed on by reference; nothing is returned
// and nothing is caught here.
void frmMain::CheckSelection(bool bCheckLEAs, bool bCheckPrograms, bool& bSelectionOK)
{
    m_selection->CheckSelection(bCheckLEAs, bCheckPrograms, bSelectionOK);
}

bool frmMain::SyncRS2SavedValues()
{
    return m_selection->SyncRS2SavedValues();
}

// --- handlers --------------------------------------------------------------------------------

void frmMain::mnuPeriod_P1_Click()
{
    // The numbers passed by these three handlers are the same values as ReportPeriod in Form_Load:
    // 1 for P-1, 2 for P-2 and 3 for Annual.
    m_periods->switchToPeriod(1);
}

void frmMain::mnuPeriod_P2_Click()
{
    m_periods->switchToPeriod(2);
}

void frmMain::mnuPeriod_Annual_Click()
{
    m_periods->switchToPeriod(3);
}

// Prior-year periods have their own switch functions instead of a number, since 2 and 3 already
// stand for the current-year periods.
void frmMain::mnu_PY_P2_Click()
{
    guard("mnu_PY_P2_Click", [this] { m_periods->switchToCorrectedP2(); });
}

void frmMain::mnu_PY_Annual_Click()
{
    guard("mnu_PY_Annual_Click", [this] { m_periods->switchToCorrectedAnnual(); });
}

// The kind numbers in these handlers do not follow the menu order: COE is 2, SD 3, Charter 4, COE
// Auditor 7 and SELPA 5.
void frmMain::mnuLEA_COE_Click()
{
    guard("mnuLEA_COE_Click", [this] { m_leaKinds->switchTo(2); });
}

void frmMain::mnuLEA_SD_Click()
{
    guard("mnuLEA_SD_Click", [this] { m_leaKinds->switchTo(3); });
}

void frmMain::mnuLEA_Charter_Click()
{
    guard("mnuLEA_Charter_Click", [this] { m_leaKinds->switchTo(4); });
}

void frmMain::mnuLEA_COE_Auditor_Click()
{
    guard("mnuLEA_COE_Auditor_Click", [this] { m_leaKinds->switchTo(7); });
}

void frmMain::mnuSelpa_Click()
{
    guard("mnuSelpa_Click", [this] { m_leaKinds->switchTo(5); });
}

void frmMain::cmdSelection_Click(int Index)
{
    guard("cmdSelection_Click", [this, Index] {
        // Declared before the window is disabled, so it is already in scope when a later step
        // throws and the setEnabled(true) below is skipped.
        EnableWindowOnFailure usable(this);
        // Blocks further clicks while the rows are being changed.
        setEnabled(false);
        modMain::ShowWaitMsg(QStringLiteral("Please wait..."));
        // Button 0 selects all screens and 1 none; button 2 selects all LEAs and 3 none. The
        // comparison yields the flag: for button 3, Index == 2 is false, which deselects.
        if (Index == 0 || Index == 1)
            m_formsList->selectAll(Index == 0);
        else
            m_leaList->selectAll(Index == 2);
        SelpaRefreshGrid();
        setEnabled(true);
        modMain::ShowWaitMsg(QString());
    });
}

void frmMain::dgLEA_MouseDown(int row, int column)
{
    // Receives the position that dgLEA_Click lacks, so it has to run before that handler. It has
    // no guard of its own.
    m_leaList->dgLEA_MouseDown(row, column);
}

void frmMain::dgLEA_Click()
{
    guard("dgLEA_Click", [this] { m_leaList->dgLEA_Click(); });
}

void frmMain::dgForms_MouseDown(int row, int column)
{
    m_formsList->dgForms_MouseDown(row, column);
}

void frmMain::dgForms_Click()
{
    guard("dgForms_Click", [this] { m_formsList->dgForms_Click(); });
}

void frmMain::dgForms_DblClick(int row, int column)
{
    guard("dgForms_DblClick", [this, row, column] { m_formsList->dgForms_DblClick(row, column); });
}

// The certification runs live in printing/ and trap their own errors (module "frmMain", the handler's name).
void frmMain::mnuNew_Certification_Click() { runMenuCommand(QStringLiteral("mnuNew_Certification"), *this); }
// The text passed is the handler's name without its _Click ending. It is a plain string, so
// renaming a handler does not change it and the compiler does not check it.
void frmMain::mnunew_BlankCert_Click() { runMenuCommand(QStringLiteral("mnunew_BlankCert"), *this); }
void frmMain::mnuNew_BlankReports_Click() { runMenuCommand(QStringLiteral("mnuNew_BlankReports"), *this); }
void frmMain::mnu_Coe_Certification_Click() { runMenuCommand(QStringLiteral("mnu_Coe_Certification"), *this); }
void frmMain::mnuCertCounty_Click() { runMenuCommand(QStringLiteral("mnuCertCounty"), *this); }
void frmMain::mnuCertDistrict_Click() { runMenuCommand(QStringLiteral("mnuCertDistrict"), *this); }
void frmMain::mnuCertCharter_Click() { runMenuCommand(QStringLiteral("mnuCertCharter"), *this); }
void frmMain::mnuCertTax_Click() { runMenuCommand(QStringLiteral("mnuCertTax"), *this); }
void frmMain::mnuCertSELPA_Click() { runMenuCommand(QStringLiteral("mnuCertSELPA"), *this); }
void frmMain::mnuNew_Reports_Click() { runMenuCommand(QStringLiteral("mnuNew_Reports"), *this); }
void frmMain::mnuNew_SummaryPrint_Click() { runMenuCommand(QStringLiteral("mnuNew_SummaryPrint"), *this); }
void frmMain::mnuAttendanceStatus_Click() { runMenuCommand(QStringLiteral("mnuAttendanceStatus"), *this); }
void frmMain::mnuSelpaStatus_Click() { runMenuCommand(QStringLiteral("mnuSelpaStatus"), *this); }

// Goes through the same runMenuCommand as the report commands above, but inside guard. The other
// exchange commands below call ExchangeCommands directly.
void frmMain::mnuNew_ExportASCII_Click()
{
    guard("mnuNew_ExportASCII_Click", [this] { runMenuCommand(QStringLiteral("mnuNew_ExportASCII"), *this); });
}

void frmMain::mnuNew_ExportCertified_Click()
{
    guard("mnuNew_ExportCertified_Click", [this] { m_exchange->exportCertified(); });
}

void frmMain::mnuNew_ImportASCII_Click()
{
    guard("mnuNew_ImportASCII_Click", [this] { m_exchange->importAscii(); });
}

void frmMain::mnuNew_ImportCertified_Click()
{
    guard("mnuNew_ImportCertified_Click", [this] { m_exchange->importCertified(); });
}

void frmMain::mnuUploadCertifiedData_Click()
{
    guard("mnuUploadCertifiedData_Click", [this] { m_exchange->uploadCertifiedData(); });
}

void frmMain::mnuNew_PrinterSetup_Click()
{
    guard("mnuNew_PrinterSetup_Click", [] { modMain::ShowPrinterSetup(); });
}

void frmMain::mnuNew_Logout_Click()
{
    guard("mnuNew_Logout_Click", [this] {
        modMain::ShowWaitMsg(QStringLiteral("Logging Out..."));
        core::Utilities::Time_Process();
        modMain::ShowWaitMsg(QString());
        // Must be set before close, because close delivers the close event at once and Form_Unload
        // reads this text to choose between logon window and program end.
        core::gLogOut = QStringLiteral("LogOut");
        close();
    });
}

void frmMain::mnuNew_Exit_Click()
{
    // The same close as a logout but without the logout text, so Form_Unload ends in ExitProgram.
    close();
}

void frmMain::mnuTools_UserInfo_Click()
{
    guard("mnuTools_UserInfo_Click", [this] { m_contactTools->userInformation(); });
}

void frmMain::mnuTools_ContactInfo_Click()
{
    guard("mnuTools_ContactInfo_Click", [this] { m_contactTools->contactInformation(); });
}

void frmMain::mnuHelp_Help_Click()
{
    guard("mnuHelp_Help_Click", [this] { OpenHelpWebPage(1); });
}

bool frmMain::OpenHelpWebPage(int page)
{
    // The page number does not influence the address: one entry from the settings serves each
    // call. The settings are read anew each time, so a changed address takes effect without a
    // restart.
    Q_UNUSED(page);
    const QString address
        = platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("FundingWebPage"));
    // Only a web address is opened; the shell refuses anything else.
    platform::Shell().openAddress(address);
    return true;
}

void frmMain::mnuHelp_About_Click()
{
    guard("mnuHelp_About_Click", [this] {
        // Lives on the stack: exec returns only when the box has been closed, and the dialog is
        // destroyed right after.
        frmAbout about(this);
        about.exec();
    });
}

} // namespace app
