#pragma once

#include "core/clsGlobalParam.h"

#include <QMainWindow>

class QLabel;

namespace app {

// The main window, one default instance. For now it holds what start-up,
// logon and the contact dialog need of it: its own copy of the working
// context, the status bar whose panel 2 names the logged-on contact, its
// enabled state, and the menus for logging out, ending the program, the
// user's contact information and the about box. Its title is the application
// title, so it is the window a second start of the program brings forward.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    // The default instance, loaded first when there is none. It deletes itself
    // when it is closed.
    static frmMain& defaultInstance();
    // The default instance when it is loaded, else null.
    static frmMain* instance();

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The window's own working context, copied from gGlobalParam on load.
    core::clsGlobalParam GParam;

    // The text of a status bar panel (1 or 2).
    QString statusPanelText(int panel) const;
    void setStatusPanelText(int panel, const QString& text);

    void mnuNew_Logout_Click();
    void mnuNew_Exit_Click();
    void mnuTools_UserInfo_Click();
    void mnuHelp_About_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void buildMenus();

    QLabel* m_panels[2] = {nullptr, nullptr};
};

} // namespace app
