#pragma once

#include <QString>

#include <QtGlobal>

#include <optional>

namespace app {

// What the form lifecycle (OnFormOpen, OnFormClose, ValidateDeleteFormStatus)
// asks of the main window's two lists. The main window installs its
// implementation when it loads and removes it when it unloads; without one
// these requests are skipped, as there is no list to refresh.
class MainWindowServices {
public:
    // The LEA-kind menu items the status reset asks about.
    enum class LeaKindItem { COE, Charter };

    virtual ~MainWindowServices();

    // frmMain.refreshForms: rebuilds the entry-screen list, of one form number
    // or of a category ("A", "CA", "T", "S").
    virtual void refreshForms(std::optional<qint32> formNo, std::optional<QString> category) = 0;
    // frmMain.RefreshLEAs: rebuilds the LEA list.
    virtual void RefreshLEAs() = 0;
    // frmMain.refresh_dgForms: lays the entry-screen grid out again.
    virtual void refresh_dgForms() = 0;
    // Whether the LEA-kind menu item (mnuLEA_COE, mnuLEA_Charter) is checked.
    virtual bool isLeaKindChecked(LeaKindItem item) const = 0;
    // Puts the LEA grid's current row back to the row remembered at the last
    // button press (dgLEARowValue).
    virtual void restoreLeaGridRow() = 0;
    // The state of the lists while the main window loads: selection buttons
    // 2 and 3 (the LEA list's) visible, the entry-screen grid and all four
    // selection buttons disabled until an LEA is chosen.
    virtual void disableListsUntilLeaChosen() = 0;
};

// Installs the main window's services (not owned; null removes them).
void setMainWindowServices(MainWindowServices* services);
// The installed services, or null while no main window is loaded.
MainWindowServices* mainWindowServices();

} // namespace app
