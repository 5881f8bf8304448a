#pragma once

#include "platform/value/Value.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace platform::db {
class Recordset;
}

namespace app {

// The logon screen: the user chooses a contact from the contact list (there
// is no password), and Logon fills the working context and opens the main
// window. New User opens the contact dialog, Get Latest the reference-table
// refresh, Exit ends the program. Each showing is a new window (createWindow)
// with its own contact recordset; Logon and New User unload it.
class frmLogon : public QDialog {
    Q_OBJECT

public:
    // Loads the window: the contact list, a contact just added preselected,
    // the title and version labels.
    explicit frmLogon(QWidget* parent = nullptr);
    ~frmLogon() override;

    // The name of the open district with that id, or empty.
    QString getDistrictName(const platform::Value& distid) const;

    QComboBox* dcmUser = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblSplashName = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdLogon = nullptr;
    QPushButton* cmdNewUser = nullptr;
    QPushButton* cmdGetLatest = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    // Esc does not unload the logon screen: only its buttons and its close box do.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void cmdLogon_Click();
    void cmdNewUser_Click();
    void cmdGetLatest_Click();
    void cmdExit_Click();

    std::unique_ptr<platform::db::Recordset> m_contacts;
};

} // namespace app
