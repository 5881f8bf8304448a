/*
 * Creates the main window's menu tree in one pass and keeps a pointer to each entry. Small helpers
 * add an item, a separator, a submenu or a top-level menu and give it an object name equal to its
 * member name. The statements run in display order, and a menu has to be created before the
 * entries placed in it. Qt parents own the menus and actions, so the struct's pointers are valid
 * only as long as the menu bar's objects live. Entries that start hidden are switched off at the
 * end.
 */
#include "app/mainwindow/MainMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace app {

namespace {

// The object name lets the action be found by name through Qt, so it has to stay in step with the
// member it is stored in. An ampersand in the caption marks the access key.
QAction* item(QMenu* menu, const char* name, const char* caption, bool checkable = false)
{
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QLatin1String(name));
    action->setCheckable(checkable);
    return action;
}

// Separators are named and kept like items so that they can be hidden together with the entries
// they set apart.
QAction* separator(QMenu* menu, const char* name)
{
    QAction* action = menu->addSeparator();
    action->setObjectName(QLatin1String(name));
    return action;
}

// A submenu consists of two objects, the QMenu that holds the entries and the action that stands
// for it in the parent. They get different names, such as "mnuStatusMenu" and "mnuStatus", so a
// lookup by name can tell them apart. The action is handed back through the reference parameter.
QMenu* submenu(QMenu* parent, const char* name, const char* caption, QAction*& action)
{
    QMenu* menu = parent->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QLatin1String(name) + QStringLiteral("Menu"));
    action = menu->menuAction();
    action->setObjectName(QLatin1String(name));
    return menu;
}

// Does the same as submenu for the menu bar, which is a separate Qt class with its own addMenu.
QMenu* topMenu(QMenuBar* bar, const char* name, const char* caption, QAction*& action)
{
    QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QLatin1String(name) + QStringLiteral("Menu"));
    action = menu->menuAction();
    action->setObjectName(QLatin1String(name));
    return menu;
}

} // namespace

// Checkable is set first because only a checkable action can show a mark. Using this to clear a
// period or LEA-kind item would also turn that item into a plain command, so those need setChecked
// alone.
void setCheckMark(QAction* item, bool on)
{
    item->setCheckable(on);
    item->setChecked(on);
}

// Meant to run once per bar, which must not be null: a second call would add a second set of menus
// and redirect the members to it.
void MainMenus::build(QMenuBar* bar)
{
    mnuFileMenu = topMenu(bar, "mnuFile", "&File", mnuFile);
    mnuNew_ImportMenu = submenu(mnuFileMenu, "mnuNew_Import", "&Import", mnuNew_Import);
    mnuNew_ImportASCII = item(mnuNew_ImportMenu, "mnuNew_ImportASCII", "&ASCII File");
    mnuNew_ImportCertified = item(mnuNew_ImportMenu, "mnuNew_ImportCertified", "&Certified Data");
    mnuNew_ExportMenu = submenu(mnuFileMenu, "mnuNew_Export", "&Export", mnuNew_Export);
    mnuNew_ExportASCII = item(mnuNew_ExportMenu, "mnuNew_ExportASCII", "&ASCII File");
    mnuNew_ExportCertified = item(mnuNew_ExportMenu, "mnuNew_ExportCertified", "&Certified Data");
    mnuNew_Sep1 = separator(mnuFileMenu, "mnuNew_Sep1");
    mnuNew_PrintMenu = submenu(mnuFileMenu, "mnuNew_Print", "&Print", mnuNew_Print);
    mnuNew_Reports = item(mnuNew_PrintMenu, "mnuNew_Reports", "&Reports");
    mnuNew_SummaryPrint = item(mnuNew_PrintMenu, "mnuNew_SummaryPrint", "&Summary Reports");
    mnuNew_BlankReports = item(mnuNew_PrintMenu, "mnuNew_BlankReports", "&Blank Reports");
    mnuNew_Certification = item(mnuNew_PrintMenu, "mnuNew_Certification", "&Certification");
    // The access key is K because B and C are already taken by "Blank Reports" and "Certification"
    // in the same menu.
    mnunew_BlankCert = item(mnuNew_PrintMenu, "mnunew_BlankCert", "Blan&k Certification");
    mnu_Coe_Certification = item(mnuNew_PrintMenu, "mnu_Coe_Certification", "COE C&ertification");
    mnuPrintCertExceptionMenu
        = submenu(mnuNew_PrintMenu, "mnuPrintCertException", "Certification E&xception", mnuPrintCertException);
    mnuCertCounty = item(mnuPrintCertExceptionMenu, "mnuCertCounty", "&County");
    mnuCertDistrict = item(mnuPrintCertExceptionMenu, "mnuCertDistrict", "&District");
    mnuCertCharter = item(mnuPrintCertExceptionMenu, "mnuCertCharter", "C&harter");
    mnuCertTax = item(mnuPrintCertExceptionMenu, "mnuCertTax", "&Auditor");
    mnuCertSELPA = item(mnuPrintCertExceptionMenu, "mnuCertSELPA", "&SELPA");
    mnuNew_Sep1s = separator(mnuNew_PrintMenu, "mnuNew_Sep1s");
    mnuStatusMenu = submenu(mnuNew_PrintMenu, "mnuStatus", "&LEA Status  Report", mnuStatus);
    mnuAttendanceStatus = item(mnuStatusMenu, "mnuAttendanceStatus", "&Attendance");
    mnuSelpaStatus = item(mnuStatusMenu, "mnuSelpaStatus", "&SELPA");
    mnuNew_PrinterSetup = item(mnuFileMenu, "mnuNew_PrinterSetup", "Printer Set&up");
    mnuNew_Sep2 = separator(mnuFileMenu, "mnuNew_Sep2");
    mnuNew_Logout = item(mnuFileMenu, "mnuNew_Logout", "&Logout");
    mnuNew_Exit = item(mnuFileMenu, "mnuNew_Exit", "E&xit");

    mnuPeriodMenu = topMenu(bar, "mnuPeriod", "&Period", mnuPeriod);
    // Qt toggles a clicked checkable item by itself and, without a group, leaves its neighbours
    // alone. Clicking an item that is already checked therefore clears it until code sets the mark
    // again.
    mnuPeriod_P1 = item(mnuPeriodMenu, "mnuPeriod_P1", "P-&1", true);
    mnuPeriod_P2 = item(mnuPeriodMenu, "mnuPeriod_P2", "P-&2", true);
    mnuPeriod_Annual = item(mnuPeriodMenu, "mnuPeriod_Annual", "&Annual", true);
    mnu_PY_sep = separator(mnuPeriodMenu, "mnu_PY_sep");
    mnu_PY_CorrectedMenu = submenu(mnuPeriodMenu, "mnu_PY_Corrected", "&Corrected", mnu_PY_Corrected);
    mnu_PY_P2 = item(mnu_PY_CorrectedMenu, "mnu_PY_P2", "&P-2", true);
    mnu_PY_Annual = item(mnu_PY_CorrectedMenu, "mnu_PY_Annual", "&Annual", true);

    mnuLEAMenu = topMenu(bar, "mnuLEA", "&LEA", mnuLEA);
    mnuLEA_COE = item(mnuLEAMenu, "mnuLEA_COE", "&COE", true);
    mnuLEA_SD = item(mnuLEAMenu, "mnuLEA_SD", "&School District", true);
    mnuLEA_Charter = item(mnuLEAMenu, "mnuLEA_Charter", "C&harter School", true);
    mnuLEA_COE_Auditor = item(mnuLEAMenu, "mnuLEA_COE_Auditor", "County &Auditor", true);
    mnuSELPA = item(mnuLEAMenu, "mnuSELPA", "SEL&PA", true);

    mnuToolMenu = topMenu(bar, "mnuTool", "&Tools", mnuTool);
    mnuTools_Sep1 = separator(mnuToolMenu, "mnuTools_Sep1");
    mnuTools_UserInfo = item(mnuToolMenu, "mnuTools_UserInfo", "&User Information");
    mnuTools_ContactInfo = item(mnuToolMenu, "mnuTools_ContactInfo", "Contact &Information");
    // Hidden below along with the item it introduces. mnusepForeca stays visible, so one separator
    // still stands between the contact information and the upload.
    mnusepRecon = separator(mnuToolMenu, "mnusepRecon");
    mnuReconciliation = item(mnuToolMenu, "mnuReconciliation", "&Reconciliation");
    mnusepForeca = separator(mnuToolMenu, "mnusepForeca");
    mnuUploadCertifiedData = item(mnuToolMenu, "mnuUploadCertifiedData", "&Upload Certified Data");

    mnuHelpMenu = topMenu(bar, "mnuHelp", "&Help", mnuHelp);
    mnuHelp_Help = item(mnuHelpMenu, "mnuHelp_Help", "&Help");
    // The shortcut belongs to the action, so F1 triggers it without the menu being opened.
    mnuHelp_Help->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelp_About = item(mnuHelpMenu, "mnuHelp_About", "&About");

    // Hiding mnuStatus, a submenu's action, takes the whole submenu off the Print menu. Its two
    // items keep their own visible state and appear again once mnuStatus is shown.
    for (QAction* hidden :
        {mnuNew_Sep1, mnuNew_BlankReports, mnuNew_Sep1s, mnuStatus, mnuTools_Sep1, mnusepRecon, mnuReconciliation})
        hidden->setVisible(false);
    // Showing this item later takes two calls, setVisible(true) and setEnabled(true).
    mnuReconciliation->setEnabled(false);
}

} // namespace app
