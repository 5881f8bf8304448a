#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace app {

// The menu tree of the main window, every entry by the name the program's
// code uses. A submenu is reached through its QMenu and, for its caption,
// visibility and enabled state, through its menu action (the QAction member
// of the same name). Check marks are set by hand: the period and LEA-kind
// items are checkable but form no exclusive group, since a change of LEA kind
// clears all five marks before it sets one. The blank runs' items and the text
// export are plain commands that show a mark only while one is set
// (setCheckMark).
//
// At creation every entry is visible, enabled and unchecked, except
// mnuNew_Sep1, mnuNew_BlankReports, mnuNew_Sep1s, mnuStatus, mnuTools_Sep1 and
// mnusepRecon (hidden) and mnuReconciliation (hidden and disabled).
struct MainMenus {
    // Builds the tree on the menu bar; the actions belong to the bar's window.
    void build(QMenuBar* bar);

    QMenu* mnuFileMenu = nullptr;
    QAction* mnuFile = nullptr;
    QMenu* mnuNew_ImportMenu = nullptr;
    QAction* mnuNew_Import = nullptr;
    QAction* mnuNew_ImportASCII = nullptr;
    QAction* mnuNew_ImportCertified = nullptr;
    QMenu* mnuNew_ExportMenu = nullptr;
    QAction* mnuNew_Export = nullptr;
    QAction* mnuNew_ExportASCII = nullptr;
    QAction* mnuNew_ExportCertified = nullptr;
    QAction* mnuNew_Sep1 = nullptr;
    QMenu* mnuNew_PrintMenu = nullptr;
    QAction* mnuNew_Print = nullptr;
    QAction* mnuNew_Reports = nullptr;
    QAction* mnuNew_SummaryPrint = nullptr;
    QAction* mnuNew_BlankReports = nullptr;
    QAction* mnuNew_Certification = nullptr;
    QAction* mnunew_BlankCert = nullptr;
    QAction* mnu_Coe_Certification = nullptr;
    QMenu* mnuPrintCertExceptionMenu = nullptr;
    QAction* mnuPrintCertException = nullptr;
    QAction* mnuCertCounty = nullptr;
    QAction* mnuCertDistrict = nullptr;
    QAction* mnuCertCharter = nullptr;
    QAction* mnuCertTax = nullptr;
    QAction* mnuCertSELPA = nullptr;
    QAction* mnuNew_Sep1s = nullptr;
    QMenu* mnuStatusMenu = nullptr;
    QAction* mnuStatus = nullptr;
    QAction* mnuAttendanceStatus = nullptr;
    QAction* mnuSelpaStatus = nullptr;
    QAction* mnuNew_PrinterSetup = nullptr;
    QAction* mnuNew_Sep2 = nullptr;
    QAction* mnuNew_Logout = nullptr;
    QAction* mnuNew_Exit = nullptr;

    QMenu* mnuPeriodMenu = nullptr;
    QAction* mnuPeriod = nullptr;
    QAction* mnuPeriod_P1 = nullptr;
    QAction* mnuPeriod_P2 = nullptr;
    QAction* mnuPeriod_Annual = nullptr;
    QAction* mnu_PY_sep = nullptr;
    QMenu* mnu_PY_CorrectedMenu = nullptr;
    QAction* mnu_PY_Corrected = nullptr;
    QAction* mnu_PY_P2 = nullptr;
    QAction* mnu_PY_Annual = nullptr;

    QMenu* mnuLEAMenu = nullptr;
    QAction* mnuLEA = nullptr;
    QAction* mnuLEA_COE = nullptr;
    QAction* mnuLEA_SD = nullptr;
    QAction* mnuLEA_Charter = nullptr;
    QAction* mnuLEA_COE_Auditor = nullptr;
    QAction* mnuSELPA = nullptr;

    QMenu* mnuToolMenu = nullptr;
    QAction* mnuTool = nullptr;
    QAction* mnuTools_Sep1 = nullptr;
    QAction* mnuTools_UserInfo = nullptr;
    QAction* mnuTools_ContactInfo = nullptr;
    QAction* mnusepRecon = nullptr;
    QAction* mnuReconciliation = nullptr;
    QAction* mnusepForeca = nullptr;
    QAction* mnuUploadCertifiedData = nullptr;

    QMenu* mnuHelpMenu = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuHelp_Help = nullptr;
    QAction* mnuHelp_About = nullptr;
};

// Sets or clears the check mark of a command that shows one only at times (a
// blank run marks its item while it runs). Without its mark the item is a
// plain command, not an empty check box.
void setCheckMark(QAction* item, bool on);

} // namespace app
