#pragma once

#include "app/MainWindowServices.h"

namespace app {

class frmMain;

// The main window's lists as the form lifecycle asks for them (OnFormOpen,
// OnFormClose, the status reset on delete). frmMain installs one while it is
// loaded.
class FrmMainServices final : public MainWindowServices {
public:
    explicit FrmMainServices(frmMain& window);
    ~FrmMainServices() override;

    void refreshForms(std::optional<qint32> formNo, std::optional<QString> category) override;
    void RefreshLEAs() override;
    void refresh_dgForms() override;
    bool isLeaKindChecked(LeaKindItem item) const override;
    void restoreLeaGridRow() override;
    void disableListsUntilLeaChosen() override;

private:
    frmMain& m_window;
};

} // namespace app
