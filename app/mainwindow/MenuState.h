#pragma once

#include <QString>

#include <QtGlobal>

namespace app {

class frmMain;

// The caption of the main window: "Allotrix Gatherix MAIN MENU \ <fiscal
// year> \ <period>", with " Correction" in a correction mode.
QString mainWindowTitle(const QString& fiscalYearText, const QString& periodText, bool correction);

// The menu and status-bar state of the main window: the per-group layout,
// the LEA-kind check marks, the entries that need an LEA, the busy state,
// the first step of a change of LEA kind and the window title.
class MenuState {
public:
    explicit MenuState(frmMain& window);

    // The caption and status-bar panels 2 to 4 from gGlobalParam.
    void RefreshTitle();
    // The layout of the logged-on group (gGlobalParam.LogonUserGroup).
    void ToggleMenu();
    // Clears the marks of the five LEA-kind items.
    void MenuUnCheck();
    // Period, Import, Export, Print and Contact Information: enabled when the
    // LEA list has rows, else disabled.
    void EnableDisableMenu();
    // True: the normal pointer and the window enabled; false: the hourglass
    // and the window disabled.
    void EnableMouse(bool enable);
    void PrepareLEATypeChange();
    void CountyTaxOnlyMenu();

private:
    frmMain& m_window;
};

} // namespace app
