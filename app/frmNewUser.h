#pragma once

#include "core/clsGlobalParam.h"
#include "platform/value/Value.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace app {

// The contact dialog: the only place where contacts (table CONTACTS) are
// added or changed. Its mode is the one in gContactDialogMode when it loads,
// which is when it is first shown:
//  - "New User": adds a contact (the shared instance, shown modeless after
//    the logon screen has been unloaded; a new logon screen follows it);
//  - "Edit": changes the logged-on contact's name, phone, fax and e-mail (the
//    shared instance, modal over the main window);
//  - "ImportContact": shows read-only the contact of an imported data file,
//    given by the eight properties (a new instance, modal).
// Phone and fax are kept as their digits; the masks show them.
class frmNewUser : public QDialog {
    Q_OBJECT

public:
    // The shared instance of the "New User" and "Edit" modes, created when
    // none is loaded. It deletes itself when it is closed.
    static frmNewUser& sharedInstance();
    // The shared instance when one is loaded, else null.
    static frmNewUser* loadedSharedInstance();

    explicit frmNewUser(QWidget* parent = nullptr);
    ~frmNewUser() override;

    // The contact-information mode shows these (texts; a Null gives empty text).
    void setContactName(const platform::Value& value);
    void setUserGroup(const platform::Value& value);
    void setCounty(const platform::Value& value);
    void setSDist(const platform::Value& value);
    void setSchool(const platform::Value& value);
    void setPhone(const platform::Value& value);
    void setFax(const platform::Value& value);
    void setEmail(const platform::Value& value);

    // The dialog's own working context, used to call OnFormOpen.
    core::clsGlobalParam GParam;

    // The mode the dialog loaded in.
    QString mode() const { return m_mode; }

    // The digits of a masked phone or fax box's text.
    static QString digitsOf(const QString& text);

    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtContact = nullptr;
    QComboBox* cboUserGroup = nullptr;
    QComboBox* cboCounty = nullptr;
    QComboBox* cboSDistId = nullptr;
    QComboBox* cboSchool = nullptr;
    QLineEdit* Combo1 = nullptr;
    QLineEdit* Combo2 = nullptr;
    QLineEdit* Combo3 = nullptr;
    QLineEdit* txtPhone = nullptr;
    QLineEdit* txtFax = nullptr;
    QLineEdit* txtEmail = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblSubscribe = nullptr;
    QLabel* lblJoin = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void loadUpdateMode();
    void loadContactInformationMode();
    void loadNewContactMode(bool updateUser);
    void cboUserGroup_Click();
    void cboCounty_Click();
    void cboSDistId_Click();
    void cmdSave_Click();
    bool ValidateEntries();
    void saveUpdate();
    void saveNewContact();
    void CloseContactDialog();
    void Form_Unload();
    void lblJoin_Click();
    bool contactKeyPress(int charCode);
    void showDisplayBoxes(bool county, bool district, bool school);
    // Gives every box of the frame one width, wide enough for the longest
    // text any of them shows or lists (the boxes stand in one column).
    void fitBoxes();
    QString chosenGroup() const;

    QString m_mode;
    bool m_loaded = false;
    bool m_unloaded = false;
    QString OldContactName;
    QString m_contactName, m_county, m_sdist, m_school, m_phone, m_fax, m_email;
    platform::Value m_userGroup;
    QStackedWidget* m_countySlot = nullptr;
    QStackedWidget* m_districtSlot = nullptr;
    QStackedWidget* m_schoolSlot = nullptr;
};

} // namespace app
